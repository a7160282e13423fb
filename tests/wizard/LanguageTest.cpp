// The wizard in the user's language, on the real window: every page walked
// under a marking pseudo-translation (a text that does not go through the
// translation shows up unmarked), under each language the wizard has (no
// text left in English where its catalogue translates it, one access key
// per control on a page, every text fits its control at the smallest
// window), right to left, and an ebook that comes out the same in any.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "publish/CoverComposer.h"
#include "publish/EbookDescription.h"
#include "support/FolderContents.h"
#include "support/TestBook.h"
#include "ui/AboutBox01.h"
#include "util/Files.h"
#include "wizard/Language.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

// Every text of the wizard's own contexts comes back as "⟦text⟧".
class MarkingTranslator final : public QTranslator {
 public:
  static QString Marked(const QString& text) { return QStringLiteral("⟦") + text + QStringLiteral("⟧"); }
  static bool IsMarked(const QString& text) {
    return text.startsWith(QStringLiteral("⟦")) && text.endsWith(QStringLiteral("⟧"));
  }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    static const std::set<std::string> ours = {"TForm1", "TAboutBox", "Dialogs", "main", "KeptEbookFile", "Core"};
    if (!ours.count(context)) return {};
    return Marked(QString::fromUtf8(sourceText));
  }
};

// A text shown by a control, and which control shows it.
struct Shown {
  QString text;
  std::string where;
};

// The texts of what is visible in `window`: labels, buttons, group boxes,
// tool tips and names for assistive technology, and the entries of the
// lists whose entries are the window's own (not the core's value lists, not
// the user's documents).
std::vector<Shown> ShownTexts(QWidget* window, const std::set<QString>& ownLists) {
  std::vector<Shown> shown;
  const auto add = [&shown](const QString& text, QWidget* widget, const char* what) {
    if (!text.isEmpty()) shown.push_back({text, widget->objectName().toStdString() + " " + what});
  };
  std::vector<QWidget*> widgets = {window};
  for (QWidget* child : window->findChildren<QWidget*>()) widgets.push_back(child);
  for (QWidget* widget : widgets) {
    if (!widget->isVisible() || widget->objectName().startsWith(QStringLiteral("qt_"))) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text(), widget, "text");
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text(), widget, "text");
    if (auto* box = qobject_cast<QGroupBox*>(widget)) add(box->title(), widget, "title");
    add(widget->toolTip(), widget, "tool tip");
    add(widget->accessibleName(), widget, "accessible name");
    if (auto* list = qobject_cast<QListWidget*>(widget); list && ownLists.count(list->objectName()))
      for (int row = 0; row < list->count(); ++row) add(list->item(row)->text(), widget, "entry");
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && ownLists.count(combo->objectName()))
      for (int row = 0; row < combo->count(); ++row) add(combo->itemText(row), widget, "entry");
  }
  if (window->isWindow()) add(window->windowTitle(), window, "window title");
  return shown;
}

// The lists whose entries the window design gives.
const std::set<QString> kOwnLists = {QStringLiteral("clbPublishing"), QStringLiteral("cbOptimizeImage")};

// The access key of a control's text: the character after a single "&".
QChar AccessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;  // "&&" is an ampersand
  }
  return {};
}

// The text of a catalogue's element; lupdate writes a carriage return as
// <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml) {
  QString text;
  for (int depth = 1; depth > 0 && !xml.atEnd();) {
    xml.readNext();
    if (xml.isCharacters()) text += xml.text();
    if (xml.isStartElement()) {
      ++depth;
      if (xml.name() == QLatin1String("byte"))
        text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
    }
    if (xml.isEndElement()) --depth;
  }
  return text;
}

// The English texts a catalogue translates: each as a pattern that also
// matches it with its %1, %2... filled in.
std::vector<QRegularExpression> TranslatedSources(const QString& language) {
  QFile file(QStringLiteral(LUMEVRA_TRANSLATIONS_DIR "/lumevra_") + language + QStringLiteral(".ts"));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no catalogue for " << language.toStdString();
    return {};
  }
  std::vector<QRegularExpression> patterns;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("source")) {
      source = ElementText(xml);
    } else if (xml.name() == QLatin1String("translation")) {
      const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
      const QString translation = ElementText(xml);
      if (unfinished || translation.isEmpty() || translation == source) continue;
      QString pattern = QRegularExpression::escape(source);
      pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*"));
      patterns.emplace_back(QRegularExpression::anchoredPattern(pattern),
                            QRegularExpression::DotMatchesEverythingOption);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
  return patterns;
}

