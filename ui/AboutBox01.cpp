#include "ui/AboutBox01.h"

#include <QKeyEvent>

#include "platform/Desktop.h"
#include "ui/CenterForm.h"
#include "ui_AboutBox01.h"

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::TAboutBox>()) {
  ui_->setupUi(this);
  setFixedSize(size());
  ui_->reProduct->viewport()->setCursor(Qt::ArrowCursor);
  ui_->reProduct->setTextInteractionFlags(Qt::NoTextInteraction);
  connect(ui_->btnWebpage, &QPushButton::clicked, this, &TAboutBox::btnWebpageClick);
  connect(ui_->btnClose, &QPushButton::clicked, this, &TAboutBox::btnCloseClick);
  // The window sees every key release before its controls do.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::Fill(const QString& productWithVersion, const QString& slogan, const QString& notices,
                     const QString& webAddress) {
  setWindowTitle(QStringLiteral("About ") + productWithVersion);
  const QString crlf = QStringLiteral("\r\n");
  ui_->reProduct->setPlainText(slogan + crlf + crlf + notices + crlf + crlf);
  webAddress_ = webAddress;
  // The keyboard focus rests on an invisible edit; assistive technology
  // reads the box's text from it and from the box itself.
  const QString spoken = slogan + QLatin1Char('\n') + notices;
  setAccessibleDescription(spoken);
  ui_->ebDummy->setAccessibleName(windowTitle());
  ui_->ebDummy->setAccessibleDescription(spoken);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  // Escape ends the box when the key is released, not when it goes down.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease)
    FormKeyUp(static_cast<QKeyEvent*>(event)->key());
  else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    return true;
  return QDialog::eventFilter(watched, event);
}

void TAboutBox::FormShow() {
  // Neither the text area nor a button has the keyboard input at first.
  ui_->ebDummy->setFocus();
}

void TAboutBox::FormKeyUp(int key) {
  if (key == Qt::Key_Escape) done(QDialog::Accepted);
}

void TAboutBox::btnWebpageClick() { lumevra::platform::OpenWebAddress(webAddress_); }

void TAboutBox::btnCloseClick() { done(QDialog::Accepted); }

void ShowAboutBox(QWidget* owner, const QString& productWithVersion, const QString& slogan, const QString& notices,
                  const QString& webAddress) {
  TAboutBox box(owner);
  lumevra::ui::CenterForm(owner, &box);
  box.Fill(productWithVersion, slogan, notices, webAddress);
  box.exec();
}
