// A real main window in a temporary world, with scripted dialogs and a
// recording desktop, driven through its controls.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "support/ScriptedDialogs.h"
#include "support/TestFolders.h"
#include "ui_EbookWiz01.h"
#include "wizard/EbookWiz01.h"

namespace lumevra::testing {

class WizardTest : public ::testing::Test {
 protected:
  TestFolders world;
  ScriptedDialogs dialogs;
  RecordingDesktop desktop;
  std::unique_ptr<TForm1> form;

  // Creates and shows the window (start-up runs in the constructor).
  void Open() {
    form = std::make_unique<TForm1>(WizardOptions{world.app()});
    form->show();
    QApplication::processEvents();
  }

  Ui::TForm1& ui() { return form->controls(); }

  // Opens the window as the active one on the "finished" page, with an
  // ebook application installed, so that every link there works.
  void OpenOnTheFinishedPage() {
    desktop.readerInstalled = true;
    Open();
    QApplication::setActiveWindow(form.get());
    form->ShowPage("finished");
  }

  // Clicks a control; radio buttons and check boxes on their indicator.
  void Click(QWidget* widget) {
    if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget))
      QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(7, widget->height() / 2));
    else
      QTest::mouseClick(widget, Qt::LeftButton);
  }

  // Types one character of any code, as a keyboard layout would deliver it.
  void TypeCharacter(QWidget* widget, const QString& character) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
  void Next() { Click(ui().btnNext); }
  void Back() { Click(ui().btnBack); }

  // Replaces the text of an edit as a user would: select all, type.
  void Type(QWidget* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      QTest::keyClicks(edit, text);
  }

  // Fills the title-and-author and description pages so that Next works.
  void FillRequiredEntries() {
    Type(ui().ebTitle, "Emma");
    Type(ui().ebAuthorFirstName, "Jane");
    Type(ui().ebAuthorLastName, "Austen");
    Type(ui().ebDescription, "A novel");
    Type(ui().ebCoverage, "England");
  }

  // Opens the window and walks a new ebook of `documents`, taken from
  // `sourceFolder`, to the "publish" page. The run waits only briefly for
  // an ebook that a failing compiler never writes.
  void WalkNewEbookToPublish(const std::string& sourceFolder, const std::vector<std::string>& documents) {
    Open();
    form->SetEbookGracePeriod(200);
    FillRequiredEntries();
    form->SetSourceFolder(sourceFolder);
    for (const auto& document : documents) ui().lbAddDocs->addItem(QString::fromStdString(document));
    GoTo("publish");
  }

  // Walks with Next until `page` is current (at most 15 steps).
  void GoTo(const std::string& page) {
    for (int i = 0; i < 15 && form->CurrentPage() != page; ++i) Next();
    ASSERT_EQ(form->CurrentPage(), page);
  }

  // True when `widget` is on the sheet shown now.
  bool Showing(QWidget* sheet) {
    return sheet->isVisibleTo(form.get()) &&
           (sheet->parentWidget() != ui().PageControl2 || ui().PageControl1->currentWidget() == ui().Wizard);
  }
};

}  // namespace lumevra::testing
