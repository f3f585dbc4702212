/*
 * Rings the application's beep through a replaceable pointer; use() takes no ownership, so a
 * substitute must outlive its use.
 */
#include "gui/platform/Bell.h"

#include <QApplication>

namespace {

class DesktopBell : public Bell
{
public:
    void ring() override { QApplication::beep(); }
};

DesktopBell desktopBell;
Bell *bellInUse = &desktopBell;

} // namespace

Bell &Bell::current()
{
    return *bellInUse;
}

void Bell::use(Bell *bell)
{
    bellInUse = bell ? bell : &desktopBell;
}
