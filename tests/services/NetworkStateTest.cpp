#include "Common/http/Address.h"
#include "Common/http/DirectRequests.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/shell/Network.h"
#include "api/NetworkStateCheck.h"
#include "platform/device/Network.h"
#include "support/SandboxTest.h"

using Device::NetworkKind;
using testing::ElementsAre;

namespace {

struct Announcements : shell::Provides<shell::Network> {
    void setStatus(NetworkState state) override
    {
        Network::setStatus(state);
        states << state;
    }
    QList<NetworkState> states;
};

class NetworkCheck : public SandboxTest {
protected:
    void check()
    {
        answers.clear();
        Reachability::currentNetWorkState({&owner, [this](NetworkState state) { answers << state; }});
        settle();
    }

    QString serialSent()
    {
        sandbox.answer("probe.json", sandbox::ok());
        PublicConfig::requestByUrl(Address::make(Base::Main, "probe.json"));
        settle();
        return sandbox.last("probe.json").header("sn");
    }

    QList<NetworkState> answers;
};

TEST_F(NetworkCheck, EachNetworkGivesItsStateAndSerial)
{
    const struct {
        NetworkKind kind;
        QString name;
        int code;
    } networks[] = {{NetworkKind::Wifi, "Home", 3},
                    {NetworkKind::Cellular4G, "", 5},
                    {NetworkKind::Cellular3G, "", 4},
                    {NetworkKind::Cellular2G, "", 2},
                    {NetworkKind::None, "", 0}};
    for (const auto& [kind, name, code] : networks) {
        SCOPED_TRACE(code);
        Device::simulateNetwork(NetworkKind::Wifi);
        check();
        EXPECT_EQ(shell::network().status(), NetworkState::HospitalWifi);
        EXPECT_TRUE(isPartnerHospitalSerial(serialSent()));

        Device::simulateNetwork(kind, name);
        check();
        EXPECT_THAT(answers, ElementsAre(NetworkState(code)));
        EXPECT_EQ(int(shell::network().status()), code);
        EXPECT_EQ(kind == NetworkKind::None ? ZVCommonTool::getAPModel().ap_sn : serialSent(),
                  NoAccessPointSerial);
    }
}

TEST_F(NetworkCheck, TheStateIsUnknownUntilTheServerAnswersAndAnnouncedOnlyOnChange)
{
    const Announcements announced;
    EXPECT_EQ(Reachability::currentNetWorkState(), NetworkState::Unknown);
    EXPECT_FALSE(Reachability::isMervalonWifi());
    settle();
    EXPECT_TRUE(Reachability::isMervalonWifi());

    sandbox.fail("ap.html");
    check();
    check();
    EXPECT_THAT(announced.states, ElementsAre(NetworkState::HospitalWifi, NetworkState::OtherWifi));
}

TEST_F(NetworkCheck, ALateAnswerAboutALeftWifiDoesNotCount)
{
    sandbox.stall("ap.html");
    std::optional<bool> isHospital;
    Reachability::isMervalonWifiWithCompletionOnRegetwifi(
        {&owner, [&](bool answer) { isHospital = answer; }});
    settle();
    Device::simulateNetwork(NetworkKind::Cellular4G);
    release();

    EXPECT_EQ(isHospital, false);
    EXPECT_EQ(shell::network().status(), NetworkState::Cellular4G);
    EXPECT_FALSE(ZVCommonTool::isInHospital());
}

} // namespace
