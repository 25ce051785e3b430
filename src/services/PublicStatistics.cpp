#include "services/PublicStatistics.h"

#include "api/StatisticsCalls.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace {

struct OpenVisits : std::vector<StatisticsModel> {};

/// These two pages may learn their details only while they are open.
bool detailsMayChange(const StatisticsModel& visit)
{
    return (visit.type == StatisticsArea::News && visit.model_1 == "13")
           || (visit.type == StatisticsArea::Questions && visit.model_1 == "21");
}

OpenVisits::iterator findVisit(const StatisticsModel& wanted)
{
    const auto isSamePage = [&](const StatisticsModel& visit) {
        return visit.type == wanted.type && visit.model_1 == wanted.model_1;
    };
    OpenVisits& visits = shared<OpenVisits>();
    const auto exact = std::ranges::find_if(visits, [&](const StatisticsModel& visit) {
        return isSamePage(visit) && visit.model_2 == wanted.model_2 && visit.model_3 == wanted.model_3;
    });
    return exact == visits.end() && detailsMayChange(wanted) ? std::ranges::find_if(visits, isSamePage)
                                                             : exact;
}

} // namespace

void PublicStatistics::beginLogPageView(const QString& type, const QString& model_1, const QString& model_2,
                                        const QString& model_3)
{
    shared<OpenVisits>().push_back({type, model_1, model_2, model_3, currentMillisecond()});
}

void PublicStatistics::endLogPageView(const QString& type, const QString& model_1, const QString& model_2,
                                      const QString& model_3)
{
    const auto visit = findVisit({type, model_1, model_2, model_3});
    if (visit == shared<OpenVisits>().end())
        return;
    const QString length = QString::number(currentMillisecond() - visit->beginMillisecond, 'f', 6);
    shared<OpenVisits>().erase(visit);
    HTTPRequest::appData(type, model_1, model_2, model_3, length, {}, {});
}

void PublicStatistics::clickEvent(const QString& type, const QString& model_1, const QString& model_2,
                                  const QString& model_3)
{
    HTTPRequest::appData(type, model_1, model_2, model_3, "", {}, {});
}

std::optional<StatisticsModel> PublicStatistics::getStatisticsModel(const QString& type,
                                                                    const QString& model_1,
                                                                    const QString& model_2,
                                                                    const QString& model_3)
{
    const auto visit = findVisit({type, model_1, model_2, model_3});
    return visit == shared<OpenVisits>().end() ? std::nullopt : std::optional(*visit);
}

double PublicStatistics::currentMillisecond()
{
    return double(Clock::now().toMSecsSinceEpoch());
}

void PublicConfig::statisticsJumpHealthCicle()
{
    HTTPRequest::dataLog(DataLogCode::CirclesOpened, {}, {});
}
