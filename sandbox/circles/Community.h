#pragma once

#include "sandbox/server/Request.h"

/// The state of the health circles, for every handler that shows or changes it.
namespace sandbox::community {

/// Newest additions first. A row names its author, circle and topic by id only.
Table posts(Request& r);

/// What users have done, as rows of `user_id` and `target`.
enum class Bond { Membership, Like, Favourite, Follow };

/// Never true for a visitor.
bool hasBond(Request& r, Bond bond, const QJsonValue& target);
/// Needs a login. False when it was so already.
bool setBond(Request& r, Bond bond, const QJsonValue& target, bool holds);

/// Every bond of a kind, of every user.
QJsonArray allBonds(Request& r, Bond bond);

/// The replies to posts, and the answers to replies.
Table replies(Request& r);
Table answers(Request& r);

/// A sample author or an account: `user_id`, `nick_name`, `user_img_url`, ... Empty when there is none.
QJsonObject person(Request& r, const QString& userId);

// As replies give them: with names, counters and the caller's own flags.
QJsonArray shownCircles(Request& r);
QJsonArray shownPosts(Request& r, const QJsonArray& rows);
/// Each topic counts the sample's posts under it in its figures, and what was posted since in both.
QJsonArray shownTopics(Request& r);

} // namespace sandbox::community

namespace sandbox {

/// A like of a reply, which the post's like path also takes.
Reply likeReply(Request& r);

} // namespace sandbox
