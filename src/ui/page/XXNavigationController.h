/// The application's stack of pages.
#pragma once

#include "platform/pages/NavigationStack.h"

/// The application's stack of pages: the status bar follows the page on top.
class XXNavigationController : public NavigationStack {
public:
    using NavigationStack::NavigationStack;

protected:
    void didShowPage(Page* page) override;
};
