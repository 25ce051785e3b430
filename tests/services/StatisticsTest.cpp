#include "Common/json/Readers.h"
#include "services/PublicStatistics.h"
#include "support/SandboxTest.h"

using testing::ElementsAre;
using namespace PublicStatistics;

namespace {

class Statistics : public SandboxTest {
protected:
    /// Each as "type/model_1/model_2/time".
    QStringList sentEvents()
    {
        settle();
        QStringList events;
        for (const sandbox::Received& request : sandbox.requests("data/app_data.html")) {
            const QJsonValue event = parseJson(request["data_param"].toUtf8());
            events << textsOf(QJsonArray{event["type"], event["model_1"], event["model_2"], event["time"]})
                          .join('/');
        }
        sandbox.clearRequests();
        return events;
    }
};

TEST_F(Statistics, AnEndClosesTheOldestMatchingVisit)
{
    endLogPageView("2", "1");
    beginLogPageView("2", "1");
    advance(1s);
    beginLogPageView("2", "1");
    advance(532ms);
    endLogPageView("2", "1", "another");
    endLogPageView("2", "1");
    EXPECT_THAT(sentEvents(), ElementsAre("2/1//1532.000000"));

    endLogPageView("2", "1");
    endLogPageView("2", "1");
    EXPECT_THAT(sentEvents(), ElementsAre("2/1//532.000000"));
}

TEST_F(Statistics, AQuestionsVisitEndsWhateverItsDetailsAndATapHasNoTime)
{
    beginLogPageView("4", "21");
    endLogPageView("4", "21", "77");
    EXPECT_THAT(sentEvents(), ElementsAre("4/21/77/0.000000"));
    clickEvent("500", "slot", "2");
    EXPECT_THAT(sentEvents(), ElementsAre("500/slot/2/"));
}

} // namespace
