#pragma once

#include "models/CirclePeopleRecords.h"
#include "routes/Routes.h"

namespace routes {

/// UQHomePageViewController.
struct PersonalPage {
    QString userId;
};

/// UQEditNameVC: the user's own signature.
struct EditSignature {
    /// Empty when the user has none.
    QString des;
    Callback<const QString&> didSaveUserDes;
};

/// UQMoreTopManController: a ranking of experts, or the people whom a user follows.
struct Experts {
    /// 1 this week, 2 this month; 0 as an advertisement opens it.
    int rangeType = 0;
    /// The user whose followed people are listed; empty for the ranking.
    QString followedBy;
    /// Someone was followed or unfollowed.
    Callback<const UQTopManModel&> didWatch;
};

/// UQTopManGroupVC: the experts of the week and of the month.
struct ExpertRankings {};

/// UQTopManRuleVC.
struct ExpertRankingRules {};

/// UQWriterRecommendVC: what the circles' editors recommend.
struct EditorsRecommendations {};

/// UQFollowCirclesVC.
struct FollowInvitations {};

/// UQHealthCircleMessageVC.
struct CircleMessages {
    enum class List { RepliesToMe = 1, MyReplies = 2 };

    List flag = List::RepliesToMe;
    QString title;
};

/// UQMessageGroupVC: both lists of circle messages.
struct CircleMessageGroups {};

/// UQMYPostsMsgVC.
struct MyPostMessages {};

} // namespace routes
