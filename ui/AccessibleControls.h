// What assistive technology is told about controls whose standard
// accessibility falls short here:
//  - a combo box is named by the question it answers (Qt names one by its
//    current text on Linux, so a screen reader reads "Manuscript.Novel");
//  - the check marks of a list's items are check boxes, with their checked
//    state, that toggle with Space and through their action;
//  - a swatch (TShape) that opens a dialog is a push button.
#pragma once

#include <QString>

class QComboBox;
class QListWidget;
class TShape;

namespace lumevra::ui {

// Names `combo` by `question` for assistive technology; its value stays its
// current text.
void NameByQuestion(QComboBox* combo, const QString& question);

// Shows the items of `list` as check boxes and lets Space toggle the
// current item's check mark.
void ExposeItemsAsCheckBoxes(QListWidget* list);

// Names a swatch that can be clicked and shows it as a push button.
void ExposeAsButton(TShape* swatch, const QString& name);

}  // namespace lumevra::ui
