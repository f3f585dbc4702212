#pragma once

#include <QAccessible>
#include <QString>
#include <QVariant>

class QAction;
class QLabel;
class QListWidgetItem;
class QMenu;
class QWidget;

// How screen readers read the controls that Qt alone would read wrongly or not at all. Labels
// are read by the text they show: blanks collapsed, without an access key's "&", and an empty
// label has no name. Every change a reader would miss is announced.
namespace AccessibleNames {

// Has every control read as below. Qt asks the factories installed last first, so this is done
// once the application has installed its own, as the first control is made.
void install();

// A caption as it reads: without the "&" of an access key ("&&" shows one) when `accessKeys`,
// and with every run of blanks or line breaks one blank.
QString shownText(const QString &caption, bool accessKeys = true);

// A label that shows something other than text (a picture, a bar) is read by this name.
void setPictureName(QLabel *label, const QString &name);
QString pictureName(const QLabel *label);

// A bar is read with the value it draws, 0 to 100.
void setBarValue(QLabel *bar, double value);
QVariant barValue(const QLabel *bar);

// Rules, lines and coloured bars that only decorate: separators without a name. Like setRole,
// before anything asks for the control's reading (its name is set, say): Qt keeps the first.
void markDecoration(QWidget *widget);
bool isDecoration(const QWidget *widget);

// A control that Qt reads as a mere filler or frame, read in its own role instead.
void setRole(QWidget *widget, QAccessible::Role role);

// A box named by the label that stands before it, as that label reads.
void nameAfterLabel(QWidget *box, const QLabel *label);

// A list entry that shows a caption "&" and all, read by its caption and described by its key.
void nameAsCaption(QListWidgetItem *entry);

// A menu item whose caption changes as the program runs: Qt does not tell readers, so each new
// caption is announced.
void announceCaptionChanges(QAction *item);

// A window whose caption changes as it stays open: Qt does not tell readers, so each new caption
// is announced.
void announceTitleChanges(QWidget *window);

// A menu is read by its title, without the access key's "&".
void nameAfterTitle(QMenu *menu);

// The name of a section shown as a title: without "&", and without trailing blanks.
QString titleName(const QString &caption);

} // namespace AccessibleNames
