// Ebooks made before: each publication keeps the wizard's whole state, and
// "Change an ebook you made before" brings it back on every page.
#include <gmock/gmock.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QListWidget>
#include <filesystem>

#include "support/FolderContents.h"
#include "support/TestBook.h"
#include "util/Bitmap.h"
#include "util/Files.h"
#include "util/Jpeg.h"
#include "wizard/KeptEbookFile.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using platform::Answer;
using platform::MessageKind;
using ::testing::HasSubstr;

class KeptEbooks : public WizardTest {
 protected:
  // The fake program takes the real compiler's name, so the wizard starts it unawares. The mode
  // file beside it tells it how to behave. Overwriting is allowed, so the call can be repeated.
  void InstallCompiler() {
    const std::string fake = QCoreApplication::applicationDirPath().toStdString() + "/fake_tessarc";
    fs::copy_file(fake, world.app() + "Tessarc", fs::copy_options::overwrite_existing);
    world.Write(world.app() + "fake_tessarc.mode", "succeed");
  }
  std::string Kept(const std::string& name = kBookName) const { return world.app() + "ebooks/" + name + ".json"; }
  std::string Sources(const std::string& name = kBookName) const { return world.documents() + name + "/"; }

  // One call stands for one file dialog in which all the paths are chosen together; two calls mean
  // two dialogs.
  void AddDocuments(const std::vector<std::string>& paths) {
    QStringList chosen;
    for (const auto& path : paths) chosen << QString::fromStdString(path);
    dialogs.fileChoices.push_back(chosen);
    Click(ui().hbAddDocsAdd);
  }

  // Opens the window and chooses the kept ebook `name` on the source page.
  void ChooseKept(const QString& name) {
    Open();
    // The grace period belongs to the window, so it has to be set again each time a new one is
    // opened.
    form->SetEbookGracePeriod(200);
    GoTo("source");
    Click(ui().rbSourceKept);
    // The whole name has to match and exactly one row may carry it, so a duplicate entry fails
    // here as well as a missing one.
    const QList<QListWidgetItem*> found = ui().lbSourceKept->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    ui().lbSourceKept->setCurrentItem(found.front());
  }

  // Rows are taken from top to bottom, so comparing the result with a list checks the order as
  // well as the names.
  QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
  }
  QStringList Checked(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
      if (list->item(row)->checkState() == Qt::Checked) texts << list->item(row)->text();
    return texts;
  }
};

