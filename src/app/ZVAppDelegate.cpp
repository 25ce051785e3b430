#include "app/ZVAppDelegate.h"

#include "platform/pages/Window.h"
#include "routes/Routes.h"
#include "routes/WebRoutes.h"
#include "ui/page/NotAvailablePage.h"
#include "ui/page/XXNavigationController.h"

void ZVAppDelegate::didFinishLaunching(const QString& address)
{
    routes::setMainNav(new XXNavigationController(new NotAvailablePage));
    Window::current().setRootPage(routes::mainNav());
    if (!address.isEmpty())
        openURL(address);
}

void ZVAppDelegate::openURL(const QString& address)
{
    routes::push(routes::Web{address});
}