class LanguageWalk : public WizardTest {
 protected:
  // Walks every page of a new ebook, calling `check` on each with its name;
  // the window has its smallest size.
  void WalkEveryPage(const std::function<void(const std::string&)>& check) {
    Open();
    form->resize(form->minimumSize());
    QApplication::processEvents();
    check("intro");
    FillRequiredEntries();
    ui().lbAddDocs->addItem("chapter1.htm");
    for (const char* page :
         {"source", "author", "content", "description", "documents", "add_documents", "toc", "cover", "publish"}) {
      Next();
      ASSERT_EQ(form->CurrentPage(), page);
      check(page);
    }
    // The publishing page as a run shows it (a run itself would end at once).
    ui().PageControl2->setCurrentWidget(ui().tse8);
    ui().lblPageTitle->setText(tr("Publishing Ebook..."));
    check("publishing");
    // What the user left empty is said on the pages that need it.
    ShowPage("author");
    Type(ui().ebTitle, "");
    check("author, nothing entered");
    form->SetLastRun({.warnings = 2, .log = "publishing log.txt", .epubMade = true});
    for (const char* page : {"finished", "errors"}) {
      ShowPage(page);
      check(page);
    }
  }

  static QString tr(const char* text) { return QCoreApplication::translate("TForm1", text); }

  // With LUMEVRA_SCREENSHOTS set to a folder, a picture of the window.
  void Snap(const std::string& name) {
    const QString folder = qEnvironmentVariable("LUMEVRA_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    form->grab().save(folder + "/" + QString::fromStdString(name) + ".png");
  }

  // Where each control visible on the page stands in the window.
  std::map<std::string, QRect> Places() {
    std::map<std::string, QRect> places;
    for (QWidget* widget : form->findChildren<QWidget*>())
      if (widget->isVisible() && !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
        places[widget->objectName().toStdString()] = QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
    return places;
  }

  void ShowPage(const std::string& page) {
    form->ShowPage(page);
    QApplication::processEvents();
  }

  // No text of the page is one the catalogue translates.
  void ExpectNothingLeftInEnglish(const std::string& page, const std::vector<QRegularExpression>& translated) {
    for (const Shown& shown : ShownTexts(form.get(), kOwnLists))
      for (const QRegularExpression& source : translated)
        EXPECT_FALSE(source.match(shown.text).hasMatch())
            << page << ": " << shown.where << " is still English: " << shown.text.toStdString();
  }

  // What a translation gets wrong about its page: a failure, or while the
  // translations are being written, a note (see TranslationsComplete).
  std::function<void(const std::string&)> fault_ = [](const std::string& fault) { ADD_FAILURE() << fault; };

  // No two controls of the page (the buttons below it included) share an
  // access key.
  void ExpectOneControlPerAccessKey(const std::string& page) {
    std::map<QChar, std::string> keys;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;
      QString text;
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
      if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) text = label->text();
      const QChar key = AccessKey(text);
      if (key.isNull()) continue;
      const auto [taken, added] = keys.emplace(key, widget->objectName().toStdString());
      if (!added)
        fault_(page + ": " + taken->second + " and " + widget->objectName().toStdString() + " both take Alt+" +
               QString(key).toStdString());
    }
  }

  // Every label, button and check box shows its whole text.
  void ExpectEveryTextToFit(const std::string& page) {
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;
      const std::string name = page + ": " + widget->objectName().toStdString();
      if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                            : label->width() >= label->sizeHint().width();
        if (!fits) fault_(name + " is cut off: " + label->text().toStdString());
      }
      if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
        const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
        if (button->width() <= text + (qobject_cast<QPushButton*>(button) ? 6 : 18))
          fault_(name + " is cut off: " + button->text().toStdString());
      }
    }
  }
};