// The book is published once with choices on every page, the window is thrown away, and a new
// window must show the same choices and produce the same files. Most choices differ from what the
// wizard would offer by itself, because a default that reappears would prove nothing.
TEST_F(KeptEbooks, AnEbookMadeBeforeFillsEveryPageAndPublishesTheSameBookAgain) {
  const std::string kOwnName = "Emma, kept";  // not the name the title proposes
  WriteSmallBook(world, world.source());
  world.Write(world.source() + "chapters/three.htm", "<html><title>Three</title><a name=\"end\">End</a></html>");
  // The picture lies outside the source folder, so its full path has to be remembered. At 51 by 68
  // it has the same proportions as the 510 by 680 preview checked later, exactly ten times
  // smaller.
  const std::string picture =
      world.Write(world.home() + "Pictures/cover.jpg", EncodeJpeg(Bitmap(51, 68, Rgb{10, 20, 30}), 90));
  InstallCompiler();

  // The first publication, every page filled.
  Open();
  form->SetEbookGracePeriod(200);
  FillRequiredEntries();
  // A file name of the user's own, not the one proposed.
  GoTo("author");
  Type(ui().ebFN, QString::fromStdString(kOwnName));
  Next();
  ui().cbDocType->setCurrentIndex(3);
  ui().cbLanguage->setCurrentIndex(5);
  Type(ui().cbIdentifierScheme->lineEdit(), "ISBN");
  Type(ui().ebIdentifierValue, "978-0-00-000000-2");
  ui().lbSubjects->item(2)->setCheckState(Qt::Checked);
  ui().lbSubjects->item(7)->setCheckState(Qt::Checked);
  // The texts are read back from the controls, so the later comparison does not depend on which
  // type, language or subjects stand at these positions.
  const QString docType = ui().cbDocType->currentText(), language = ui().cbLanguage->currentText();
  const QStringList subjects = Checked(ui().lbSubjects);
  GoTo("add_documents");
  AddDocuments({world.source() + "ch1.htm", world.source() + "ch2.txt"});
  AddDocuments({world.source() + "chapters/three.htm"});
  Next();
  ASSERT_EQ(form->CurrentPage(), "toc");
  // Three rows get one change each: a new title for row 0, a description for row 2 and a cleared
  // check mark for row 1. The edit fields act on the current row, so it has to be selected before
  // typing.
  ui().lbTOC->setCurrentRow(0);
  Type(ui().ebTOCTitle, "Opening");
  ui().lbTOC->setCurrentRow(2);
  Type(ui().ebTOCDescription, "Plain words");
  ui().lbTOC->item(1)->setCheckState(Qt::Unchecked);
  const QStringList tocEntries = Texts(ui().lbTOC), tocChecked = Checked(ui().lbTOC);
  Next();
  ASSERT_EQ(form->CurrentPage(), "cover");
  ui().cbOptimizeImage->setCurrentIndex(1);
  dialogs.colorChoices.push_back(QColor(Qt::yellow));
  Click(ui().CoverBkgColor);
  dialogs.fileChoices.push_back({QString::fromStdString(picture)});
  Click(ui().ImageStandardCoverImage);
  const QString quality = ui().cbOptimizeImage->currentText();
  GoTo("publish");
  // The EPUB box is on by default, so switching it off shows later that the stored choice was
  // restored.
  ui().chkMakeEpub->setChecked(false);
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join("|").toStdString();
  ASSERT_TRUE(FileExists(Kept(kOwnName)));
  EXPECT_EQ(ReadFileBytes(Sources(kOwnName) + "ebook description.json"), ReadFileBytes(Kept(kOwnName)))
      << "beside the sources";
  // These bytes are kept in memory because the second publication writes to the same paths.
  const std::string package = ReadFileBytes(Sources(kOwnName) + kOwnName + ".opf");
  const std::string toc = ReadFileBytes(Sources(kOwnName) + "toc.htm");
  const std::string cover = ReadFileBytes(Sources(kOwnName) + "cover_image.jpg");
  EXPECT_THAT(toc, HasSubstr("Opening"));
  form->close();
  // With the window gone, only the files on disk can carry the choices over to the next one.
  form.reset();

  // Started again: the list names the ebook, and every page shows it.
  ChooseKept(QString::fromStdString(kOwnName));
  EXPECT_EQ(ui().lbSourceKept->accessibleName(), "Ebooks you made before");
  EXPECT_EQ(Texts(ui().lbSourceKept), QStringList{QString::fromStdString(kOwnName)});
  Next();
  ASSERT_EQ(form->CurrentPage(), "author");
  EXPECT_EQ(ui().ebTitle->text(), "Emma");
  EXPECT_EQ(ui().ebAuthorFirstName->text(), "Jane");
  EXPECT_EQ(ui().ebAuthorLastName->text(), "Austen");
  EXPECT_EQ(ui().ebFN->text(), QString::fromStdString(kOwnName));
  Next();
  EXPECT_EQ(ui().cbDocType->currentText(), docType);
  EXPECT_EQ(ui().cbLanguage->currentText(), language);
  EXPECT_EQ(ui().cbIdentifierScheme->currentText(), "ISBN");
  EXPECT_EQ(ui().ebIdentifierValue->text(), "978-0-00-000000-2");
  EXPECT_TRUE(ui().ebIdentifierValue->isEnabled());
  EXPECT_EQ(Checked(ui().lbSubjects), subjects);
  Next();
  EXPECT_EQ(ui().ebDescription->text(), "A novel");
  EXPECT_EQ(ui().ebCoverage->text(), "England");
  GoTo("add_documents");
  // The documents were added by their full paths but are listed relative to the source folder,
  // with a forward slash for the subfolder.
  EXPECT_EQ(Texts(ui().lbAddDocs), QStringList({"ch1.htm", "ch2.txt", "chapters/three.htm"}));
  EXPECT_EQ(form->SourceFolder(), world.source());
  EXPECT_TRUE(ui().cbAddDocsCreateTOC->isChecked());
  Next();
  ASSERT_EQ(form->CurrentPage(), "toc");
  EXPECT_EQ(Texts(ui().lbTOC), tocEntries);
  EXPECT_EQ(Checked(ui().lbTOC), tocChecked);
  // No row has been selected since the page opened, so this also shows that it opens on the first
  // entry.
  EXPECT_EQ(ui().ebTOCTitle->text(), "Opening");
  ui().lbTOC->setCurrentRow(2);
  EXPECT_EQ(ui().ebTOCDescription->text(), "Plain words");
  Next();
  ASSERT_EQ(form->CurrentPage(), "cover");
  EXPECT_EQ(ui().CoverBkgColor->brushColor(), QColor(Qt::yellow));
  EXPECT_EQ(ui().cbOptimizeImage->currentText(), quality);
  EXPECT_EQ(form->StandardCoverSource(), picture);
  // The kept cover is shown, not the placeholder or the title cover.
  const QImage preview = ui().ImageStandardCoverImage->pixmap().toImage();
  ASSERT_EQ(preview.size(), QSize(510, 680));
  const QColor middle = preview.pixelColor(255, 340);
  // JPEG compression shifts colours a little, so the three channel differences are added up and
  // may reach 12. A middle pixel of (12, 19, 33) gives 2 + 1 + 3 = 6 and passes.
  EXPECT_LE(std::abs(middle.red() - 10) + std::abs(middle.green() - 20) + std::abs(middle.blue() - 30), 12);
  // No Pocket PC picture was chosen, so that one must still show the default cover.
  EXPECT_EQ(ui().ImagePocketPCCoverImage->pixmap().toImage(), ui().ImageDefaultCover->pixmap().toImage());
  Next();
  ASSERT_EQ(form->CurrentPage(), "publish");
  EXPECT_FALSE(ui().chkMakeEpub->isChecked());
  EXPECT_TRUE(ui().cbPublishSaveSources->isChecked());
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join("|").toStdString();
  // The files are compared byte for byte, so a time stamp or freshly made identifier in the
  // package would fail here.
  EXPECT_EQ(ReadFileBytes(Sources(kOwnName) + kOwnName + ".opf"), package) << "the same book again";
  EXPECT_EQ(ReadFileBytes(Sources(kOwnName) + "toc.htm"), toc);
  EXPECT_EQ(ReadFileBytes(Sources(kOwnName) + "cover_image.jpg"), cover);
}

