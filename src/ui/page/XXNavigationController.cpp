#include "ui/page/XXNavigationController.h"

#include "ui/page/ZVSuperViewController.h"

void XXNavigationController::didShowPage(Page* page)
{
    if (auto* shown = dynamic_cast<ZVSuperViewController*>(page->visiblePage()))
        shown->updateStatusBar();
}
