#include "community/posts/PostsModule.h"

#include "community/posts/detail/UQTopicDetailViewController.h"
#include "community/posts/topics/UQTalkingVC.h"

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
        {"U+E613", Icon{"link"}},
        {"icon_eyes", Icon{"visibility", Theme::HintText, 18, {}, 13}},
        {"icon_comments", Icon{"chat_bubble_outline", Theme::HintText, 18, {}, 12}},
        {"icon_yes", Icon{"check_circle", Theme::Blue, 21}},
    });
    routes::add<routes::Post, UQTopicDetailViewController>();
    routes::add<routes::AllTopics, UQTalkingVC>();
}
