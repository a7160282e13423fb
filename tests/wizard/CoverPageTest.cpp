// The cover page on a real main window: choosing pictures for the two covers,
// JPEG or PNG, Default, the title cover shown when no standard cover is
// chosen, the background colour, the quality box, and a file that is no
// picture. Test pictures are flat colours, which survive JPEG coding nearly
// exactly, so a pixel tells picture from background.
//
// With LUMEVRA_SCREENSHOTS set to a folder, a picture of the page with two
// chosen covers is saved there for a look by eye.
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>

#include "publish/CoverComposer.h"
#include "util/Bitmap.h"
#include "util/Files.h"
#include "util/Jpeg.h"
#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

using platform::MessageKind;

constexpr Rgb kRed{200, 30, 30};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{20, 40, 190};
const QColor kBlueColor(kBlue.red, kBlue.green, kBlue.blue);

// The two covers as the tests reach them.
struct CoverUnderTest {
  const char* name;
  const CoverFormat& format;
  TImage* Ui::TForm1::*preview;
  QPushButton* Ui::TForm1::*defaultButton;
  const std::string& (TForm1::*sourceName)() const;
};

const CoverUnderTest kStandard{"standard", kStandardCover, &Ui::TForm1::ImageStandardCoverImage,
                               &Ui::TForm1::hbStandardCoverImageUseDefault, &TForm1::StandardCoverSource};
const CoverUnderTest kPocketPC{"Pocket PC", kPocketPCCover, &Ui::TForm1::ImagePocketPCCoverImage,
                               &Ui::TForm1::hbPocketPCCoverImageUseDefault, &TForm1::PocketPCCoverSource};

bool Near(Rgb actual, Rgb expected) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
  return close(actual.red, expected.red) && close(actual.green, expected.green) && close(actual.blue, expected.blue);
}

Rgb RgbOf(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

// A picture file of `image` in Qt's `format` ("PNG", ...).
std::string PictureBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// A picture in a format covers do not take.
std::string BmpBytes() {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::green);
  return PictureBytes(image, "BMP");
}

class CoverPage : public WizardTest {
 protected:
  void SetUp() override {
    Open();
    FillRequiredEntries();
    ui().lbAddDocs->addItem("chapter1.htm");
    GoTo("cover");
  }

  std::string PictureFolder() const { return world.root() + "pictures/"; }

  // Writes a flat-coloured JPEG picture into `folder` and returns its path.
  std::string WritePicture(const std::string& folder, const std::string& name, int width, int height,
                           Rgb colour = kRed) {
    return world.Write(folder + name, EncodeJpeg(Bitmap(width, height, colour), 90));
  }

  // Clicks a cover's preview and picks `path` in the picture dialog (an
  // empty path cancels it).
  void Choose(const CoverUnderTest& cover, const std::string& path) {
    dialogs.fileChoices.push_back(path.empty() ? QStringList{} : QStringList{QString::fromStdString(path)});
    Click(ui().*cover.preview);
  }

  // Releases `button` over the swatch and answers the colour dialog.
  void PickColour(std::optional<QColor> answer, Qt::MouseButton button = Qt::LeftButton) {
    dialogs.colorChoices.push_back(answer);
    QTest::mouseClick(ui().CoverBkgColor, button);
  }

  std::string CoverPath(const CoverUnderTest& cover) const { return world.work() + cover.format.fileName; }
  std::string CoverBytes(const CoverUnderTest& cover) const { return ReadFileBytes(CoverPath(cover)); }
  Bitmap CoverPicture(const CoverUnderTest& cover) const { return DecodeJpeg(CoverBytes(cover), "cover"); }

  // The cover file the composer makes of `picturePath`.
  static std::string Composed(const CoverUnderTest& cover, const std::string& picturePath, Rgb background,
                              int quality) {
    return ComposeCover(ReadFileBytes(picturePath), cover.format, background, quality, "expected");
  }

  QImage Preview(const CoverUnderTest& cover) { return (ui().*cover.preview)->pixmap().toImage(); }
  QImage Placeholder() { return ui().ImageDefaultCover->pixmap().toImage(); }
  QImage TitleCover() { return form->TitleCoverPicture().convertToFormat(Preview(kStandard).format()); }
  const std::string& SourceName(const CoverUnderTest& cover) { return ((*form).*cover.sourceName)(); }

