#include "Common/shell/Tabs.h"
#include "platform/clients/Analytics.h"
#include "routes/AccountRoutes.h"
#include "routes/BookingRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "services/UQRemoteNotificationManager.h"
#include "support/app/PageTest.h"

namespace {

class PushPages : public PageTest {
protected:
    void tapMessage(const QJsonObject& payload)
    {
        UQRemoteNotificationManager::pushViewNav(nullptr, PushMessage::of(payload));
        settle();
    }

    /// What the message opens this route with; nothing when it opens another.
    template <class Route>
    std::optional<Route> opened(const QJsonObject& payload)
    {
        const auto seen = std::make_shared<std::optional<Route>>();
        routes::add<Route>([seen](const Route& route) {
            *seen = route;
            return new Page;
        });
        tapMessage(payload);
        return *seen;
    }
};

TEST_F(PushPages, EachTypeOpensItsPage)
{
    logIn();
    EXPECT_EQ(opened<routes::BookingDetail>({{"type", 9}, {"yuyue_id", 101}}).value().reservationId, "101");
    const auto review =
        opened<routes::ReviewDoctor>({{"type", "10"}, {"doc_code", "D7"}, {"dept_name", "眼科"}});
    EXPECT_EQ(review.value().docCode, "D7");
    EXPECT_EQ(review.value().deptName, "眼科");
    EXPECT_TRUE(opened<routes::AnswersToMe>({{"type", "14"}}));
    EXPECT_TRUE(opened<routes::AnswersToMe>({{"type", "15"}}));
    EXPECT_EQ(Analytics::eventCount("Push_QAreply_click"), 1);
    EXPECT_TRUE(opened<routes::CircleMessageGroups>({{"type", "17"}}));
    EXPECT_EQ(opened<routes::Notices>({{"type", "18"}}).value().kind, routes::Notices::Kind::System);
    EXPECT_EQ(opened<routes::Notices>({{"type", "26"}}).value().kind, routes::Notices::Kind::Welfare);
    EXPECT_EQ(opened<routes::Post>({{"type", "20"}, {"tieZiId", "42"}}).value().contentId, 42);
    EXPECT_EQ(opened<routes::Topic>({{"type", "21"}, {"topicId", 7}}).value().talkingId, 7);
    EXPECT_TRUE(opened<routes::EarlyBird>({{"type", "22"}}));
    EXPECT_TRUE(opened<routes::Wallet>({{"type", "23"}}));
    EXPECT_TRUE(opened<routes::Pedometer>({{"type", "24"}}));
    EXPECT_TRUE(opened<routes::HealthTasks>({{"type", "28"}}));
    EXPECT_TRUE(opened<routes::Questions>({{"type", "29"}}));
    EXPECT_EQ(opened<routes::PointsMallWeb>({{"type", "30"}, {"page", "http://a/b"}}).value().duibaURL,
              "http://a/b");
}

TEST_F(PushPages, AnyOtherTypeOpensItsAddressEscapedOnce)
{
    EXPECT_FALSE(opened<routes::Web>({{"type", "12"}}));
    EXPECT_FALSE(opened<routes::Web>({{"type", "25"}, {"url", "http://a/"}}));
    const auto page = opened<routes::Web>({{"url", "http://a/?q=a%20b&w=康"}, {"title", "活动"}});
    EXPECT_EQ(page.value().url, "http://a/?q=a%20b&w=%E5%BA%B7");
    EXPECT_EQ(page.value().title, "活动");
}

TEST_F(PushPages, AVisitorGetsTheLoginInPlaceOfAPrivatePage)
{
    EXPECT_FALSE(opened<routes::CircleMessageGroups>({{"type", "16"}}));
    EXPECT_FALSE(opened<routes::Wallet>({{"type", "23"}}));
    EXPECT_TRUE(PageTest::opened<routes::PromptLogin>());
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(Analytics::eventCount("Push_Healthriclereply_click"), 1);
}

TEST_F(PushPages, AMessageForATabClosesThePagesOverIt)
{
    struct RecordingTabs : shell::Provides<shell::Tabs> {
        void tapTab(Tab tab) override { tapped << tab; }
        QList<Tab> tapped;
    } tabs;
    open(routes::Settings{});
    tapMessage({{"type", "19"}});
    EXPECT_EQ(depth(), 0);
    tapMessage({{"type", "27"}});
    EXPECT_EQ(tabs.tapped, QList({Tab::Circles, Tab::Welfare}));
}

} // namespace
