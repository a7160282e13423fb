// Next, Back and the state each page brings the window into.
#include <filesystem>
#include "wizard/WizardFixture.h"

namespace lumevra::testing {
namespace {

using platform::Answer;

class PageMachine : public WizardTest {
 protected:
  // Starts each test on the intro page with the entries and one document already in place, so Next
  // is not held back by a missing value. Tests of a page's rule take away what that rule needs.
  void SetUp() override {
    Open();
    FillRequiredEntries();
    ui().lbAddDocs->addItem("chapter1.htm");
  }

  // Follows a route of pages by pressing Next or Back ('>' or '<').
  void Walk(const std::vector<std::pair<char, std::string>>& route) {
    // A route leaves out the page it starts from: each pair is a button and the page it must lead
    // to. The ASSERT below ends only Walk, so the calling test carries on after a wrong page.
    for (const auto& [button, expected] : route) {
      if (button == '>')
        Next();
      else
        Back();
      ASSERT_EQ(form->CurrentPage(), expected) << "after " << button;
    }
  }
};

TEST_F(PageMachine, NewEbookWithATableOfContentsVisitsEveryPage) {
  Walk({{'>', "source"},
        {'>', "author"},
        {'>', "content"},
        {'>', "description"},
        {'>', "documents"},
        {'>', "add_documents"},
        {'>', "toc"},
        {'>', "cover"},
        {'>', "publish"},
        {'<', "cover"},
        {'<', "toc"},
        {'<', "add_documents"},
        {'<', "documents"},
        {'<', "description"},
        {'<', "content"},
        {'<', "author"},
        {'<', "source"},
        {'<', "intro"}});
}

TEST_F(PageMachine, WithoutATableOfContentsTheTocPageIsSkippedBothWays) {
  // Unchecked before the walk, so add_documents and cover become direct neighbours in both
  // directions.
  ui().cbAddDocsCreateTOC->setChecked(false);
  GoTo("add_documents");
  Walk({{'>', "cover"}, {'<', "add_documents"}});
}

TEST_F(PageMachine, BackConditionsAreReadAtTheMomentOfTheClick) {
  GoTo("cover");  // came through "toc"
  // The way here went through toc, yet Back must now skip it: the target comes from the check box
  // as it stands, not from a history of visited pages.
  ui().cbAddDocsCreateTOC->setChecked(false);
  Walk({{'<', "add_documents"}});
  ui().cbAddDocsCreateTOC->setChecked(true);
  Walk({{'>', "toc"}, {'>', "cover"}, {'>', "publish"}});
  // With an existing package chosen, Back from publish jumps to source instead of cover. Choosing
  // a new ebook there makes Next lead to author again.
  ui().rbSourceOPF->setChecked(true);
  Walk({{'<', "source"}});
  ui().rbSourceNew->setChecked(true);
  Walk({{'>', "author"}});
}

TEST_F(PageMachine, AnExistingPackageGoesFromSourceStraightToPublish) {
  Walk({{'>', "source"}});
  Click(ui().rbSourceOPF);
  EXPECT_FALSE(ui().btnNext->isEnabled()) << "no package path yet";
  // Leaving and returning shows the source page afresh, which enables Next again although still no
  // path was entered.
  Walk({{'<', "intro"}, {'>', "source"}});
  EXPECT_TRUE(ui().btnNext->isEnabled()) << "showing the source page always enables Next";
  Walk({{'>', "publish"}, {'<', "source"}});
}

TEST_F(PageMachine, RuleAOverwritesTheFileNameAndNeedsAllFourEntries) {
  GoTo("author");
  EXPECT_EQ(ui().ebFN->text(), "Jane Austen - Emma");
  EXPECT_TRUE(ui().btnNext->isEnabled());
  // The default name is written when the author page is shown, so the page has to be left and
  // re-entered to see the custom name replaced.
  Next();
  ui().ebFN->setText("My own name");
  Back();
  EXPECT_EQ(ui().ebFN->text(), "Jane Austen - Emma") << "Back to author restores the default file name";

  Back();
  ui().ebAuthorFirstName->clear();
  Next();
  EXPECT_FALSE(ui().btnNext->isEnabled()) << "an empty first name";
  // The name is joined as first name, blank, last name, " - " and title, so an empty first name
  // leaves the leading blank.
  EXPECT_EQ(ui().ebFN->text(), " Austen - Emma");
}

TEST_F(PageMachine, RuleBNeedsDescriptionAndCoverage) {
  ui().ebCoverage->clear();
  GoTo("description");
  EXPECT_FALSE(ui().btnNext->isEnabled());
  Back();
  // Coverage is compared with empty without trimming. It is changed on the page before, so that
  // Next shows description again and re-evaluates its button.
  ui().ebCoverage->setText(" ");
  Next();
  EXPECT_TRUE(ui().btnNext->isEnabled()) << "a single blank counts";
}

TEST_F(PageMachine, RuleCNeedsADocumentWhileTheDocumentsPageAlwaysAllowsNext) {
  // Removes the document added in SetUp, leaving the list empty.
  ui().lbAddDocs->clear();
  GoTo("documents");
  EXPECT_TRUE(ui().btnNext->isEnabled());
  EXPECT_TRUE(ui().lblDocumentsAbout->text().startsWith("Add documents, chapters, and other sectional pages"));
  EXPECT_TRUE(ui().lblDocumentsAbout->text().contains("will be read.\r\n\r\nOnly add documents"));
  EXPECT_TRUE(ui().lblDocumentsAbout->text().endsWith("included in the ebook. "));
  Next();
  EXPECT_EQ(form->CurrentPage(), "add_documents");
  EXPECT_FALSE(ui().btnNext->isEnabled());
}

// Without cover files, the standard cover shows the title cover and the
// Pocket PC cover the placeholder, every time the page is shown.
TEST_F(PageMachine, TheCoverPageResetsItsPreviewsEveryTime) {
  GoTo("cover");
  // A plain red picture in both previews stands out if showing the page again fails to replace it.
  QPixmap chosen(75, 100);
  chosen.fill(Qt::red);
  ui().ImageStandardCoverImage->setPixmap(chosen);
  ui().ImagePocketPCCoverImage->setPixmap(chosen);
  Next();
  Back();
  const QImage placeholder = ui().ImageDefaultCover->pixmap().toImage();
  const QImage standard = ui().ImageStandardCoverImage->pixmap().toImage();
  // QImage equality also compares the pixel format, which may change on the way through a pixmap,
  // hence the conversion before comparing.
  EXPECT_EQ(standard, form->TitleCoverPicture().convertToFormat(standard.format()));
  EXPECT_EQ(ui().ImagePocketPCCoverImage->pixmap().toImage(), placeholder);
}

TEST_F(PageMachine, FinishedAndErrorsPages) {
  ui().cbPublishSaveSources->setChecked(false);
  form->ShowPage("errors");
  EXPECT_EQ(ui().lblPageTitle->text(), "Publication Aborted");
  EXPECT_EQ(ui().btnNext->text(), "&Finish");
  EXPECT_TRUE(ui().btnNext->isEnabled());
  EXPECT_FALSE(ui().btnBack->isEnabled());
  EXPECT_FALSE(ui().btnCancel->isEnabled());
  EXPECT_FALSE(ui().lblFailedViewMySources->isVisibleTo(form.get()));
  EXPECT_TRUE(ui().lblFaileViewErrorLog->isVisibleTo(form.get()));

  // The saved sources are offered only when they are there.
  ui().cbPublishSaveSources->setChecked(true);
  form->ShowPage("finished");
  EXPECT_FALSE(ui().lblFinishedViewMySources->isVisibleTo(form.get()));
  // The link depends on a folder named after the file name entry, looked up when the page is
  // shown; hence the page is shown again once the folder exists.
  std::filesystem::create_directories(form->DocumentsFolder() + ui().ebFN->text().toStdString());
  form->ShowCurrentPage();
  EXPECT_EQ(ui().lblPageTitle->text(), "Publication Completed");
  EXPECT_TRUE(ui().lblFinishedViewMySources->isVisibleTo(form.get()));
  EXPECT_EQ(ui().lblFinishedReadEbook->text(), "Read \"Emma\"");

  Next();  // Finish closes without a question
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PageMachine, TheIntroPageHasBackDisabled) {
  // Goes away and back first, so that the state checked is the one set on returning to intro, not
  // the one the window opened with.
  Walk({{'>', "source"}, {'<', "intro"}});
  EXPECT_EQ(ui().PageControl1->currentWidget(), ui().Intro);
  EXPECT_FALSE(ui().btnBack->isEnabled());
  EXPECT_TRUE(ui().btnNext->isEnabled());
  Back();  // disabled: nothing happens
  EXPECT_EQ(form->CurrentPage(), "intro");
}

}  // namespace
}  // namespace lumevra::testing
