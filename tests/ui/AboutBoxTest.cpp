/*
 * Drives the About box from inside its own modal loop. `ShowAboutBox` blocks, so a test first
 * queues an action with `WhenShown`, then opens the box; the action inspects it, stores results in
 * the test's locals and must close it, or the call would not return. The expectations follow once
 * the box is gone. The last test needs no modal loop: it fills and shows a box directly.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "support/ScriptedDialogs.h"
#include "ui/AboutBox01.h"
#include "ui_AboutBox01.h"

namespace {

// Runs `action` on the About box once its modal loop has started.
void WhenShown(std::function<void(TAboutBox*)> action) {
  // A zero timer fires only when an event loop runs, and the first to run is the box's own.
  // `action` is captured by copy because this function returns before that; the locals the action
  // refers to live on in the test, which is still waiting in `ShowAboutBox`.
  QTimer::singleShot(0, [action] {
    auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    action(box);
  });
}

TEST(AboutBox, ShowsCaptionAndTextAndEscapeClosesIt) {
  QWidget owner;
  owner.resize(495, 353);
  QString caption, text, webAddress;
  WhenShown([&](TAboutBox* box) {
    caption = box->windowTitle();
    text = box->controls().reProduct->toPlainText();
    webAddress = box->WebAddress();
    // The key goes to a button, not to the box: a button ignores Escape, so the event travels up
    // to the dialog, as it does for a user whose focus is there.
    QTest::keyClick(box->controls().btnWebpage, Qt::Key_Escape);
  });
  ShowAboutBox(&owner, "Lumevra 1.0", "Slogan.", "one\r\ntwo\r\nthree", "http://example.test/view.php");
  EXPECT_EQ(caption, "About Lumevra 1.0");
  // The slogan is followed by a blank line, each CR LF counts as one line break, and the text ends
  // with a blank line.
  EXPECT_EQ(text, "Slogan.\n\none\ntwo\nthree\n\n");
  EXPECT_EQ(webAddress, "http://example.test/view.php");
}

TEST(AboutBox, WebpageOpensThePageAndKeepsTheBoxOpenCloseEndsIt) {
  // Installed before the box opens, so the clicks are recorded here and no browser starts.
  lumevra::testing::RecordingDesktop desktop;
  QWidget owner;
  bool stillOpen = false;
  WhenShown([&](TAboutBox* box) {
    QTest::mouseClick(box->controls().btnWebpage, Qt::LeftButton);
    QTest::mouseClick(box->controls().btnWebpage, Qt::LeftButton);
    stillOpen = box->isVisible();
    QTest::keyClick(box, Qt::Key_Return);  // no default button: Enter closes nothing
    // Keeps the earlier result too: the box must have survived both the clicks and Enter.
    stillOpen = stillOpen && box->isVisible();
    QTest::mouseClick(box->controls().btnClose, Qt::LeftButton);
  });
  ShowAboutBox(&owner, "Lumevra 1.0", "s", "n", "http://example.test/view.php?software=Lumevra");
  EXPECT_TRUE(stillOpen);
  // An assertion, because the next line indexes the first entry.
  ASSERT_EQ(desktop.opened.size(), 2u);
  EXPECT_EQ(desktop.opened[0], QUrl("http://example.test/view.php?software=Lumevra"));
}

TEST(AboutBox, TheTextAreaCannotBeChanged) {
  QWidget owner;
  QString text;
  WhenShown([&](TAboutBox* box) {
    QTest::mouseClick(box->controls().reProduct->viewport(), Qt::LeftButton);
    QTest::keyClicks(box->controls().reProduct, "typed");
    text = box->controls().reProduct->toPlainText();
    box->done(QDialog::Accepted);
  });
  ShowAboutBox(&owner, "Lumevra 1.0", "s", "n", "u");
  EXPECT_FALSE(text.contains("typed"));
}

TEST(AboutBox, OpensWithTheFocusOnNothingAndItsTextReadOut) {
  QWidget owner;
  bool focusOnDummy = false;
  QString boxDescription, focusName, focusDescription;
  WhenShown([&](TAboutBox* box) {
    focusOnDummy = box->focusWidget() == box->controls().ebDummy;
    boxDescription = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(box->focusWidget());
    focusName = focused->text(QAccessible::Name);
    focusDescription = focused->text(QAccessible::Description);
    box->done(QDialog::Accepted);
  });
  ShowAboutBox(&owner, "Lumevra 1.0", "The easy way.", "Notices here.", "u");
  EXPECT_TRUE(focusOnDummy) << "neither the text area nor a button has the keyboard input";
  EXPECT_TRUE(boxDescription.contains("The easy way.")) << boxDescription.toStdString();
  EXPECT_EQ(focusName, "About Lumevra 1.0");
  EXPECT_TRUE(focusDescription.contains("Notices here.")) << focusDescription.toStdString();
}

// At the design's size on an ordinary desktop; with larger text (a higher
// font resolution, a larger font) the box grows so that nothing is cut off,
// and its text shows from the top.
TEST(AboutBox, GrowsWithItsTextsAndShowsTheTextFromItsTop) {
  // The application font is shared by the whole test process, so it is put back at the end for the
  // tests that follow.
  const QFont original = QApplication::font();
  for (const int pixelSize : {11, 22}) {
    QFont font = original;
    font.setPixelSize(pixelSize);
    QApplication::setFont(font);
    TAboutBox box;
    box.Fill("Lumevra 1.0", "The easy way for anyone to create Reader ebooks.",
             "Lumevra 1.0, Copyright (c) 2026 the Lumevra developers.\r\nTessarc ebook compiler.\r\nlibxml2.", "");
    box.show();
    // Only the small font has an exact expected size; at 22 pixels the box may take whatever size
    // fits.
    if (pixelSize == 11) {
      EXPECT_EQ(box.size(), QSize(381, 191)) << "the designed size";
    }
    for (QPushButton* button : {box.controls().btnWebpage, box.controls().btnClose}) {
      // The size hint is the width the label needs, so a narrower button would cut its text off.
      EXPECT_GE(button->width(), button->sizeHint().width()) << pixelSize;
      EXPECT_TRUE(box.rect().contains(button->geometry())) << pixelSize;
    }
    EXPECT_EQ(box.controls().reProduct->verticalScrollBar()->value(), 0) << pixelSize;
    if (const char* folder = std::getenv("LUMEVRA_SCREENSHOTS"))
      box.grab().save(QString::fromUtf8(folder) + QStringLiteral("/about-%1px.png").arg(pixelSize));
  }
  QApplication::setFont(original);
}

}  // namespace
