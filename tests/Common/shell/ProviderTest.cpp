#include "Common/shell/Push.h"
#include "Common/shell/Tabs.h"
#include "support/ScreenTest.h"

namespace {

using ShellProvider = ScreenTest;

struct RecordingTabs : shell::Provides<shell::Tabs> {
    Tab currentTab() const override { return current; }
    void select(Tab tab) override { current = tab; }

    Tab current = Tab::Home;
};

TEST_F(ShellProvider, CallsReachTheNewestLivingProvider)
{
    RecordingTabs first;
    {
        RecordingTabs second;
        shell::tabs().select(Tab::News);
        EXPECT_EQ(second.current, Tab::News);
    }
    EXPECT_EQ(shell::tabs().currentTab(), Tab::Home);
    shell::tabs().select(Tab::Welfare);
    EXPECT_EQ(first.current, Tab::Welfare);
}

TEST_F(ShellProvider, ServesOnlyItsOwnRun)
{
    RecordingTabs tabs;
    restart();
    shell::tabs().select(Tab::News);
    EXPECT_EQ(tabs.current, Tab::Home);
}

TEST_F(ShellProvider, WithoutOneNoCallerIsLeftWaiting)
{
    std::optional<HospitalPush> answer;
    shell::push().requestHospitalsl({&owner, [&](HospitalPush state) { answer = state; }});
    EXPECT_EQ(answer, HospitalPush::Unreadable);
}

} // namespace
