#include "qa/QaModule.h"

#include "platform/pictures/Pictures.h"
#include "qa/ask/UQQuestionsAndAnswersAddVC.h"
#include "qa/main/UQQuestionsAndAnswersMainVC.h"
#include "ui/Theme.h"

void registerQaModule()
{
    using namespace Art;
    Pictures::add({
        {"aq", Icon{"live_help", Theme::Blue, 24}},
        {"icon_niming", Icon{"radio_button_unchecked", Theme::Blue, 14}},
        {"icon_niming_xuanzhong", Icon{"check_circle", Theme::Blue, 14}},
        {"icon_pic", Icon{"image", Theme::Blue, 27}},
        {"icon_xuanshang", Icon{"paid", 0xfd8505, 27}},
        {"imgadd_nor", Icon{"add_a_photo", 0xcccccc, 96, box(0xf7f7f7).outlined(0xdddddd, 1), 36}},
        {"qapic", Icon{"image", Theme::Blue, 16}},
        {"wd_icon_comments", Icon{"forum", Theme::SecondaryText, 19}},
        {"wd_icon_jifen", Icon{"monetization_on", Theme::Orange, 11}},
        {"wd_icon_lable", Icon{"local_offer", Theme::Placeholder, 13}},
    });
    routes::add<routes::Questions, UQQuestionsAndAnswersMainVC>();
    routes::add<routes::AskQuestion, UQQuestionsAndAnswersAddVC>();
}