  void SelectQuality(int index) { ui().cbOptimizeImage->setCurrentIndex(index); }

  void Snap(const std::string& name) {
    const QString folder = qEnvironmentVariable("LUMEVRA_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    form->grab().save(folder + "/" + QString::fromStdString(name) + ".png");
  }
};

// A 300 x 300 picture on either cover: the points of each cover that must
// show the picture and the background.
struct FitCase {
  const CoverUnderTest* cover;
  int pictureX, pictureY;        // inside the fitted picture
  int backgroundX, backgroundY;  // in a background margin
};

TEST_F(CoverPage, ChoosingAPictureFitsItOntoTheCoverAndRemembersIt) {
  const FitCase cases[] = {
      {&kStandard, 255, 340, 255, 40},  // 510 x 510 at 0,85
      {&kPocketPC, 240, 120, 60, 120},  // 240 x 240 at 120,0
  };
  // The first picture dialog starts in the documents' folder, the next in
  // the folder of the picture chosen last.
  std::string dialogFolder = form->SourceFolder();
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.cover->name);
    const CoverUnderTest& cover = *c.cover;
    const std::string folderBefore = form->SourceFolder();
    const std::string picture = WritePicture(PictureFolder(), "Square.JPEG", 300, 300);

    Choose(cover, picture);

    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join("\n").toStdString();
    const platform::FileDialogRequest& request = dialogs.fileRequests.back();
    EXPECT_EQ(request.folder.toStdString(), dialogFolder);
    dialogFolder = PictureFolder();
    EXPECT_EQ(request.filter, "Images (*.jpeg, *.jpg, *.png)|*.jpg;*.jpeg;*.png");
    EXPECT_FALSE(request.multiSelect);
    EXPECT_TRUE(request.picturePreview);

    EXPECT_EQ(CoverBytes(cover), Composed(cover, picture, kWhite, 76));
    const Bitmap saved = CoverPicture(cover);
    ASSERT_EQ(saved.width(), cover.format.width);
    ASSERT_EQ(saved.height(), cover.format.height);
    EXPECT_TRUE(Near(saved.pixel(c.pictureX, c.pictureY), kRed));
    EXPECT_TRUE(Near(saved.pixel(c.backgroundX, c.backgroundY), kWhite));

    // The preview shows the saved file at full size; the control stretches it.
    const QImage preview = Preview(cover);
    ASSERT_EQ(preview.size(), QSize(cover.format.width, cover.format.height));
    EXPECT_TRUE(Near(RgbOf(preview.pixelColor(c.pictureX, c.pictureY)), kRed));
    EXPECT_TRUE(Near(RgbOf(preview.pixelColor(c.backgroundX, c.backgroundY)), kWhite));

    EXPECT_EQ(form->SourceFolder(), folderBefore) << "a cover picture never moves the documents' folder";
    EXPECT_EQ(SourceName(cover), picture);
  }
}

