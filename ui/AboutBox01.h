// The About box: the product's name and version in the caption, a slogan and
// the notices in a read-only text area, and a button that opens the
// product's web page. Modal; Close and the Escape key end it.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class TAboutBox;
}

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  ~TAboutBox() override;

  Ui::TAboutBox& controls() { return *ui_; }

  // The caption's product and version, the slogan and notices of the text
  // area, and the web page the Webpage button opens.
  void Fill(const QString& productWithVersion, const QString& slogan, const QString& notices,
            const QString& webAddress);
  QString WebAddress() const { return webAddress_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts the design's controls into layouts so that the box grows with its texts.
  void LayOut();
  void FormShow();
  void FormKeyUp(int key);
  void btnWebpageClick();
  void btnCloseClick();

  std::unique_ptr<Ui::TAboutBox> ui_;
  QString webAddress_;
};

// Creates the box centred over `owner`, fills it, shows it modally and
// destroys it when it closes.
void ShowAboutBox(QWidget* owner, const QString& productWithVersion, const QString& slogan, const QString& notices,
                  const QString& webAddress);
