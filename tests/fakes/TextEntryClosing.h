#pragma once

#include "fakes/Controls.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QTest>
#include <QWidget>

// The ways a user closes a window with one line box (Text1): Return in the box, which presses
// Ok, the Exit item (menuexit), the close box, or Escape.
enum class Closing { Ok, Exit, CloseBox, Escape };

inline void closeTextEntry(QWidget &window, Closing closing)
{
    switch (closing) {
    case Closing::Ok:
        QTest::keyClick(control<EightBitLineEdit>(window, "Text1"), Qt::Key_Return);
        break;
    case Closing::Exit:
        control<QAction>(window, "menuexit")->trigger();
        break;
    case Closing::CloseBox:
        window.close();
        break;
    case Closing::Escape:
        QTest::keyClick(control<EightBitLineEdit>(window, "Text1"), Qt::Key_Escape);
        break;
    }
}
