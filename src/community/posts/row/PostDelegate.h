#pragma once

#include "models/CirclePeopleRecords.h"
#include "models/UQCircleContentModel.h"
#include "platform/core/Callback.h"
#include "routes/PostsRoutes.h"

#include <functional>

class View;

using OnPost = Callback<const UQCircleContentModel&>;

/// What the parts of a post report to the page that shows it. A page sets those that it acts on.
struct PostDelegate {
    Callback<const QString&> didTapUserIcon;
    OnPost didSelectCircleDetail;
    /// The topic's marker at the start of the text.
    OnPost gotoCirclePage;
    Callback<const UQHealthCircleMsgModel&> repeat;

    // The operations sheet
    OnPost watchTieZiOrNot;
    OnPost storeTiez;
    /// The author deletes it.
    OnPost deleteTieZi;
    /// A manager pins or unpins it.
    OnPost topCircle;
    /// A manager deletes it.
    OnPost deleteCircle;

    /// A cell of the picture grid, blank ones included, before it opens anything.
    Callback<int> didTapGridCell;

    // The footer
    OnPost upTieZi;
    OnPost gotoTieZiDetail;
    OnPost gotoCircle;
};

/// A change that the server has agreed to. It is offered every post of a page, and picks those it concerns.
using PostEdit = std::function<void(UQCircleContentModel&)>;

/// Makes an edit that concerns one post.
PostEdit editOfPost(qint64 contentId, PostEdit change);

/// The detail page of a listed post. It reports a like and a reply given there to `apply`, as long as `owner`
/// lives, so that the list keeps the post's counts.
routes::Post detailOfListedPost(const QObject* owner, const UQCircleContentModel& post,
                                std::function<void(const PostEdit&)> apply);

/// What every list of posts does: it opens the author, the topic and the circle, and sends likes, favourites
/// and follows under a loading overlay on `page`.
PostDelegate usualPostDelegate(View* page, OnPost openPost, Callback<const PostEdit&> apply);
