// The source, title-and-author, content and description pages.
#include <QListWidgetItem>

#include "platform/Dialogs.h"
#include "publish/EbookDescription.h"
#include "publish/ValueLists.h"
#include "ui_EbookWiz01.h"
#include "util/Text.h"
#include "wizard/ControlText.h"
#include "wizard/EbookWiz01.h"

using lumevra::platform::Dialogs;
using lumevra::platform::FileDialogRequest;
using lumevra::platform::MessageKind;

namespace {

QStringList ToQStringList(const std::vector<std::string>& items) {
  QStringList out;
  for (const auto& item : items) out << QString::fromStdString(item);
  return out;
}

const char* const kRefusedMessage =
    QT_TRANSLATE_NOOP("TForm1", "The following chacters are not allowed:\r\n\\ / : * ? \" < > |");

}  // namespace

void TForm1::WireDescriptionPages() {
  ui_->cbDocType->addItems(ToQStringList(lumevra::DocTypes()));
  ui_->cbDocType->setCurrentIndex(ui_->cbDocType->findText(QString::fromLatin1(lumevra::kInitialDocType)));
  ui_->cbLanguage->addItems(ToQStringList(lumevra::Languages()));
  ui_->cbLanguage->setCurrentIndex(ui_->cbLanguage->findText(QString::fromLatin1(lumevra::kInitialLanguage)));
  // Each scheme keeps the core's text as its data; only the first, a
  // sentence of the window's, is shown in the user's language.
  for (const std::string& scheme : lumevra::IdentifierSchemes()) {
    const QString text = QString::fromStdString(scheme);
    //: The first entry of the identifier list: the ebook has no identifier of its own, the wizard makes one.
    ui_->cbIdentifierScheme->addItem(scheme == lumevra::kNoIdentifierScheme ? tr("I don't have one.") : text, text);
  }
  ShowIdentifierScheme(std::string(lumevra::kNoIdentifierScheme));
  // A scheme of the user's own is taken as typed, keystroke by keystroke:
  // no completion from the list.
  ui_->cbIdentifierScheme->setCompleter(nullptr);
  for (const auto& subject : lumevra::Subjects()) {
    auto* item = new QListWidgetItem(QString::fromStdString(subject), ui_->lbSubjects);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }

  // Each radio button's handler runs when it becomes selected.
  Wire(ui_->rbSourceNew, &QRadioButton::toggled, [this] {
    if (ui_->rbSourceNew->isChecked()) rbSourceNewClick();
  });
  Wire(ui_->rbSourceOPF, &QRadioButton::toggled, [this] {
    if (ui_->rbSourceOPF->isChecked()) rbSourceOPFClick();
  });
  Wire(ui_->ebSourceOPF, &QLineEdit::textChanged, &TForm1::ebSourceOPFChange);
  Wire(ui_->btnSourceOPFBrowse, &QPushButton::clicked, &TForm1::btnSourceOPFBrowseClick);

  for (QLineEdit* edit : {ui_->ebTitle, ui_->ebAuthorFirstName, ui_->ebAuthorLastName})
    Wire(edit, &QLineEdit::textChanged, &TForm1::ebTitleChange);
  Wire(ui_->btnDefaultFN, &QPushButton::clicked, &TForm1::ebTitleChange);

  Wire(ui_->cbIdentifierScheme, &QComboBox::editTextChanged, &TForm1::cbIdentifierSchemeChange);
  Wire(ui_->ebDescription, &QLineEdit::textChanged, &TForm1::ebDescriptionChange);
  Wire(ui_->ebCoverage, &QLineEdit::textChanged, &TForm1::ebDescriptionChange);
}

void TForm1::rbSourceNewClick() {
  ui_->ebSourceOPF->setEnabled(false);
  ui_->btnSourceOPFBrowse->setEnabled(false);
  ShowWhatNextNeeds(ui_->tse0, QString());
}

void TForm1::rbSourceOPFClick() {
  ui_->ebSourceOPF->setEnabled(true);
  ui_->btnSourceOPFBrowse->setEnabled(true);
  ebSourceOPFChange();
}

void TForm1::ebSourceOPFChange() {
  ShowWhatNextNeeds(ui_->tse0, ui_->ebSourceOPF->text().isEmpty()
                                   ? tr("To go on, choose the OEB package file to publish.")
                                   : QString());
}

void TForm1::btnSourceOPFBrowseClick() {
  state_.openDialogFolder = state_.sourceFolder;
  FileDialogRequest request;
  request.folder = QString::fromStdString(state_.openDialogFolder);
  request.filter = tr("OEB Package files (*.opf)") + QStringLiteral("|*.opf");
  request.multiSelect = false;
  const QStringList chosen = Dialogs().ChooseFiles(this, request);
  if (chosen.isEmpty()) return;
  ui_->ebSourceOPF->setText(chosen.front());
  state_.sourceFolder = lumevra::FolderPart(chosen.front().toStdString());
}

void TForm1::ebTitleChange() {
  ui_->ebFN->setText(DefaultFileName());
  // The title also changes while an existing package is being published;
  // the Next button belongs to the title-and-author page only then.
  if (state_.page != WizardPage::kAuthor) return;
  ShowWhatNextNeeds(ui_->tse1, MissingForNext(NextRule::kTitleAndAuthorEntered));
}

bool TForm1::ebTitleKeyPress(QChar key, QWidget* field) {
  const char16_t code = key.unicode();
  if (code < 32 || code > 127) return false;
  // Characters that file names cannot hold are refused as they are typed.
  for (const char refused : lumevra::kFileNameRefusedCharacters) {
    if (code == static_cast<char16_t>(refused)) {
      // The notice leaves the keyboard with the field: what the user types
      // next still goes into it.
      Dialogs().ShowNotice(field ? field : ui_->ebFN, MessageKind::Information, tr(kRefusedMessage));
      return true;
    }
  }
  return false;
}

std::string TForm1::IdentifierScheme() const { return lumevra::CoreText(*ui_->cbIdentifierScheme); }

void TForm1::ShowIdentifierScheme(const std::string& scheme) {
  lumevra::ShowCoreText(*ui_->cbIdentifierScheme, scheme);
}

void TForm1::cbIdentifierSchemeChange() {
  const QString scheme = ui_->cbIdentifierScheme->currentText();
  const bool none = IdentifierScheme() == lumevra::kNoIdentifierScheme;
  ui_->ebIdentifierValue->setEnabled(!none);
  ui_->lblIdentifierValue->setEnabled(!none);
  // Alt+V reaches the value; an "&" the user typed in the scheme is shown
  // as it is, not taken for an access key.
  QString shownScheme = scheme;
  shownScheme.replace(QLatin1Char('&'), QStringLiteral("&&"));
  ui_->lblIdentifierValue->setText(none ? tr("Enter the identifier &value:")
                                        : tr("Enter the %1 &value:").arg(shownScheme));
}

void TForm1::ebDescriptionChange() {
  if (state_.page != WizardPage::kDescription) return;
  ShowWhatNextNeeds(ui_->tse3, MissingForNext(NextRule::kDescriptionAndCoverageEntered));
}
