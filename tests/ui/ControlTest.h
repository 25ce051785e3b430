#pragma once

#include "support/ScreenTest.h"
#include "ui/UiModule.h"

/// An empty page for the control under test, and a record of what the control reports.
class ControlTest : public ScreenTest {
protected:
    void didLaunch() override
    {
        registerUiModule();
        page = new Page;
        window().setRootPage(page);
    }

    Callback<int> record()
    {
        return {&owner, [this](int value) { reported << value; }};
    }
    Action note(const QString& event)
    {
        return {&owner, [this, event] { events << event; }};
    }

    Page* page = nullptr;
    QList<int> reported;
    QStringList events;
};
