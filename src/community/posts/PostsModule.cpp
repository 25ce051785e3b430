#include "community/posts/PostsModule.h"

#include "community/posts/detail/UQTopicDetailViewController.h"
#include "community/posts/topics/UQTalkingVC.h"
#include "community/posts/write/UQPostTopicViewController.h"
#include "community/posts/write/UQRemarkTalkingVC.h"
#include "community/posts/write/UQTopDesVC.h"

#include "platform/pictures/Pictures.h"
#include "routes/Routes.h"
#include "ui/Theme.h"

void registerPostsModule()
{
    using namespace Art;
    Pictures::add({
        {"icon_praise", Icon{"thumb_up_off_alt", Theme::HintText, 17}},
        {"icon_praise_b", Icon{"thumb_up_alt", Theme::Blue, 17}},
        {"post_reads", Icon{"visibility", 0xb3b3b3, 17}},
        {"post_replies", Icon{"chat_bubble_outline", Theme::HintText, 17, {}, 15}},
        {"post_circle", Icon{"donut_large", Theme::Blue, 13}},
        {"post_place", Icon{"place", Theme::FaintIcon, 14}},
        {"post_remove_place", Icon{"close", Theme::HintText, 25, {}, 11}},
        {"icon_plus", Icon{"add", Theme::FaintIcon, 75, box(0xf7f7f7).outlined(Theme::Line, 1), 36}},
        {"U+E613", Icon{"link"}},
        {"icon_eyes", Icon{"visibility", Theme::HintText, 18, {}, 13}},
        {"icon_comments", Icon{"chat_bubble_outline", Theme::HintText, 18, {}, 12}},
        {"icon_yes", Icon{"check_circle", Theme::Blue, 21}},
    });
    routes::add<routes::Post, UQTopicDetailViewController>();
    routes::add<routes::AllTopics, UQTalkingVC>();
    routes::add<routes::NewPost, UQPostTopicViewController>();
    routes::add<routes::PinPost, UQTopDesVC>();
    routes::add<routes::ReplyToMessage, UQRemarkTalkingVC>();
}
