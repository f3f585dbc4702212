#pragma once

#include <QString>

class QLabel;
class QMenu;

// Names for screen readers where a control's caption gives none. Buttons and labels are read by
// their captions and text boxes, sliders, lists and spin buttons by the accessible name of what
// they hold; these cover the rest.
namespace AccessibleNames {

// A label is read by its caption; while the caption is empty (a value not shown yet, a bar, a
// picture) it is read by this name instead.
void setEmptyCaptionName(QLabel *label, const QString &name);

// A menu is read by its title, without the access key's "&".
void nameAfterTitle(QMenu *menu);

// The name of a section shown as a title: without "&", and without trailing blanks.
QString titleName(const QString &caption);

} // namespace AccessibleNames