TEST_F(CoverPage, APictureOfTheCoverSizeIsKeptByteForByte) {
  SelectQuality(1);        // smallest size
  PickColour(kBlueColor);  // no cover chosen yet: nothing to compose
  for (const CoverUnderTest* cover : {&kStandard, &kPocketPC}) {
    SCOPED_TRACE(cover->name);
    const std::string picture = WritePicture(world.source(), "exact.jpg", cover->format.width, cover->format.height);
    Choose(*cover, picture);
    EXPECT_EQ(CoverBytes(*cover), ReadFileBytes(picture));
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CoverPage, CancellingThePictureDialogChangesNothing) {
  const std::string picture = WritePicture(PictureFolder(), "first.jpg", 200, 100);
  Choose(kStandard, picture);
  const std::string before = CoverBytes(kStandard);
  form->SetSourceFolder(world.source());

  Choose(kStandard, "");

  EXPECT_EQ(CoverBytes(kStandard), before);
  EXPECT_EQ(form->StandardCoverSource(), picture);
  EXPECT_EQ(form->SourceFolder(), world.source());
  EXPECT_FALSE(FileExists(CoverPath(kPocketPC)));
}

TEST_F(CoverPage, DefaultRemovesTheCoverAndShowsTheTitleCover) {
  Choose(kStandard, WritePicture(world.source(), "a.jpg", 300, 400));
  Choose(kPocketPC, WritePicture(world.source(), "b.jpg", 300, 400));

  Click(ui().hbStandardCoverImageUseDefault);

  EXPECT_FALSE(FileExists(CoverPath(kStandard)));
  EXPECT_EQ(form->StandardCoverSource(), "");
  EXPECT_EQ(Preview(kStandard), TitleCover());
  Click(ui().hbPocketPCCoverImageUseDefault);
  EXPECT_EQ(Preview(kPocketPC), Placeholder());
  Choose(kPocketPC, WritePicture(world.source(), "b.jpg", 300, 400));
  EXPECT_TRUE(FileExists(CoverPath(kPocketPC)));
  EXPECT_EQ(form->PocketPCCoverSource(), world.source() + "b.jpg");

  // Again, on a cover that no longer exists: nothing happens, nothing is said.
  Click(ui().hbStandardCoverImageUseDefault);
  EXPECT_FALSE(FileExists(CoverPath(kStandard)));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CoverPage, TheColourDialogOpensOnTheSwatchColour) {
  PickColour(kBlueColor, Qt::RightButton);
  PickColour(std::nullopt, Qt::LeftButton);
  PickColour(QColor(Qt::yellow), Qt::MiddleButton);
  PickColour(std::nullopt, Qt::RightButton);

  // White at first, as the swatch; a cancel keeps the colour.
  ASSERT_EQ(dialogs.colorInitials.size(), 4u);
  EXPECT_EQ(dialogs.colorInitials[0], QColor(Qt::white));
  EXPECT_EQ(dialogs.colorInitials[1], kBlueColor);
  EXPECT_EQ(dialogs.colorInitials[2], kBlueColor);
  EXPECT_EQ(dialogs.colorInitials[3], QColor(Qt::yellow));
  EXPECT_EQ(ui().CoverBkgColor->brushColor(), QColor(Qt::yellow));
}

TEST_F(CoverPage, ANewColourRecomposesOnlyTheRememberedCovers) {
  const std::string standardPicture = WritePicture(world.source(), "a.jpg", 300, 300);
  const std::string pocketPicture = WritePicture(world.source(), "b.jpg", 300, 300);
  Choose(kStandard, standardPicture);
  Choose(kPocketPC, pocketPicture);
  Click(ui().hbStandardCoverImageUseDefault);

  PickColour(kBlueColor);

  EXPECT_EQ(ui().CoverBkgColor->brushColor(), kBlueColor);
  EXPECT_FALSE(FileExists(CoverPath(kStandard)));
  EXPECT_EQ(Preview(kStandard), TitleCover());
  EXPECT_TRUE(Near(RgbOf(Preview(kStandard).pixelColor(2, 2)), kBlue));
  EXPECT_EQ(CoverBytes(kPocketPC), Composed(kPocketPC, pocketPicture, kBlue, 76));
  EXPECT_TRUE(Near(RgbOf(Preview(kPocketPC).pixelColor(60, 120)), kBlue));
  EXPECT_EQ(form->PocketPCCoverSource(), pocketPicture);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CoverPage, CoversFromDifferentFoldersAreBothRecomposedAndAGoneOneKeepsItsBackground) {
  const std::string standardPicture = WritePicture(world.source(), "a.jpg", 300, 300);
  Choose(kStandard, standardPicture);
  const std::string pocketPicture = WritePicture(PictureFolder(), "b.jpg", 300, 300);
  Choose(kPocketPC, pocketPicture);

  PickColour(kBlueColor);
  EXPECT_EQ(CoverBytes(kStandard), Composed(kStandard, standardPicture, kBlue, 76));
  EXPECT_EQ(CoverBytes(kPocketPC), Composed(kPocketPC, pocketPicture, kBlue, 76));

  const std::string blueCover = CoverBytes(kStandard);
  std::filesystem::remove(standardPicture);
  PickColour(QColor(Qt::yellow));
  EXPECT_EQ(CoverBytes(kStandard), blueCover);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CoverPage, TheQualityAppliesToTheNextSaveOnly) {
  const std::string standardPicture = WritePicture(world.source(), "a.jpg", 300, 300);
  Choose(kStandard, standardPicture);
  const std::string atHighestQuality = CoverBytes(kStandard);
  ASSERT_EQ(atHighestQuality, Composed(kStandard, standardPicture, kWhite, 76));

  SelectQuality(1);
  EXPECT_EQ(form->CoverQuality(), 60);
  Type(ui().cbOptimizeImage->lineEdit(), "tiny");  // a typed text changes nothing
  EXPECT_EQ(form->CoverQuality(), 60);
  EXPECT_EQ(CoverBytes(kStandard), atHighestQuality);

  // The next save: a picture chosen, or the colour dialog even when cancelled.
  const std::string pocketPicture = WritePicture(world.source(), "b.jpg", 300, 300);
  Choose(kPocketPC, pocketPicture);
  EXPECT_EQ(CoverBytes(kPocketPC), Composed(kPocketPC, pocketPicture, kWhite, 60));
  PickColour(std::nullopt);
  EXPECT_EQ(CoverBytes(kStandard), Composed(kStandard, standardPicture, kWhite, 60));
  EXPECT_NE(CoverBytes(kStandard), atHighestQuality);

  SelectQuality(0);
  EXPECT_EQ(form->CoverQuality(), 76);
  EXPECT_TRUE(dialogs.messages.empty());
}

// Shown again, the page shows the covers chosen, not the placeholder that
// would look as if they were lost; a cover removed since shows the
// placeholder (or the title cover) again.
TEST_F(CoverPage, ShowingThePageAgainShowsTheChosenCovers) {
  PickColour(kBlueColor);
  Choose(kStandard, WritePicture(world.source(), "tall.jpg", 400, 700, kRed));
  Choose(kPocketPC, WritePicture(world.source(), "wide.jpg", 300, 100, {230, 180, 40}));
  Snap("cover-page-two-covers");
  const std::string standard = CoverBytes(kStandard);
  const std::string pocket = CoverBytes(kPocketPC);
  const QImage standardPreview = Preview(kStandard);
  const QImage pocketPreview = Preview(kPocketPC);
  ASSERT_TRUE(Near(RgbOf(standardPreview.pixelColor(255, 340)), kRed));

  Next();
  Back();

  ASSERT_EQ(form->CurrentPage(), "cover");
  EXPECT_EQ(Preview(kStandard), standardPreview);
  EXPECT_EQ(Preview(kPocketPC), pocketPreview);
  EXPECT_EQ(CoverBytes(kStandard), standard);
  EXPECT_EQ(CoverBytes(kPocketPC), pocket);
  EXPECT_EQ(form->StandardCoverSource(), world.source() + "tall.jpg");
  EXPECT_EQ(form->PocketPCCoverSource(), world.source() + "wide.jpg");

  Click(ui().hbStandardCoverImageUseDefault);
  Click(ui().hbPocketPCCoverImageUseDefault);
  Next();
  Back();
  EXPECT_EQ(Preview(kStandard), TitleCover());
  EXPECT_EQ(Preview(kPocketPC), Placeholder());
}

TEST_F(CoverPage, AFileThatIsNoPictureIsReportedAndTheProgramGoesOn) {
  const std::string png = world.Write(PictureFolder() + "photo.jpg", BmpBytes());
  const std::string folderBefore = form->SourceFolder();
  const QImage previewBefore = Preview(kStandard);

  Choose(kStandard, png);

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
  EXPECT_TRUE(dialogs.messages[0].text.contains("\"photo.jpg\" cannot be read as JPEG"))
      << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(CoverBytes(kStandard), ReadFileBytes(png));  // the copy stays
  EXPECT_EQ(form->StandardCoverSource(), "");
  EXPECT_EQ(form->SourceFolder(), folderBefore);
  EXPECT_EQ(Preview(kStandard), previewBefore) << "the preview stays as it was";
  EXPECT_TRUE(form->isVisible());
  Next();
  Back();
  EXPECT_EQ(Preview(kStandard), Placeholder()) << "a cover file that is no picture";
  EXPECT_EQ(dialogs.messages.size(), 1u) << "reported once, when chosen";

  // The window still works: a colour change leaves the unnamed copy alone,
  // and a good picture replaces it.
  PickColour(kBlueColor);
  EXPECT_EQ(CoverBytes(kStandard), ReadFileBytes(png));
  const std::string good = WritePicture(PictureFolder(), "good.jpg", 300, 300);
  Choose(kStandard, good);
  EXPECT_EQ(CoverBytes(kStandard), Composed(kStandard, good, kBlue, 76));
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(CoverPage, ARememberedPictureThatIsNoLongerAPictureStopsTheRecomposing) {
  const std::string standardPicture = WritePicture(world.source(), "a.jpg", 300, 300);
  Choose(kStandard, standardPicture);
  Choose(kPocketPC, WritePicture(world.source(), "b.jpg", 300, 300));
  const std::string pocket = CoverBytes(kPocketPC);
  world.Write(standardPicture, BmpBytes());

  PickColour(kBlueColor);

  // The standard cover comes first; its failure ends the handler.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
  EXPECT_TRUE(dialogs.messages[0].text.contains("\"a.jpg\" cannot be read as JPEG"));
  EXPECT_EQ(CoverBytes(kStandard), BmpBytes());
  EXPECT_EQ(CoverBytes(kPocketPC), pocket);
  EXPECT_EQ(ui().CoverBkgColor->brushColor(), kBlueColor);
}

// A PNG is taken like a JPEG; the cover file is a JPEG of the cover's size,
// the picture's transparent parts showing the background colour.
TEST_F(CoverPage, APngPictureBecomesAJpegCover) {
  QImage logo(300, 300, QImage::Format_ARGB32);
  logo.fill(Qt::transparent);
  for (int y = 100; y < 200; ++y)
    for (int x = 100; x < 200; ++x) logo.setPixelColor(x, y, QColor(kRed.red, kRed.green, kRed.blue));
  PickColour(kBlueColor);
  const std::string picture = world.Write(PictureFolder() + "logo.png", PictureBytes(logo, "PNG"));

  Choose(kStandard, picture);

  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join("\n").toStdString();
  EXPECT_EQ(CoverBytes(kStandard), Composed(kStandard, picture, kBlue, 76));
  const Bitmap saved = CoverPicture(kStandard);  // a JPEG
  ASSERT_EQ(saved.width(), 510);
  ASSERT_EQ(saved.height(), 680);
  EXPECT_TRUE(Near(saved.pixel(255, 340), kRed));
  EXPECT_TRUE(Near(saved.pixel(100, 200), kBlue)) << "transparent part of the picture";
  EXPECT_TRUE(Near(saved.pixel(255, 20), kBlue)) << "margin";
  EXPECT_EQ(form->StandardCoverSource(), picture);
}

// The share of pixels of `image` near `colour`.
double ShareOf(const QImage& image, Rgb colour) {
  int near = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) near += Near(RgbOf(image.pixelColor(x, y)), colour) ? 1 : 0;
  return static_cast<double>(near) / (image.width() * image.height());
}

// Without a chosen standard cover the page shows the title cover: the title
// and author in a colour that reads on the background.
TEST_F(CoverPage, WithoutAStandardCoverThePageShowsTheTitleCover) {
  EXPECT_EQ(Preview(kStandard), TitleCover());
  EXPECT_EQ(Preview(kPocketPC), Placeholder());
  EXPECT_FALSE(FileExists(CoverPath(kStandard))) << "drawn, not saved, until publishing";
  const QImage onWhite = Preview(kStandard);
  ASSERT_EQ(onWhite.size(), QSize(510, 680));
  const Rgb darkInk{24, 24, 24};
  EXPECT_GT(ShareOf(onWhite, kWhite), 0.7);
  EXPECT_GT(ShareOf(onWhite, darkInk), 0.005) << "dark text on white";

  PickColour(QColor(20, 20, 60));
  const QImage onDark = Preview(kStandard);
  EXPECT_GT(ShareOf(onDark, {20, 20, 60}), 0.7);
  EXPECT_GT(ShareOf(onDark, {250, 250, 250}), 0.005) << "light text on a dark colour";

  // Another title, another picture; a long one still fits.
  for (int i = 0; i < 10 && form->CurrentPage() != "author"; ++i) Back();
  ASSERT_EQ(form->CurrentPage(), "author");
  Type(ui().ebTitle, "A Very Long Title That Has To Be Wrapped Over Several Lines To Fit On The Cover");
  GoTo("cover");
  EXPECT_NE(Preview(kStandard), onDark);
  EXPECT_EQ(Preview(kStandard), TitleCover());
  Snap("cover-page-title-cover");
}

}  // namespace
}  // namespace lumevra::testing
