#pragma once

#include "app/ZVAppDelegate.h"
#include "support/app/PageTest.h"

/// The whole application, from its start-up sequence on.
class AppTest : public PageTest {
protected:
    void didLaunch() override;
    void willQuit() override { delegate.reset(); }

    std::optional<ZVAppDelegate> delegate;
};
