#include "qa/QaModule.h"

#include "platform/pictures/Pictures.h"
#include "qa/ask/UQQuestionsAndAnswersAddVC.h"
#include "qa/detail/UQQuestionsAndAnswersDetailVC.h"
#include "qa/hot/UQQACommentVC.h"
#include "qa/main/UQQuestionsAndAnswersMainVC.h"
#include "qa/mine/UQQuestionsAndAnswersMineMainVC.h"
#include "qa/ranking/UQQARankingVC.h"
#include "qa/replies/UQQuestionsAndAnswersReplyMeVC.h"
#include "ui/Theme.h"

namespace {

constexpr QColor Gold{0xf5, 0xb8, 0x1e};
constexpr QColor Silver{0xa9, 0xb4, 0xc2};
constexpr QColor Bronze{0xd0, 0x8a, 0x4e};

} // namespace

void registerQaModule()
{
    using namespace Art;
    Pictures::add({
        {"answer_useful", Icon{"thumb_up_off_alt", Theme::Placeholder, 15}},
        {"answer_useful_b", Icon{"thumb_up_alt", Theme::Blue, 15}},
        {"aq", Icon{"live_help", Theme::Blue, 24}},
        {"crown1", Icon{"workspace_premium", Gold, 22}},
        {"crown2", Icon{"workspace_premium", Silver, 22}},
        {"crown3", Icon{"workspace_premium", Bronze, 22}},
        {"icon_adopt", Icon{"check_circle_outline", Theme::Blue, 18}},
        {"icon_answerhzw", Words{"回答", Theme::SecondaryText, 12, {50, 15}}},
        {"icon_by_thumb_uphzw", Words{"被点赞", Theme::SecondaryText, 12, {60, 15}}},
        {"icon_exceptional", Icon{"redeem", Theme::Orange, 18}},
        {"icon_exceptionalhzw", Words{"打赏", Theme::SecondaryText, 12, {50, 15}}},
        {"icon_have_been_adoptedhzw", Words{"被采纳", Theme::SecondaryText, 12, {60, 15}}},
        {"icon_niming", Icon{"radio_button_unchecked", Theme::Blue, 14}},
        {"icon_niming_xuanzhong", Icon{"check_circle", Theme::Blue, 14}},
        {"icon_pic", Icon{"image", Theme::Blue, 27}},
        {"icon_prompt", Icon{"circle", Theme::Red, 9}},
        {"icon_q", Icon{"help", Theme::Blue, 18}},
        {"icon_replcomments", Icon{"chat_bubble_outline", Theme::Blue, 14}},
        {"icon_thumb_uphzw", Words{"点赞", Theme::SecondaryText, 12, {50, 15}}},
        {"icon_triangle", Icon{"arrow_drop_up", Theme::FaintIcon, 14}},
        {"icon_xuanshang", Icon{"paid", 0xfd8505, 27}},
        {"imgadd_nor", Icon{"add_a_photo", Theme::FaintIcon, 96, box(0xf7f7f7).outlined(Theme::Line, 1), 36}},
        {"qa_chosen", Icon{"check_circle", Theme::Blue, 22}},
        {"qa_unchosen", Icon{"radio_button_unchecked", Theme::Placeholder, 22}},
        {"re", Words{"热", Qt::white, 9, 13, Shape{.fill = Theme::Red, .radius = 2}}},
        {"shang", Words{"赏", Qt::white, 9, 13, Shape{.fill = Theme::Orange, .radius = 2}}},
        {"wd_icon_comments", Icon{"forum", Theme::SecondaryText, 19}},
    });
    routes::add<routes::Questions, UQQuestionsAndAnswersMainVC>();
    routes::add<routes::Question, UQQuestionsAndAnswersDetailVC>();
    routes::add<routes::MyQuestions, UQQuestionsAndAnswersMineMainVC>();
    routes::add<routes::AnswersToMe, UQQuestionsAndAnswersReplyMeVC>();
    routes::add<routes::TodaysQuestions, UQQACommentVC>();
    routes::add<routes::AskQuestion, UQQuestionsAndAnswersAddVC>();
    routes::add<routes::AnswererRanking, UQQARankingVC>();
}
