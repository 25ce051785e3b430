#pragma once

#include "models/HotPost.h"
#include "models/QuestionRecords.h"
#include "models/TodayPlan.h"
#include "models/UQAdvModel.h"
#include "models/UQHealthHomeModel.h"
#include "models/UQHomeModuleModel.h"
#include "models/UQMySelectDnaModel.h"
#include "platform/core/Callback.h"
#include "platform/core/LatestRequest.h"

#include <QJsonArray>

/// Fetches what the home page's sections show. Modules, questions and news are kept between runs, and a
/// request that fails changes nothing.
class HomeContent : public QObject {
public:
    /// Hands on what the last run has left.
    void loadLocalData();

    void getAppHomePageTopTieZi();
    void requestBigAct();
    void requestQAList();
    /// There is no plan until the answer has come.
    void requestTodayHealthPlanTask();
    /// The modules for the followed department.
    void requestHomeFunction();
    /// The sign-in module has a red dot until the user has signed in today.
    void requestSignData();
    void requestMyhealth();
    void requestHealthTags();

    Callback<const QList<UQAdvModel>&> onBanners;
    Callback<const QList<UQHomeModuleModel>&> onModules;
    Callback<const TodayPlan&> onPlan;
    Callback<const QList<HotPost>&> onPosts;
    Callback<const QList<UQQATalkListHomeModel>&> onQuestions;
    Callback<const QList<UQHealthHomeModel>&> onNews;
    /// The user's own tags, selected, and then the others.
    Callback<const QList<UQMySelectDnaModel>&> onHealthTags;

private:
    void modulesArrived(const QList<UQHomeModuleModel>& modules);
    void reloadRedPointData();

    QList<UQHomeModuleModel> homePageModules;
    bool isSign = false;
    LatestRequest planRequest;
    LatestRequest moduleRequest;
    LatestRequest signRequest;
};
