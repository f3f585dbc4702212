/*
 * Closes a dialog in a randomly chosen way and returns whether that way confirms. Ok, Escape and
 * the close box are on offer each time, the others only if their pointer in Ways is set, so ok
 * itself must not be null.
 */
#include "session/DialogClosing.h"

#include "session/ActionLog.h"
#include "session/Keyboard.h"
#include "session/RandomSource.h"
#include "session/SessionContext.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

namespace DialogClosing {

bool close(SessionContext &context, QDialog &window, const Ways &ways)
{
    struct Way
    {
        const char *name;
        bool confirms;
        std::function<void()> close;
    };
    // Ok has to stay first, since front() below stands for it. It can also come up in the random
    // pick.
    std::vector<Way> offered = {
        {"Ok", true, [&] { QTest::mouseClick(ways.ok, Qt::LeftButton); }},
        {"Escape", false, [&] { Keyboard::press(&window, Qt::Key_Escape); }},
        {"close box", false, [&] { window.close(); }},
    };
    if (ways.returnConfirms)
        offered.push_back({"Return", true, [&] { Keyboard::press(ways.returnConfirms, Qt::Key_Return); }});
    if (ways.cancel)
        offered.push_back({"Cancel", false, [&] { QTest::mouseClick(ways.cancel, Qt::LeftButton); }});
    if (ways.exitMenu)
        offered.push_back({"Exit menu", true, [&] { ways.exitMenu->trigger(); }});
    // Ok is the usual way.
    const Way &way = context.random.chance(40) ? offered.front() : context.random.pick(offered);
    // Logged before closing, so a check that fails during the close can still show the way taken.
    context.log.add(std::string("    ") + way.name);
    way.close();
    return way.confirms;
}

} // namespace DialogClosing
