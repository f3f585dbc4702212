#pragma once

// The rule that stretches a window designed for a 640 x 480 screen onto the real one.
struct DesignRect
{
    double left = 0, top = 0, width = 0, height = 0;
};

enum class ScaledKind {
    Window,
    Line,     // left/top/width/height hold x1, y1, x2, y2
    ComboBox, // keeps its height
    Control,
};

class WindowScaling
{
public:
    WindowScaling(double screenWidthPixels, int screenHeightPixels);

    bool scalesVertically() const { return m_vertical > 1.0; }
    bool scalesHorizontally() const { return m_horizontal > 1.0; }
    bool scalesFonts() const { return scalesVertically() && scalesHorizontally(); }

    // ignoreSize: the control is tagged "ignore" and keeps its width and height.
    DesignRect scale(const DesignRect &rect, ScaledKind kind, bool ignoreSize = false) const;
    // fontScalable: list box, combo box, check box, button, label, text box, or the window itself.
    double scaleFont(double pointSize, bool fontScalable) const;

private:
    double m_vertical = 1.0;
    double m_horizontal = 1.0;
};
