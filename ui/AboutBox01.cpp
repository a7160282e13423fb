#include "ui/AboutBox01.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "platform/Desktop.h"
#include "ui/CenterForm.h"
#include "ui/RightToLeft.h"
#include "ui_AboutBox01.h"

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::TAboutBox>()) {
  ui_->setupUi(this);
  LayOut();
  lumevra::ui::MirrorLayoutMargins(this);
  ui_->reProduct->viewport()->setCursor(Qt::ArrowCursor);
  ui_->reProduct->setTextInteractionFlags(Qt::NoTextInteraction);
  connect(ui_->btnWebpage, &QPushButton::clicked, this, &TAboutBox::btnWebpageClick);
  connect(ui_->btnClose, &QPushButton::clicked, this, &TAboutBox::btnCloseClick);
  // The window sees every key release before its controls do.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::LayOut() {
  // The design's places at the design's size; at a larger font or scale the
  // box grows to what its texts need instead of cutting them off.
  const QSize design = size();
  ui_->Image1->setFixedWidth(ui_->Image1->width());
  ui_->Image1->setMinimumHeight(ui_->Image1->height());
  // The text area grows with the text's size (13 pixels a line by design).
  const double textScale = std::max(1.0, ui_->reProduct->fontMetrics().height() / 13.0);
  ui_->reProduct->setMinimumSize(ui_->reProduct->size() * textScale);
  for (QPushButton* button : {ui_->btnWebpage, ui_->btnClose})
    button->setMinimumSize(button->size().expandedTo(button->sizeHint()));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(48);
  buttons->addWidget(ui_->btnWebpage);
  buttons->addStretch(21);
  buttons->addWidget(ui_->btnClose);
  buttons->addStretch(46);
  auto* column = new QVBoxLayout;
  column->setContentsMargins(8, 8, 8, 10);
  column->setSpacing(15);
  column->addWidget(ui_->reProduct, 1);
  column->addLayout(buttons);
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addWidget(ui_->Image1);
  box->addLayout(column, 1);
  // The invisible edit that holds the focus keeps its place outside the layout.
  ui_->ebDummy->raise();
  setFixedSize(design.expandedTo(minimumSizeHint()));
}

void TAboutBox::Fill(const QString& productWithVersion, const QString& slogan, const QString& notices,
                     const QString& webAddress) {
  setWindowTitle(tr("About %1").arg(productWithVersion));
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
  // Neither the text area nor a button has the keyboard input at first, and
  // the text shows from its top.
  ui_->ebDummy->setFocus();
  ui_->reProduct->moveCursor(QTextCursor::Start);
  ui_->reProduct->verticalScrollBar()->setValue(0);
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
