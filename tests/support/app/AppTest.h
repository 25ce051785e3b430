#pragma once

#include "app/ZVAppDelegate.h"
#include "support/app/PageTest.h"

/// The whole application, from its start-up sequence on. Every run, also after restart(), begins as a
/// returning user's: on the home tab, with the guide seen, a department followed, no splash, and the
/// first-use hints and today's prompts behind them.
class AppTest : public PageTest {
protected:
    void didLaunch() override;
    void willQuit() override { delegate.reset(); }

    /// Starts again on an empty profile. From then on every run finds the profile as the last one left it.
    void freshInstall();
    /// Starts again on the profile as it is, so that a stored splash shows.
    void restartAsLeft();

    std::optional<ZVAppDelegate> delegate;
    /// Set before a restart to let the pop-up advertisement cover the home page.
    bool showsPopUpAd = false;

private:
    bool preparesProfile = true;
};
