// The links of the intro, finished and errors pages, through the recording
// desktop.
#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

class FinishLinks : public WizardTest {
 protected:
  void SetUp() override {
    // With a reader present the read link opens the ebook. The test without the fixture leaves
    // this at its default and expects that link to open nothing.
    desktop.readerInstalled = true;
    Open();
    // The expected targets are built from this name: "My Book.lit", the folder "My Book" and
    // "error log - My Book.txt".
    ui().ebFN->setText("My Book");
  }
  QUrl Local(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }
};

TEST_F(FinishLinks, EachLinkOpensItsTarget) {
  form->ShowPage("finished");
  Click(ui().lblFinishedReadEbook);
  Click(ui().lblFinishedViewMyLibrary);
  Click(ui().lblFinishedViewMySources);
  Click(ui().lblGetLicense1);
  Click(ui().lblGetLicense2);
  form->ShowPage("errors");
  Click(ui().lblFaileViewErrorLog);
  Click(ui().lblFailedViewMySources);
  const std::vector<QUrl> expected = {
      Local(world.library() + "My Book.lit"),
      Local(world.library()),
      Local(world.documents() + "My Book"),
      QUrl("https://www.microsoft.com/reader/licensing"),
      QUrl("https://www.microsoft.com/reader/licensing"),
      Local(world.documents() + "error log - My Book.txt"),
      Local(world.documents() + "My Book"),
  };
  EXPECT_EQ(desktop.opened, expected);
}

// A reader that cannot run here (calibre's viewer as root) ends at once: the
// link would look dead, so the wizard says why.
TEST_F(FinishLinks, AReaderThatEndsAtOnceWithAnErrorIsReported) {
  desktop.readerFailure = "E-book viewer ended at once with an error: Running as root without --no-sandbox";
  form->ShowPage("finished");
  Click(ui().lblFinishedReadEbook);
  EXPECT_EQ(dialogs.texts(), QStringList({QString::fromStdString(desktop.readerFailure)}));
}

// The finished and errors pages start at Finish: Enter finishes, and a link
// opens only when the user goes to it.
TEST_F(FinishLinks, EnterOnTheFinishedAndErrorsPagesIsFinishNotALink) {
  QApplication::setActiveWindow(form.get());
  for (const char* page : {"errors", "finished"}) {
    form->ShowPage(page);
    ASSERT_EQ(form->focusWidget(), ui().btnNext) << page;
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(desktop.opened.empty()) << page;
  }
  EXPECT_FALSE(form->isVisible()) << "Finish closed the window";
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(FinishLinksWithoutReader, ReadDoesNothingAndTheLibraryStillOpens) {
  TestFolders world;
  ScriptedDialogs dialogs;
  RecordingDesktop desktop;
  TForm1 form(WizardOptions{world.app()});
  form.show();
  auto& ui = form.controls();
  form.ShowPage("finished");
  QTest::mouseClick(ui.lblFinishedReadEbook, Qt::LeftButton);
  EXPECT_TRUE(desktop.opened.empty());
  QTest::mouseClick(ui.lblFinishedViewMyLibrary, Qt::LeftButton);
  form.ShowPage("intro");
  QTest::mouseClick(ui.lblDownloadReaderURL, Qt::LeftButton);
  const std::vector<QUrl> expected = {QUrl::fromLocalFile(QString::fromStdString(world.library())),
                                      QUrl("https://www.microsoft.com/reader")};
  EXPECT_EQ(desktop.opened, expected);
}

}  // namespace
}  // namespace lumevra::testing
