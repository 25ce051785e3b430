#include "support/app/AppTest.h"

#include "app/Modules.h"

void AppTest::didLaunch()
{
    registerModules();
    delegate.emplace().didFinishLaunching();
    settle();
}
