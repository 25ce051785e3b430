#pragma once

#include "home/cards/CardRecords.h"
#include "home/page/HomeNewsRows.h"
#include "models/HotPost.h"
#include "models/QuestionRecords.h"
#include "models/TodayPlan.h"
#include "models/UQHomeModuleModel.h"
#include "platform/scroll/ListView.h"

#include <QJsonArray>

class DepartmentPill;
class HomePromptRow;
class UQFunctionTableViewCell;
class UQHomeActivityCell;
class UQHomeDiscussedCell;
class UQHomeFindCicleCell;
class UQHomeRecoveredPlanCell;
class UQHomeTopBannerCell;
class VisitedHospitalStrip;

/// The home page's sections, from the banner down to the news. A section with nothing to show takes no room.
class HomeTable : public ListView {
public:
    explicit HomeTable(const Frame& frame);

    void showModules(const QList<UQHomeModuleModel>& modules);
    void showPlan(const TodayPlan& plan);
    void showPosts(const QList<HotPost>& posts);
    void showQuestions(const QList<UQQATalkListHomeModel>& questions);
    void showHealthServices(const QList<UQHomeHealthServiceModel>& services);
    void showNews(const QList<UQHealthHomeModel>& articles);

    /// In the content's coordinates; none while there are no modules.
    std::optional<Frame> frameOfLastModule() const;
    bool isTickingOffTask() const;

    UQHomeTopBannerCell* const topBannerCell;
    VisitedHospitalStrip* const hospitalStrip;
    HomePromptRow* const promptRow;
    DepartmentPill* dpartView = nullptr;

private:
    enum Section { Banner, Hospital, Modules, Prompt, Plan, Posts, Questions, Services, News, SectionCount };

    /// The one row of a section above the news.
    struct Card {
        View* view = nullptr;
        qreal height = 0; ///< 0 leaves the section out
        qreal gap = 0;
    };

    void describeSections();
    Card cardOf(int section) const;
    void openModule(int index) const;

    UQFunctionTableViewCell* const functionCell;
    UQHomeRecoveredPlanCell* const homeRecoveredPlanCell;
    UQHomeFindCicleCell* const circleCell;
    UQHomeDiscussedCell* const homeDiscussedcell;
    UQHomeActivityCell* const servicesCell;
    View* const healthTipsCell;
    HomeNewsRows news{*this};

    QList<UQHomeModuleModel> homePageModules;
    bool hasPosts = false;
    bool hasQuestions = false;
    bool hasServices = false;
};