TEST_F(KeptEbooks, AnExistingPackageComesBackChosenOnTheReadyToPublishPage) {
  const std::string package = world.Write(
      world.source() + "Emma.opf",
      "<package unique-identifier=\"x\"><metadata><dc-metadata><dc:Title>Emma</dc:Title></dc-metadata></metadata>"
      "<manifest><item id=\"c\" href=\"ch1.htm\" media-type=\"text/html\" /></manifest>"
      "<spine><itemref idref=\"c\" /></spine></package>");
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  InstallCompiler();
  Open();
  form->SetEbookGracePeriod(200);
  GoTo("source");
  Click(ui().rbSourceOPF);
  Type(ui().ebSourceOPF, QString::fromStdString(package));
  GoTo("publish");
  ui().cbPublishSaveSources->setChecked(false);
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();
  form->close();
  form.reset();

  ChooseKept("Emma");
  // A package brings its own description and documents, so Next leads from the source page
  // directly to the publish page.
  Next();
  EXPECT_EQ(form->CurrentPage(), "publish");
  EXPECT_TRUE(ui().rbSourceOPF->isChecked());
  EXPECT_EQ(ui().ebSourceOPF->text().toStdString(), package);
  EXPECT_FALSE(ui().cbPublishSaveSources->isChecked());
  Next();
  EXPECT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();
}

TEST_F(KeptEbooks, ADamagedDescriptionIsRefusedWithItsReasonAndStaysListed) {
  // The JSON breaks off after "title", as a half-written file would. The format and version before
  // it are correct, so the damage is the only ground for refusal.
  world.Write(Kept("Broken"), "{ \"format\": \"Lumevra ebook description\", \"version\": 1, \"title\": ");
  ChooseKept("Broken");
  Next();
  EXPECT_EQ(form->CurrentPage(), "source");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
  EXPECT_TRUE(
      dialogs.messages[0].text.startsWith("The description of the ebook \"Broken\" cannot be used: it is damaged"))
      << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(Texts(ui().lbSourceKept), QStringList{"Broken"});
}

