#include "qa/QaModule.h"

#include "platform/pictures/Pictures.h"
#include "qa/ask/UQQuestionsAndAnswersAddVC.h"
#include "qa/detail/UQQuestionsAndAnswersDetailVC.h"
#include "qa/hot/UQQACommentVC.h"
#include "qa/main/UQQuestionsAndAnswersMainVC.h"
#include "qa/mine/UQQuestionsAndAnswersMineMainVC.h"
#include "qa/replies/UQQuestionsAndAnswersReplyMeVC.h"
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
        {"icon_niming", Icon{"radio_button_unchecked", Theme::Blue, 14}},
        {"icon_niming_xuanzhong", Icon{"check_circle", Theme::Blue, 14}},
        {"icon_pic", Icon{"image", Theme::Blue, 27}},
        {"icon_prompt", Icon{"circle", Theme::Red, 9}},
        {"icon_q", Icon{"help", Theme::Blue, 18}},
        {"icon_replcomments", Icon{"chat_bubble_outline", Theme::Blue, 14}},
        {"icon_triangle", Icon{"arrow_drop_up", Theme::FaintIcon, 14}},
        {"icon_xuanshang", Icon{"paid", 0xfd8505, 27}},
        {"imgadd_nor", Icon{"add_a_photo", Theme::FaintIcon, 96, box(0xf7f7f7).outlined(Theme::Line, 1), 36}},
        {"qa_chosen", Icon{"check_circle", Theme::Blue, 22}},
        {"qa_unchosen", Icon{"radio_button_unchecked", Theme::Placeholder, 22}},
        {"re", Words{"热", Qt::white, 9, 13, Shape{.fill = Theme::Red, .radius = 2}}},
        {"shang", Words{"赏", Qt::white, 9, 13, Shape{.fill = Theme::Orange, .radius = 2}}},
        {"qapic", Icon{"image", Theme::Blue, 16}},
        {"wd_icon_comments", Icon{"forum", Theme::SecondaryText, 19}},
        {"wd_icon_jifen", Icon{"monetization_on", Theme::Orange, 11}},
        {"wd_icon_lable", Icon{"local_offer", Theme::Placeholder, 13}},
    });
    routes::add<routes::Questions, UQQuestionsAndAnswersMainVC>();
    routes::add<routes::Question, UQQuestionsAndAnswersDetailVC>();
    routes::add<routes::MyQuestions, UQQuestionsAndAnswersMineMainVC>();
    routes::add<routes::AnswersToMe, UQQuestionsAndAnswersReplyMeVC>();
    routes::add<routes::TodaysQuestions, UQQACommentVC>();
    routes::add<routes::AskQuestion, UQQuestionsAndAnswersAddVC>();
}