TEST_F(LanguageWalk, EveryTextOfEveryPageGoesThroughTheTranslation) {
  MarkingTranslator marking;
  QCoreApplication::installTranslator(&marking);
  WalkEveryPage([&](const std::string& page) {
    const std::vector<Shown> texts = ShownTexts(form.get(), kOwnLists);
    EXPECT_GT(texts.size(), 5u) << page;
    for (const Shown& shown : texts)
      EXPECT_TRUE(MarkingTranslator::IsMarked(shown.text))
          << page << ": " << shown.where << " is not translated: " << shown.text.toStdString();
  });
  // The boxes the window asks and the About box.
  ShowPage("author");
  dialogs.answers.push_back(platform::Answer::No);
  Click(ui().btnCancel);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_TRUE(MarkingTranslator::IsMarked(dialogs.messages.back().text)) << dialogs.messages.back().text.toStdString();
  TAboutBox about(form.get());
  about.Fill("Lumevra 1.0", "slogan", "notices", "https://example.org/");
  about.show();
  for (const Shown& shown : ShownTexts(&about, {}))
    EXPECT_TRUE(MarkingTranslator::IsMarked(shown.text))
        << "About box: " << shown.where << " is not translated: " << shown.text.toStdString();
}

class EachLanguage : public LanguageWalk, public ::testing::WithParamInterface<const char*> {};

// Whether the translations are done: then a cut-off text or a shared access
// key in any language fails the walk. Until then such faults of a
// translation are noted in the test's output and fail only English. The
// build option LUMEVRA_TRANSLATIONS_COMPLETE switches it on for good,
// LUMEVRA_TRANSLATIONS_COMPLETE=1 in the environment for one run.
bool TranslationsComplete() {
  return LUMEVRA_TRANSLATIONS_COMPLETE || qEnvironmentVariableIntValue("LUMEVRA_TRANSLATIONS_COMPLETE") == 1;
}

