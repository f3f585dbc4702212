#include "gui/widgets/WindowColours.h"

#include "core/colours/Palette.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/widgets/WindowGround.h"
#include "gui/widgets/WindowScaler.h"

#include <QLabel>

#include <array>

namespace {

void paint(QWidget *widget, QPalette::ColorRole backRole, const QColor &back, QPalette::ColorRole textRole,
           const QColor &text)
{
    QPalette colours = widget->palette();
    colours.setColor(backRole, back);
    colours.setColor(textRole, text);
    widget->setPalette(colours);
}

struct BoxColours
{
    QColor back;
    QColor text;
};

// Sections 2 to 6 as designed.
const std::array<BoxColours, 5> designColours = {{
    {QColor(0, 255, 0), Qt::black},
    {QColor(255, 0, 0), Qt::white},
    {QColor(255, 255, 0), Qt::black},
    {QColor(0, 255, 255), Qt::black},
    {QColor(192, 192, 192), Qt::black},
}};

} // namespace

QColor WindowColours::colour(int number)
{
    const Palette::Rgb rgb = Palette::rgb(number);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void WindowColours::apply(QWidget &window, WindowGround &ground, QLabel &title, int colourNumber)
{
    const QColor back = colour(colourNumber);
    const QColor text = colour(Palette::textColourOn(colourNumber));
    // The labels stand on the coloured ground and do not fill their own: an empty one (m_sectionNameLabel in
    // the main view) then paints nothing over its neighbours, and one that overlaps a box's
    // border by a pixel leaves the border alone.
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // A window kept under this one (its input box, the item-list editor) keeps its own colours.
        if (label->window() != &window || WindowScaler::tag(label) == QStringLiteral("donotcolor"))
            continue;
        label->setAutoFillBackground(false);
        paint(label, QPalette::Window, back, QPalette::WindowText, text);
    }
    // The window's own palette would spread to the menu bar, and through it to the frames,
    // buttons, text boxes and scroll bars: only the ground under the controls takes the colour.
    ground.setColour(back);
    if (Palette::validColour(colourNumber) == Palette::white)
        paint(&title, QPalette::Window, back, QPalette::WindowText, QColor(0, 0, 128));
    window.update();
}

void WindowColours::colourTextBox(LimitedTextBox *box, int section, bool coloured)
{
    // The Idea box is always white.
    if (section < 2)
        return;
    const BoxColours &design = designColours[section - 2];
    paint(box, QPalette::Base, coloured ? design.back : QColor(Qt::white), QPalette::Text,
          coloured ? design.text : QColor(Qt::black));
}
