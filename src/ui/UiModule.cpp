#include "ui/UiModule.h"

#include "Common/shell/Messages.h"
#include "platform/pages/Window.h"
#include "routes/Routes.h"
#include "ui/Pictures.h"
#include "ui/controls/ControlPictures.h"
#include "ui/effects/EffectPictures.h"
#include "ui/overlays/Messages.h"
#include "ui/page/NotAvailablePage.h"

namespace {

struct Toasts : shell::Provides<shell::Messages> {
    void toast(const QString& text) override
    {
        if (Window::exists())
            ::toast(text);
    }
};

} // namespace

void registerUiModule()
{
    registerUiPictures();
    registerControlPictures();
    registerEffectPictures();
    shared<Toasts>();
    routes::setFallback([] { return new NotAvailablePage; });
}
