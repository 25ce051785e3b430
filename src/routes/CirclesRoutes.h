#pragma once

#include "models/UQCityNewModel.h"
#include "models/UQMoreCircleModel.h"
#include "routes/Routes.h"

#include <memory>

namespace routes {

/// UQHealthVC: the root of the circles tab.
struct CirclesTab {};

/// UQHealthCircleItemController: the posts of all the circles that the user has joined.
struct AllPosts {};

/// UQCirclePageViewController, showing one circle.
struct Circle {
    qint64 typeId = 0;
    QString name;
    /// The circle as it is after the user joined or left it there.
    Callback<const UQMoreCircleModel&> joinOrQuitCircle;
};

/// UQCirclePageViewController, showing one discussion topic.
struct Topic {
    qint64 talkingId = 0;
    /// Shown until the topic has loaded.
    QString talkingName;
};

/// UQCircleManagerListVC: the managers of a circle.
struct CircleManagers {
    qint64 typeId = 0;
};

/// UQMoreCircleGroupVC: the circles by type and place; it begins with the user's own when it does not pick.
struct AllCircles {
    /// How a list of circles is opened to pick the circle of a new post.
    struct Picking {
        bool isSelectForCircle = false;
        /// For a topic rather than a post.
        bool isPostTalking = false;
        /// Presented over the posting page, rather than pushed above it.
        bool isBackTwo = false;
    };

    Picking picking;
    /// Embedded under a post button of its host's, it leaves its own out.
    bool hasPostButton = true;
};

/// UQMyCircleViewController as the posting page's picker; it posts DidSelectCircle.
struct PickCircle {
    bool isPostTalking = false;
    bool isBackTwo = true;
};

/// UQCircleSearchGroupVC: the posts and circles that match a word.
struct CircleSearchResults {
    QString key;
};

/// UQSelecteAddressForCircleVC: the province and city picker, to be presented.
struct PickCity {
    struct Place {
        QString provinceCode;
        QString provinceName;
        QString cityCode;
        QString cityName;
    };

    /// What an opener keeps of the picker between presentations.
    struct State {
        /// Empty until the list has come.
        QList<UQCityNewModel> provinces;
        int province = 0;
        std::optional<int> city;
    };

    /// Shows the popular cities first.
    bool isHot = false;
    QString provinceName;
    QString cityName;
    Callback<const Place&> finishSelect;
    /// Without it, each presentation asks for the list and starts afresh.
    std::shared_ptr<State> kept;
};

} // namespace routes