TEST_P(EachLanguage, EveryPageSpeaksItWithUniqueAccessKeysAndTextsThatFit) {
  const QString language = QString::fromLatin1(GetParam());
  InterfaceTranslations translations(language == QLatin1String("en") ? QString() : language);
  if (language != QLatin1String("en")) {
    ASSERT_TRUE(translations.HasWizard()) << "the catalogue is embedded in the program";
    EXPECT_TRUE(translations.HasQt()) << "Qt's own translation (qt6-translations-l10n)";
  }
  translations.Install();
  if (language != QLatin1String("en") && !TranslationsComplete())
    fault_ = [&language](const std::string& fault) {
      std::cout << "[   NOTE   ] " << language.toStdString() << ": " << fault << std::endl;
    };
  const std::vector<QRegularExpression> translated =
      language == QLatin1String("en") ? std::vector<QRegularExpression>{} : TranslatedSources(language);
  WalkEveryPage([&](const std::string& page) {
    ExpectNothingLeftInEnglish(page, translated);
    ExpectOneControlPerAccessKey(page);
    ExpectEveryTextToFit(page);
    Snap(GetParam() + ("-" + page));
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage, ::testing::Values("en", "de", "es", "fr", "ja"));

std::string Describe(const QRect& place) {
  return QString::asprintf("%dx%d at %d,%d", place.width(), place.height(), place.x(), place.y()).toStdString();
}

// Puts the application right to left for its lifetime.
struct RightToLeft {
  RightToLeft() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
  ~RightToLeft() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

TEST_F(LanguageWalk, RightToLeftEveryPageIsTheMirrorOfLeftToRightAndLeadsTheSameWay) {
  std::map<std::string, std::map<std::string, QRect>> leftToRight;
  WalkEveryPage([&](const std::string& page) { leftToRight[page] = Places(); });
  const RightToLeft rightToLeft;
  std::vector<std::string> walked;
  WalkEveryPage([&](const std::string& page) {
    walked.push_back(page);
    Snap("rtl-" + page);
    const int width = form->width();
    const std::map<std::string, QRect> places = Places();
    for (const auto& [name, place] : leftToRight[page]) {
      const auto found = places.find(name);
      ASSERT_NE(found, places.end()) << page << ": " << name << " is not shown right to left";
      const QRect mirrored(width - place.right() - 1, place.top(), place.width(), place.height());
      EXPECT_EQ(Describe(found->second), Describe(mirrored))
          << page << ": " << name << " (left to right " << Describe(place) << ")";
    }
  });
  std::vector<std::string> expected;
  for (const auto& [page, places] : leftToRight) expected.push_back(page);
  std::sort(walked.begin(), walked.end());
  EXPECT_EQ(walked, expected) << "Next and Back lead to the same pages";
  // Back leads back, whichever side it stands on.
  ShowPage("cover");
  Back();
  EXPECT_EQ(form->CurrentPage(), "toc");
}

TEST_F(LanguageWalk, TheCoverQualityListSpeaksTheLanguageAndKeepsTheCoresChoice) {
  MarkingTranslator marking;
  QCoreApplication::installTranslator(&marking);
  Open();
  QComboBox& list = *ui().cbOptimizeImage;
  EXPECT_EQ(list.itemText(1), MarkingTranslator::Marked("smallest size"));
  list.setCurrentIndex(1);
  EXPECT_EQ(form->CoverQuality(), kSmallestSizeCover);
  EXPECT_EQ(form->QualityChoice(), kSmallestSizeChoice) << "kept in the core's words";
  form->ShowQualityChoice(kHighestQualityChoice);
  EXPECT_EQ(list.currentIndex(), 0);
  EXPECT_EQ(form->CoverQuality(), kHighestQualityCover);
}

// "I don't have one." is a sentence of the window, shown in the user's
// language; what it means, and what the ebook and its kept description get,
// stays the core's.
TEST_F(LanguageWalk, TheFirstIdentifierEntrySpeaksTheLanguageAndKeepsItsMeaning) {
  MarkingTranslator marking;
  QCoreApplication::installTranslator(&marking);
  Open();
  FillRequiredEntries();
  GoTo("content");
  QComboBox& list = *ui().cbIdentifierScheme;
  EXPECT_EQ(list.currentText(), MarkingTranslator::Marked("I don't have one."));
  EXPECT_EQ(form->IdentifierScheme(), kNoIdentifierScheme);
  EXPECT_FALSE(ui().ebIdentifierValue->isEnabled());
  EXPECT_EQ(list.itemText(1), "ISBN") << "a scheme written into the ebook stays as it is";

  list.setCurrentIndex(1);
  EXPECT_EQ(form->IdentifierScheme(), "ISBN");
  EXPECT_TRUE(ui().ebIdentifierValue->isEnabled());
  Type(list.lineEdit(), "Own scheme");
  EXPECT_EQ(form->IdentifierScheme(), "Own scheme");
  // A kept description in the core's words comes back as the first entry.
  form->ShowIdentifierScheme(std::string(kNoIdentifierScheme));
  EXPECT_EQ(list.currentIndex(), 0);
  EXPECT_FALSE(ui().ebIdentifierValue->isEnabled());
  EXPECT_EQ(ui().lblIdentifierValue->text(), MarkingTranslator::Marked("Enter the identifier &value:"));
}

// One publication of the test book by the real compiler, in a world of its
// own, with the window in one language.
class OnePublication : public WizardTest {
 public:
  void TestBody() override {}

  // The files of the finished ebook and of the saved sources, by name.
  std::map<std::string, std::string> Publish() {
    WriteSmallBook(world, world.source());
    InstallRealCompiler(world);
    WalkNewEbookToPublish(world.source(), {"ch1.htm", "ch2.txt"});
    // An identifier of its own: a new ebook without one is given a random one.
    ui().cbIdentifierScheme->setCurrentIndex(1);
    ui().ebIdentifierValue->setText("9780141439587");
    Next();
    EXPECT_EQ(form->CurrentPage(), "finished");
    std::map<std::string, std::string> files;
    for (const std::string& name : {kBookName + ".lit", kBookName + ".epub"})
      files[name] = ReadFileBytes(world.library() + name);
    const std::string sources = world.documents() + kBookName + "/";
    for (const std::string& name : {kBookName + ".opf", std::string("toc.htm")})
      files[name] = ReadFileBytes(sources + name);
    form.reset();
    return files;
  }
};

TEST(LanguageOfTheEbook, TheSameBookComesOutTheSameWhateverTheWindowSpeaks) {
  // The same time in both editions, as reproducible builds set it.
  const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
  qputenv("SOURCE_DATE_EPOCH", "1700000000");
  const std::map<std::string, std::string> english = OnePublication().Publish();
  std::map<std::string, std::string> inGerman, marked;
  {
    InterfaceTranslations german(QStringLiteral("de"));
    german.Install();
    inGerman = OnePublication().Publish();
  }
  {
    // Every text of the window marked: none may reach the book.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    marked = OnePublication().Publish();
  }
  for (const auto& [name, bytes] : english) {
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(inGerman.at(name) == bytes) << name << " differs in German";
    EXPECT_TRUE(marked.at(name) == bytes) << name << " takes a text of the window";
  }
  if (epoch.isNull())
    qunsetenv("SOURCE_DATE_EPOCH");
  else
    qputenv("SOURCE_DATE_EPOCH", epoch);
}

}  // namespace
}  // namespace lumevra::testing
