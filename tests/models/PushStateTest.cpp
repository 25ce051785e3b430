#include "Common/json/Readers.h"
#include "models/PushMessage.h"
#include "support/ScreenTest.h"

namespace {

using PushStates = ScreenTest;

TEST_F(PushStates, TheSettingsPageAndThePushServiceReadTheirOwnWays)
{
    struct Case {
        const char* result;
        bool closed;
        bool recommendation;
        bool medicalServices;
        HospitalPush hospitalPush;
    };
    const Case cases[] = {
        {R"({"result": {"jpush_recommend": 1, "jpush_hospital": "1"}})", false, true, true, HospitalPush::On},
        {R"({"result": {"jpush_recommend": "0", "jpush_hospital": 0}})", false, false, false,
         HospitalPush::Off},
        // Only the push service takes a truth for a text that is no number.
        {R"({"result": {"jpush_hospital": "Yes"}})", false, false, false, HospitalPush::On},
        {R"({"result": "closed"})", true, false, false, HospitalPush::Unreadable},
        {R"({"result": {"code": "0", "jpush_hospital": 1}})", false, false, true, HospitalPush::Unreadable},
        {R"({"result": {"code": 0, "jpush_hospital": 1}})", false, false, true, HospitalPush::Unreadable},
        {R"({})", false, false, false, HospitalPush::Off},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.result);
        const PushState state = PushState::from(resultOf(parseJson(each.result)));
        EXPECT_EQ(state.serviceClosed, each.closed);
        EXPECT_EQ(state.recommendation, each.recommendation);
        EXPECT_EQ(state.medicalServices, each.medicalServices);
        EXPECT_EQ(state.hospitalPush, each.hospitalPush);
    }
}

} // namespace
