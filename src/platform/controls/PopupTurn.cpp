#include "platform/controls/PopupTurn.h"

#include "platform/controls/Popup.h"
#include "platform/core/Runtime.h"
#include "platform/pages/Window.h"

void afterOtherPopups(const Action& show)
{
    for (QObject* overlay : Window::current().overlays()->children()) {
        if (dynamic_cast<Popup*>(overlay)) {
            QObject::connect(
                overlay, &QObject::destroyed, appLifetime(), [show] { afterOtherPopups(show); },
                Qt::QueuedConnection);
            return;
        }
    }
    show();
}
