#include "community/people/PeopleModule.h"

#include "community/people/experts/UQMoreTopManController.h"
#include "community/people/experts/UQTopManGroupVC.h"
#include "community/people/home/UQHomePageViewController.h"
#include "community/people/invitations/UQFollowCirclesVC.h"
#include "community/people/messages/UQHealthCircleMessageVC.h"
#include "community/people/messages/UQMessageGroupVC.h"
#include "community/people/mymessages/UQMYPostsMsgVC.h"
#include "community/people/recommendations/UQWriterRecommendVC.h"
#include "community/people/signature/UQEditNameVC.h"
#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

/// The point on a quote box's upper edge: a white triangle with the box's border.
void paintPointer(QPainter& painter, const QRectF& rect)
{
    const QPolygonF triangle{
        {rect.left(), rect.bottom()}, {rect.center().x(), rect.top()}, {rect.right(), rect.bottom()}};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::Border, 0.5));
    painter.setBrush(Qt::white);
    painter.drawPolyline(triangle);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(triangle);
}

void registerPictures()
{
    using namespace Art;
    Pictures::add({
        {"personal_page_bg", Plain{box(0x2f8fd8).fadingTo(0x68c3f2)}},
        {"no_post_content", Icon{"edit_note", Theme::SoftBlue, {120, 100}, {}, 72}},
        {"no_collection", Icon{"bookmark_border", Theme::SoftBlue, {120, 100}, {}, 72}},
        {"U+E608", Icon{"edit"}},
        {"icon_prompt", Plain{circle(Theme::Red), 9}},
        {"icon_triangle", Painted{{14, 10}, paintPointer}},
        {"icon_replcomments", Icon{"chat_bubble_outline", Theme::Blue, 16}},
        {"icon_my_comments", Icon{"chat_bubble_outline", Theme::Blue, 20}},
        {"icon_blue_comments", Icon{"chat_bubble_outline", Theme::Blue, 20}},
        {"icon_blue_message", Icon{"mark_chat_unread", Theme::Red, 20}},
        {"icon_returns_topic", Icon{"chevron_right", Theme::IconGrey, {10, 14}, {}, 18}},
    });
}

} // namespace

void registerPeopleModule()
{
    registerPictures();
    routes::add<routes::PersonalPage, UQHomePageViewController>();
    routes::add<routes::EditSignature, UQEditNameVC>();
    routes::add<routes::MyPostMessages, UQMYPostsMsgVC>();
    routes::add<routes::Experts, UQMoreTopManController>();
    routes::add<routes::ExpertRankings, UQTopManGroupVC>();
    routes::add<routes::ExpertRankingRules, UQTopManRuleVC>();
    routes::add<routes::FollowInvitations, UQFollowCirclesVC>();
    routes::add<routes::EditorsRecommendations, UQWriterRecommendVC>();
    routes::add<routes::CircleMessages, UQHealthCircleMessageVC>();
    routes::add<routes::CircleMessageGroups, UQMessageGroupVC>();
}
