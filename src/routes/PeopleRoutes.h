#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQHomePageViewController.
struct PersonalPage {
    QString userId;
};

/// UQMoreTopManController.
struct Experts {};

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
