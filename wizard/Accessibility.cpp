// What the window tells assistive technology beyond its design: controls
// that would otherwise share a name on their page or be named by their
// value, the check marks of the two check lists, and the colour swatch.
#include "ui/AccessibleControls.h"
#include "ui_EbookWiz01.h"
#include "wizard/EbookWiz01.h"

void TForm1::NameControlsForAssistiveTechnology() {
  using lumevra::ui::NameByQuestion;
  NameByQuestion(ui_->cbDocType, tr("Content type"));
  NameByQuestion(ui_->cbLanguage, tr("Primary language"));
  NameByQuestion(ui_->cbIdentifierScheme, tr("Identifier"));
  NameByQuestion(ui_->cbOptimizeImage, ui_->cbOptimizeImage->accessibleName());

  // Each pair keeps the words the buttons show, first.
  ui_->ImageStandardCoverImage->setAccessibleName(tr("Browse... standard cover"));
  ui_->ImagePocketPCCoverImage->setAccessibleName(tr("Browse... Pocket PC cover"));
  ui_->hbStandardCoverImageUseDefault->setAccessibleName(tr("Default standard cover"));
  ui_->hbPocketPCCoverImageUseDefault->setAccessibleName(tr("Default Pocket PC cover"));
  ui_->ImageTovi->setAccessibleName(tr("About Lumevra"));

  lumevra::ui::ExposeItemsAsCheckBoxes(ui_->lbSubjects);
  lumevra::ui::ExposeItemsAsCheckBoxes(ui_->lbTOC);
  lumevra::ui::ExposeAsButton(ui_->CoverBkgColor, tr("Background colour"));
}
