#include "gui/widgets/AccessKeyButton.h"

#include "gui/platform/AccessKeys.h"

bool AccessKeyButton::event(QEvent *event)
{
    return AccessKeys::clickAtOnce(*this, *event) || QPushButton::event(event);
}