// No window or folders are needed here: the description is turned into text and back in memory.
// The first half checks that a good one survives the round trip, the second that each bad one is
// refused for its own reason.
TEST(KeptEbookFile, RefusesWhatIsNotADescriptionSayingWhy) {
  KeptEbook good;
  good.description.fileName = "Emma";
  good.sourceFolder = "/books/";
  good.documents = {"a.htm"};
  good.tocEntries = {{"a.htm", false, "A", "about a"}};
  const std::string written = KeptEbookJson(good);
  const KeptEbook read = KeptEbookFromJson(written, "Emma");
  EXPECT_EQ(read.documents, good.documents);
  ASSERT_EQ(read.tocEntries.size(), 1u);
  EXPECT_FALSE(read.tocEntries[0].checked);
  EXPECT_EQ(read.tocEntries[0].description, "about a");

  // The text has no closing brace; each case that uses it adds its own values and closes the
  // object.
  const std::string head = "{\"format\": \"Lumevra ebook description\", \"version\": 1, ";
  const struct {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"", "it is damaged"},
      {"[1, 2]", "not an ebook description of this program"},
      {"{\"format\": \"something else\", \"version\": 1}", "not an ebook description of this program"},
      {"{\"format\": \"Lumevra ebook description\", \"version\": 2}", "another version"},
      {head + "\"title\": 5, \"fileName\": \"E\", \"sourceFolder\": \"/b/\"}", "its value \"title\" is not text"},
      {head + "\"documents\": [\"a\", 1], \"fileName\": \"E\", \"sourceFolder\": \"/b/\"}",
       "its value \"documents\" is not a list of texts"},
      {head + "\"tableOfContents\": {\"entries\": [{\"checked\": \"yes\"}]}, \"fileName\": \"E\", "
              "\"sourceFolder\": \"/b/\"}",
       "its value \"tableOfContents.entries.checked\" is not true or false"},
      {head + "\"cover\": {\"quality\": 1.5}, \"fileName\": \"E\", \"sourceFolder\": \"/b/\"}",
       "its value \"cover.quality\" is not a whole number"},
      {head + "\"title\": \"E\"}", "names no file name or source folder"},
  };
  // Most cases break one thing and leave the rest valid, so the reason can only come from that.
  // The one with version 2 also lacks a file name, yet must be refused for its version, so the
  // version is checked first.
  for (const auto& c : cases) {
    try {
      KeptEbookFromJson(c.bytes, "Emma");
      ADD_FAILURE() << c.bytes << " was taken";
    } catch (const FileError& refused) {
      EXPECT_THAT(refused.what(), HasSubstr(c.reason));
      // Searching backwards from position 0 can match only at the start, so this is a test for a
      // prefix.
      EXPECT_EQ(std::string(refused.what()).rfind("The description of the ebook \"Emma\" cannot be used: ", 0), 0u);
    }
  }
}

TEST_F(KeptEbooks, DocumentsThatNoLongerExistAreListedWithAWarningNamingThem) {
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  KeptEbook ebook;
  ebook.description.title = "Emma";
  ebook.description.authorFirstName = "Jane";
  ebook.description.authorLastName = "Austen";
  ebook.description.fileName = kBookName;
  ebook.description.description = "A novel";
  ebook.description.coverage = "England";
  ebook.sourceFolder = world.source();
  ebook.documents = {"ch1.htm", "gone.htm", "chapters/lost.htm"};
  // The description is written directly, naming two documents that were never created, so no
  // publication is needed to reach this state.
  WriteKeptEbook(Kept(), ebook);
  ChooseKept(QString::fromStdString(kBookName));
  Next();
  EXPECT_EQ(form->CurrentPage(), "author");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const QString warning = dialogs.messages[0].text;
  // The missing documents are named in list order, each in quotes and on its own line, with a
  // carriage return and line feed between them.
  EXPECT_TRUE(warning.contains("\"gone.htm\"\r\n\"chapters/lost.htm\"")) << warning.toStdString();
  EXPECT_FALSE(warning.contains("\"ch1.htm\""));
  GoTo("add_documents");
  EXPECT_EQ(Texts(ui().lbAddDocs), QStringList({"ch1.htm", "gone.htm", "chapters/lost.htm"}));
}

TEST_F(KeptEbooks, TheListIsNewestFirstAndDeleteForgetsOnlyTheDescription) {
  for (const std::string name : {"Older", "Newer"}) {
    KeptEbook ebook;
    ebook.description.fileName = name;
    ebook.sourceFolder = world.source();
    WriteKeptEbook(Kept(name), ebook);
  }
  // Two files written in quick succession can get the same time, which would leave their order
  // open. Setting one back by an hour makes the order certain.
  fs::last_write_time(Kept("Older"), fs::last_write_time(Kept("Newer")) - std::chrono::hours(1));
  const std::string ebook = world.Write(world.library() + "Older.lit", "ITOLITLS");
  ChooseKept("Older");
  EXPECT_EQ(Texts(ui().lbSourceKept), QStringList({"Newer", "Older"}));
  ui().lbSourceKept->setFocus();
  // The answer to the confirmation is queued before the key is pressed. ChooseKept has made
  // "Older" the current row, which is the second one, so deleting the first row by mistake would
  // show.
  dialogs.answers.push_back(Answer::Yes);
  QTest::keyClick(ui().lbSourceKept, Qt::Key_Delete);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(Texts(ui().lbSourceKept), QStringList{"Newer"});
  EXPECT_FALSE(fs::exists(Kept("Older")));
  EXPECT_TRUE(fs::exists(Kept("Newer")));
  EXPECT_EQ(ReadFileBytes(ebook), "ITOLITLS") << "the ebook stays";
}

}  // namespace
}  // namespace lumevra::testing
