// The cover page: choosing a picture for each of the two covers, removing a
// cover, the background colour the pictures are fitted onto, and the JPEG
// quality of the cover files.
//
// A cover exists exactly when its file is in the work folder. Each cover also
// remembers the path of the picture last chosen for it, so that a new
// background colour can be applied to that picture again. A picture may come
// from any folder: choosing it never changes the folder the documents come
// from. The composing itself lives in CoverComposer; failures it
// reports (a picture that is not a JPEG, a file that cannot be read) leave
// the handler and reach the application's error box.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstring>
#include <iterator>

#include "platform/Dialogs.h"
#include "publish/CoverComposer.h"
#include "ui_EbookWiz01.h"
#include "util/Files.h"
#include "util/Jpeg.h"
#include "util/Text.h"
#include "util/UserFile.h"
#include "wizard/ControlText.h"
#include "wizard/EbookWiz01.h"

using lumevra::platform::Dialogs;
using lumevra::platform::FileDialogRequest;

namespace {

const char* const kPictureFilterLabel = QT_TRANSLATE_NOOP("TForm1", "Images (*.jpeg, *.jpg, *.png)");
const char* const kPictureFilterPatterns = "|*.jpg;*.jpeg;*.png";

lumevra::Rgb RgbOf(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

// The picture of a JPEG file, read with the codec that wrote it.
QPixmap LoadJpegPicture(const std::string& path, const std::string& pictureName) {
  // Opened once and its size checked before it is read (a pipe or a device
  // chosen by mistake is refused, never read).
  const lumevra::UserFile file = lumevra::UserFile::OpenNamed(path, lumevra::kLargestOtherFile);
  if (!file.IsOpen())
    throw lumevra::FileError("The picture \"" + pictureName + "\" cannot be shown: it " + file.reason() + ".");
  const lumevra::Bitmap bitmap = lumevra::DecodeJpeg(file.ReadAll(), pictureName);
  const QImage image(bitmap.row(0), bitmap.width(), bitmap.height(), bitmap.width() * lumevra::Bitmap::kBytesPerPixel,
                     QImage::Format_RGB888);
  return QPixmap::fromImage(image);  // copies the pixels
}

// Copies the chosen picture into the work folder, opened once and copied
// from that descriptor: a pipe, a device or a picture larger than an ebook
// takes is not copied. False when nothing was copied.
bool CopyPicture(const std::string& from, const std::string& to) {
  const lumevra::UserFile file = lumevra::UserFile::OpenNamed(from, lumevra::kLargestOtherFile);
  if (!file.IsOpen()) return false;
  try {
    file.CopyTo(to, /*flushToDisk=*/false);
    return true;
  } catch (const lumevra::FileError&) {
    return false;
  }
}

// The pixels of `image` as a bitmap for the composer.
lumevra::Bitmap BitmapOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  lumevra::Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(bitmap.row(y), rgb.constScanLine(y),
                static_cast<size_t>(rgb.width()) * lumevra::Bitmap::kBytesPerPixel);
  return bitmap;
}

// The largest font of `family` up to `largest` pixels, in steps, at which
// `text` wrapped into `box` fits it.
QFont FittingFont(const QString& family, int largest, int weight, const QString& text, const QRect& box) {
  QFont font(family);
  font.setWeight(static_cast<QFont::Weight>(weight));
  for (int size = largest; size > 12; size -= 2) {
    font.setPixelSize(size);
    const QRect needed = QFontMetrics(font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    if (needed.width() <= box.width() && needed.height() <= box.height()) return font;
  }
  font.setPixelSize(12);
  return font;
}

}  // namespace

QImage TForm1::TitleCoverPicture() const {
  const lumevra::CoverFormat& cover = lumevra::kStandardCover;
  const QColor background = ui_->CoverBkgColor->brushColor();
  // Dark text on light colours, light text on dark ones.
  const QColor ink = qGray(background.rgb()) >= 128 ? QColor(24, 24, 24) : QColor(250, 250, 250);
  const QString title = ui_->ebTitle->text().trimmed();
  const QString author =
      (ui_->ebAuthorFirstName->text().trimmed() + QLatin1Char(' ') + ui_->ebAuthorLastName->text().trimmed()).trimmed();

  QImage picture(cover.width, cover.height, QImage::Format_RGB32);
  picture.fill(background);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(ink);
  const int margin = cover.width / 10;
  const QRect titleBox(margin, cover.height / 8, cover.width - 2 * margin, cover.height / 2);
  const QRect authorBox(margin, cover.height * 11 / 16, cover.width - 2 * margin, cover.height / 5);
  const QString family = QStringLiteral("Liberation Serif");
  painter.setFont(FittingFont(family, 80, QFont::Bold, title, titleBox));
  painter.drawText(titleBox, Qt::AlignCenter | Qt::TextWordWrap, title);
  painter.fillRect(QRect(cover.width * 3 / 8, cover.height * 21 / 32, cover.width / 4, 2), ink);
  painter.setFont(FittingFont(family, 36, QFont::Normal, author, authorBox));
  painter.drawText(authorBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, author);
  painter.end();
  return picture;
}

bool TForm1::StandardCoverChosen() const {
  return lumevra::FileExists(state_.workFolder + lumevra::kStandardCover.fileName);
}

void TForm1::ShowCoverPreviews() {
  ShowCoverPreview(StandardCover());
  ShowCoverPreview(PocketPCCover());
  ShowTitleCoverUnlessChosen();
}

void TForm1::ShowCoverPreview(const Cover& cover) {
  QPixmap picture = ui_->ImageDefaultCover->pixmap().copy();
  const std::string coverPath = state_.workFolder + cover.format.fileName;
  // A cover file that cannot be shown (a copy the composer refused) was
  // reported when it was chosen: the placeholder stands in for it.
  if (lumevra::FileExists(coverPath)) {
    try {
      picture = LoadJpegPicture(coverPath, cover.format.fileName);
    } catch (const std::runtime_error&) {
    }
  }
  cover.preview->setPixmap(picture);
}

void TForm1::ShowTitleCoverUnlessChosen() {
  if (!StandardCoverChosen()) ui_->ImageStandardCoverImage->setPixmap(QPixmap::fromImage(TitleCoverPicture()));
}

void TForm1::WriteTitleCoverUnlessChosen() {
  if (StandardCoverChosen()) return;
  lumevra::WriteFileBytes(state_.workFolder + lumevra::kStandardCover.fileName,
                          lumevra::ComposeCover(BitmapOf(TitleCoverPicture()), lumevra::kStandardCover,
                                                RgbOf(ui_->CoverBkgColor->brushColor()), state_.coverQuality));
}

void TForm1::WireCoverPage() {
  Wire(ui_->ImageStandardCoverImage, &TImage::clicked, &TForm1::ImageStandardCoverImageClick);
  Wire(ui_->ImagePocketPCCoverImage, &TImage::clicked, &TForm1::ImagePocketPCCoverImageClick);
  Wire(ui_->hbStandardCoverImageUseDefault, &QPushButton::clicked, &TForm1::hbStandardCoverImageUseDefaultClick);
  Wire(ui_->hbPocketPCCoverImageUseDefault, &QPushButton::clicked, &TForm1::hbPocketPCCoverImageUseDefaultClick);
  // Any mouse button released over the swatch opens the colour dialog.
  Wire(ui_->CoverBkgColor, &TShape::mouseUp, &TForm1::CoverBkgColorMouseUp);
  // The quality list's entries, in their order, as the core names them;
  // the list shows them in the user's language.
  const char* const qualityChoices[] = {lumevra::kHighestQualityChoice, lumevra::kSmallestSizeChoice};
  for (int index = 0; index < static_cast<int>(std::size(qualityChoices)); ++index)
    ui_->cbOptimizeImage->setItemData(index, QString::fromLatin1(qualityChoices[index]));
  // Picking an item and typing into the box both count as a change.
  Wire(ui_->cbOptimizeImage, &QComboBox::currentTextChanged, &TForm1::cbOptimizeImageChange);
}

TForm1::Cover TForm1::StandardCover() {
  return {lumevra::kStandardCover, ui_->ImageStandardCoverImage, state_.standardCoverSource};
}

TForm1::Cover TForm1::PocketPCCover() {
  return {lumevra::kPocketPCCover, ui_->ImagePocketPCCoverImage, state_.pocketPCCoverSource};
}

void TForm1::ImageStandardCoverImageClick() { ChooseCoverPicture(StandardCover()); }
void TForm1::ImagePocketPCCoverImageClick() { ChooseCoverPicture(PocketPCCover()); }
void TForm1::hbStandardCoverImageUseDefaultClick() { UseDefaultCover(StandardCover()); }
void TForm1::hbPocketPCCoverImageUseDefaultClick() { UseDefaultCover(PocketPCCover()); }

void TForm1::CoverBkgColorMouseUp() {
  // The dialog starts from the swatch's colour.
  if (const auto chosen = Dialogs().ChooseColor(this, ui_->CoverBkgColor->brushColor()))
    ui_->CoverBkgColor->setBrushColor(*chosen);
  // Cancelled or not, the remembered pictures are composed again, so they
  // also take up a quality chosen since.
  RecomposeCover(StandardCover());
  RecomposeCover(PocketPCCover());
  ShowTitleCoverUnlessChosen();
}

std::string TForm1::QualityChoice() const { return lumevra::CoreText(*ui_->cbOptimizeImage); }

void TForm1::ShowQualityChoice(const std::string& choice) { lumevra::ShowCoreText(*ui_->cbOptimizeImage, choice); }

void TForm1::cbOptimizeImageChange() {
  // Applies to the next cover saved; existing cover files stay as they are.
  state_.coverQuality = lumevra::CoverQualityForChoice(QualityChoice(), state_.coverQuality);
}

void TForm1::ChooseCoverPicture(const Cover& cover) {
  // The picture dialog starts where the last picture was chosen.
  const std::string folder = state_.pictureFolder.empty() ? state_.sourceFolder : state_.pictureFolder;
  const QStringList chosen = Dialogs().ChooseFiles(
      this, FileDialogRequest{QString::fromStdString(folder),
                              tr(kPictureFilterLabel) + QLatin1String(kPictureFilterPatterns), /*multiSelect=*/false,
                              /*picturePreview=*/true});
  if (chosen.isEmpty()) return;
  const std::string picturePath = chosen.front().toStdString();
  state_.pictureFolder = lumevra::FolderPart(picturePath);
  const std::string pictureName = lumevra::FileNamePart(picturePath);

  // A copy that fails is not reported: the cover file already in the work
  // folder, if any, is composed instead, and a missing one is reported when
  // it is read.
  CopyPicture(picturePath, state_.workFolder + cover.format.fileName);
  ComposeAndShowCover(cover, pictureName);
  cover.sourcePath = picturePath;
}

void TForm1::UseDefaultCover(const Cover& cover) {
  cover.preview->setPixmap(ui_->ImageDefaultCover->pixmap().copy());
  cover.sourcePath.clear();
  lumevra::DeleteFileQuiet(state_.workFolder + cover.format.fileName);
  ShowTitleCoverUnlessChosen();
}

void TForm1::RecomposeCover(const Cover& cover) {
  if (cover.sourcePath.empty()) return;
  // When the picture is gone since, the copy fails silently and the cover
  // file, already of the cover size, is kept as it is.
  CopyPicture(cover.sourcePath, state_.workFolder + cover.format.fileName);
  ComposeAndShowCover(cover, lumevra::FileNamePart(cover.sourcePath));
}

void TForm1::ComposeAndShowCover(const Cover& cover, const std::string& pictureName) {
  const std::string coverPath = state_.workFolder + cover.format.fileName;
  lumevra::ComposeCoverFile(coverPath, cover.format, RgbOf(ui_->CoverBkgColor->brushColor()), state_.coverQuality,
                            pictureName);
  cover.preview->setPixmap(LoadJpegPicture(coverPath, pictureName));
}
