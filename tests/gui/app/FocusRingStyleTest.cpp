/*
 * Draws one control twice, first while a neighbouring button holds the focus and then after the
 * control has taken it, and expects the two pictures to match pixel for pixel. Each case brings a
 * factory for its control, and the layout hands the new widget to the dialog, which deletes it.
 * The dialog has to be active before the first picture, since a widget gets the focus only in an
 * active window.
 */
#include "gui/app/FocusRingStyle.h"
#include "CaseName.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct StyleCase
{
    const char *name;
    std::function<QWidget *(QWidget &dialog)> make;
};

void PrintTo(const StyleCase &styleCase, std::ostream *out)
{
    *out << styleCase.name;
}

class FocusRingStyleTest : public ::testing::TestWithParam<StyleCase>
{
};

QImage painted(QWidget &control)
{
    QImage image(control.size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, which could differ between two pictures wherever
    // the control paints nothing.
    image.fill(Qt::white);
    control.render(&image);
    return image;
}

} // namespace

// Over Fusion, which marks the focus with outlines in the highlight's tone and focus frames, a
// control that takes the focus from the Tab key looks as it does without it: the window's focus
// ring is the one mark.
TEST_P(FocusRingStyleTest, AFocusedControlLooksAsWithoutTheFocus)
{
    // Declared ahead of the dialog so that it outlives the widgets: setStyle() takes no ownership.
    FocusRingStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *before = new QPushButton(QStringLiteral("First"));
    layout->addWidget(before);
    QWidget *control = GetParam().make(dialog);
    layout->addWidget(control);
    // A style set on a widget does not pass to its children.
    for (QWidget *widget : {static_cast<QWidget *>(&dialog), static_cast<QWidget *>(before), control})
        widget->setStyle(&style);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    before->setFocus();
    const QImage off = painted(*control);
    // Style options carry this window attribute as State_KeyboardFocusChange, without which Fusion
    // leaves out its focus frame.
    dialog.setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
    EXPECT_TRUE(painted(*control) == off);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FocusRingStyleTest,
                         ::testing::Values(StyleCase{"AutoDefaultButton",
                                                     [](QWidget &) {
                                                         // A button in a QDialog is auto-default: taking the
                                                         // focus also makes it the default button, which
                                                         // Fusion draws in another tone.
                                                         return new QPushButton(QStringLiteral("People"));
                                                     }},
                                           StyleCase{"LineEdit",
                                                     [](QWidget &) {
                                                         // Read-only: no caret.
                                                         auto *edit = new QLineEdit;
                                                         edit->setReadOnly(true);
                                                         return edit;
                                                     }}),
                         CaseName());
