#include "ui/AboutBox01.h"

#include <QKeyEvent>

#include "platform/Desktop.h"
#include "ui/CenterForm.h"
#include "ui_AboutBox01.h"

QString AboutWebpage;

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

void TAboutBox::paintEvent(QPaintEvent* event) {
  FormPaint();
  QDialog::paintEvent(event);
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

void TAboutBox::FormPaint() {
  // Neither the text area nor a button keeps the keyboard input.
  if (!ui_->ebDummy->hasFocus()) ui_->ebDummy->setFocus();
}

void TAboutBox::FormKeyUp(int key) {
  if (key == Qt::Key_Escape) done(QDialog::Accepted);
}

void TAboutBox::btnWebpageClick() { lumevra::platform::OpenWebAddress(AboutWebpage); }

void TAboutBox::btnCloseClick() { done(QDialog::Accepted); }

void ShowAboutBox(QWidget* owner, const QString& productWithVersion, const QString& slogan,
                  const QString& notices, const QString& webAddress) {
  TAboutBox box(owner);
  lumevra::ui::CenterForm(owner, &box);
  box.setWindowTitle(QStringLiteral("About ") + productWithVersion);
  const QString crlf = QStringLiteral("\r\n");
  box.controls().reProduct->setPlainText(slogan + crlf + crlf + notices + crlf + crlf);
  AboutWebpage = webAddress;
  box.exec();
}
