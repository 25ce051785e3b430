#include "qa/QaModule.h"

#include "platform/pictures/Pictures.h"
#include "qa/detail/UQQuestionsAndAnswersDetailVC.h"
#include "qa/main/UQQuestionsAndAnswersMainVC.h"
#include "ui/Theme.h"

void registerQaModule()
{
    using namespace Art;
    Pictures::add({
        {"answer_useful", Icon{"thumb_up_off_alt", Theme::Placeholder, 15}},
        {"answer_useful_b", Icon{"thumb_up_alt", Theme::Blue, 15}},
        {"aq", Icon{"live_help", Theme::Blue, 24}},
        {"icon_adopt", Icon{"check_circle_outline", Theme::Blue, 18}},
        {"icon_exceptional", Icon{"redeem", Theme::Orange, 18}},
        {"icon_q", Icon{"help", Theme::Blue, 18}},
        {"qapic", Icon{"image", Theme::Blue, 16}},
        {"wd_icon_comments", Icon{"forum", Theme::SecondaryText, 19}},
        {"wd_icon_jifen", Icon{"monetization_on", Theme::Orange, 11}},
        {"wd_icon_lable", Icon{"local_offer", Theme::Placeholder, 13}},
    });
    routes::add<routes::Questions, UQQuestionsAndAnswersMainVC>();
    routes::add<routes::Question, UQQuestionsAndAnswersDetailVC>();
}
