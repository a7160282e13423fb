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
#include <QImage>
#include <QPixmap>

#include "platform/Dialogs.h"
#include "ui_EbookWiz01.h"
#include "util/Files.h"
#include "util/UserFile.h"
#include "util/Jpeg.h"
#include "util/Text.h"
#include "publish/CoverComposer.h"
#include "wizard/EbookWiz01.h"

using lumevra::platform::Dialogs;
using lumevra::platform::FileDialogRequest;

namespace {

const QString kPictureFilter = QStringLiteral("Images (*.jpeg, *.jpg)|*.jpg;*.jpeg");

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
  const QImage image(bitmap.row(0), bitmap.width(), bitmap.height(),
                     bitmap.width() * lumevra::Bitmap::kBytesPerPixel, QImage::Format_RGB888);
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

}  // namespace

void TForm1::WireCoverPage() {
  Wire(ui_->ImageStandardCoverImage, &TImage::clicked, &TForm1::ImageStandardCoverImageClick);
  Wire(ui_->ImagePocketPCCoverImage, &TImage::clicked, &TForm1::ImagePocketPCCoverImageClick);
  Wire(ui_->hbStandardCoverImageUseDefault, &QPushButton::clicked, &TForm1::hbStandardCoverImageUseDefaultClick);
  Wire(ui_->hbPocketPCCoverImageUseDefault, &QPushButton::clicked, &TForm1::hbPocketPCCoverImageUseDefaultClick);
  // Any mouse button released over the swatch opens the colour dialog.
  Wire(ui_->CoverBkgColor, &TShape::mouseUp, &TForm1::CoverBkgColorMouseUp);
  // Picking an item and typing into the box both count as a change.
  Wire(ui_->cbOptimizeImage, &QComboBox::currentTextChanged, &TForm1::cbOptimizeImageChange);
}

TForm1::Cover TForm1::StandardCover() {
  return {lumevra::kStandardCover, ui_->ImageStandardCoverImage, StandardCoverSource};
}

TForm1::Cover TForm1::PocketPCCover() {
  return {lumevra::kPocketPCCover, ui_->ImagePocketPCCoverImage, PocketPCCoverSource};
}

void TForm1::ImageStandardCoverImageClick() { ChooseCoverPicture(StandardCover()); }
void TForm1::ImagePocketPCCoverImageClick() { ChooseCoverPicture(PocketPCCover()); }
void TForm1::hbStandardCoverImageUseDefaultClick() { UseDefaultCover(StandardCover()); }
void TForm1::hbPocketPCCoverImageUseDefaultClick() { UseDefaultCover(PocketPCCover()); }

void TForm1::CoverBkgColorMouseUp() {
  // The dialog starts from the colour last chosen in it, not from the swatch.
  if (const auto chosen = Dialogs().ChooseColor(this, ColorDialogColor)) {
    ColorDialogColor = *chosen;
    ui_->CoverBkgColor->setBrushColor(*chosen);
  }
  // Cancelled or not, the remembered pictures are composed again, so they
  // also take up a quality chosen since.
  RecomposeCover(StandardCover());
  RecomposeCover(PocketPCCover());
}

void TForm1::cbOptimizeImageChange() {
  // Applies to the next cover saved; existing cover files stay as they are.
  CoverQuality = lumevra::CoverQualityForChoice(ui_->cbOptimizeImage->currentText().toStdString(),
                                                CoverQuality);
}

void TForm1::ChooseCoverPicture(const Cover& cover) {
  const QStringList chosen = Dialogs().ChooseFiles(
      this, FileDialogRequest{QString::fromStdString(SourceFolder), kPictureFilter,
                              /*multiSelect=*/false, /*picturePreview=*/true});
  if (chosen.isEmpty()) return;
  const std::string picturePath = chosen.front().toStdString();
  const std::string pictureName = lumevra::FileNamePart(picturePath);

  // A copy that fails is not reported: the cover file already in the work
  // folder, if any, is composed instead, and a missing one is reported when
  // it is read.
  CopyPicture(picturePath, WorkFolder + cover.format.fileName);
  ComposeAndShowCover(cover, pictureName);
  cover.sourcePath = picturePath;
}

void TForm1::UseDefaultCover(const Cover& cover) {
  cover.preview->setPixmap(ui_->ImageDefaultCover->pixmap().copy());
  cover.sourcePath.clear();
  lumevra::DeleteFileQuiet(WorkFolder + cover.format.fileName);
}

void TForm1::RecomposeCover(const Cover& cover) {
  if (cover.sourcePath.empty()) return;
  // When the picture is gone since, the copy fails silently and the cover
  // file, already of the cover size, is kept as it is.
  CopyPicture(cover.sourcePath, WorkFolder + cover.format.fileName);
  ComposeAndShowCover(cover, lumevra::FileNamePart(cover.sourcePath));
}

void TForm1::ComposeAndShowCover(const Cover& cover, const std::string& pictureName) {
  const std::string coverPath = WorkFolder + cover.format.fileName;
  lumevra::ComposeCoverFile(coverPath, cover.format, RgbOf(ui_->CoverBkgColor->brushColor()), CoverQuality,
                            pictureName);
  cover.preview->setPixmap(LoadJpegPicture(coverPath, pictureName));
}
