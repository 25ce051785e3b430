#include "qa/QaModule.h"

#include "platform/pictures/Pictures.h"
#include "qa/main/UQQuestionsAndAnswersMainVC.h"
#include "ui/Theme.h"

void registerQaModule()
{
    using namespace Art;
    Pictures::add({
        {"aq", Icon{"live_help", Theme::Blue, 24}},
        {"qapic", Icon{"image", Theme::Blue, 16}},
        {"wd_icon_comments", Icon{"forum", Theme::SecondaryText, 19}},
        {"wd_icon_jifen", Icon{"monetization_on", Theme::Orange, 11}},
        {"wd_icon_lable", Icon{"local_offer", Theme::Placeholder, 13}},
    });
    routes::add<routes::Questions, UQQuestionsAndAnswersMainVC>();
}
