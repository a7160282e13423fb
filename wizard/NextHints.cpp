// Where Next is disabled, a line at the bottom of the page says what is
// missing, so that a greyed-out Next never leaves the user guessing.
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QStringList>

#include "ui_EbookWiz01.h"
#include "wizard/EbookWiz01.h"

namespace {

constexpr const char* kHintName = "lblNextHint";
// The pages' fields stand this far in from the sheet's left and right edges.
constexpr int kHintMargin = 20;

QString Translated(const char* text) { return QCoreApplication::translate("TForm1", text); }

// "a", "a and b", "a, b and c".
QString JoinedWithAnd(const QStringList& parts) {
  if (parts.size() < 2) return parts.join(QString());
  //: Joins the things still missing but the last two: "the title, the file name and the author's last name".
  const QString comma = Translated(QT_TRANSLATE_NOOP("TForm1", ", "));
  //: Joins the last two of the things still missing: "the title, the file name and the author's last name".
  const QString last = Translated(QT_TRANSLATE_NOOP("TForm1", " and "));
  return parts.mid(0, parts.size() - 1).join(comma) + last + parts.back();
}

QString FillIn(const QStringList& missing) {
  return missing.isEmpty()
             ? QString()
             : Translated(QT_TRANSLATE_NOOP("TForm1", "To go on, fill in %1.")).arg(JoinedWithAnd(missing));
}

}  // namespace

QString TForm1::MissingForNext(NextRule rule) const {
  QStringList missing;
  switch (rule) {
    case NextRule::kTitleAndAuthorEntered:
      if (ui_->ebTitle->text().isEmpty()) missing << tr("the title");
      if (ui_->ebAuthorFirstName->text().isEmpty()) missing << tr("the author's first name");
      if (ui_->ebAuthorLastName->text().isEmpty()) missing << tr("the author's last name");
      if (ui_->ebFN->text().isEmpty()) missing << tr("the file name");
      return FillIn(missing);
    case NextRule::kDescriptionAndCoverageEntered:
      if (ui_->ebDescription->text().isEmpty()) missing << tr("a short description");
      if (ui_->ebCoverage->text().isEmpty()) missing << tr("the time and/or place this ebook addresses");
      return FillIn(missing);
    case NextRule::kDocumentsListed:
      return DocumentsListed() ? QString() : tr("To go on, add at least one document.");
    default:
      return {};
  }
}

void TForm1::ShowWhatNextNeeds(QWidget* sheet, const QString& missing) {
  ui_->btnNext->setEnabled(missing.isEmpty());
  if (!sheet) return;
  auto* hint = sheet->findChild<QLabel*>(QString::fromLatin1(kHintName), Qt::FindDirectChildrenOnly);
  if (!hint && missing.isEmpty()) return;
  if (!hint) {
    hint = new QLabel(sheet);
    hint->setObjectName(QString::fromLatin1(kHintName));
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);
    // Under the fields, in from the page's edges as they are; the lists
    // above give up the room it takes.
    hint->setContentsMargins(kHintMargin, 0, kHintMargin, 0);
    if (sheet->layout()) sheet->layout()->addWidget(hint);
  }
  hint->setText(missing);
  hint->setVisible(!missing.isEmpty());
}
