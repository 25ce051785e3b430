#include "mine/help/UQQuestionListViewController.h"

#include "Common/text/Measuring.h"
#include "api/FeedbackCalls.h"
#include "models/Records.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int PageSize = 10;
constexpr qreal W = Screen::Width;
constexpr QColor QuestionBlue{Theme::Blue};
constexpr QColor Grey{146, 146, 146};
constexpr QColor ListBackground{245, 245, 245};
constexpr qreal HeadingLeft = 20;
constexpr qreal HeadingHeight = 75;
constexpr qreal ListTop = Screen::NavBarHeight + HeadingHeight + Hairline::Thickness;
constexpr qreal RowHeight = 60;
constexpr qreal RowTextLeft = 20;
constexpr qreal RowTextTop = 10;
constexpr qreal RowTextHeight = 40;
constexpr QSizeF ArrowSize{7, 13};
constexpr qreal ArrowTop = 23;
constexpr qreal AnswerQuestionHeight = 50;
constexpr qreal AnswerInset = 20;
constexpr qreal MostAnswerHeight = 200;
constexpr qreal ButtonGap = 20;
constexpr qreal ButtonHeight = 40;
constexpr qreal ButtonLeft = 15;
constexpr qreal ButtonWidth = W / 2 - 25;

/// A common problem, in blue, with an arrow.
class UQQuestionListCell : public View {
public:
    explicit UQQuestionListCell(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Qt::white);
        label = add<Label>({RowTextLeft, RowTextTop, W - 2 * RowTextLeft, RowTextHeight}, "",
                           TextStyle{.size = Theme::BodySize, .color = QuestionBlue, .lines = 2});
        add<ImageView>({{W - RowTextLeft, ArrowTop}, ArrowSize}, Picture("zxkf_yjt_icon"));
        add<Hairline>({0, RowHeight - Hairline::Thickness, W, Hairline::Thickness}, Grey);
    }

    void updateViewByData(const UQQuestionModel& question) { label->setText(question.questionContent); }

private:
    Label* label;
};

} // namespace

UQQuestionListView::UQQuestionListView(const Frame& frame) : UQSuperTableView(frame)
{
    setBackgroundColor({246, 246, 246});
    m_tableView->setBackgroundColor(ListBackground);
    m_tableView->showsSeparators = false;
    m_tableView->rowHeight = RowHeight;
    m_tableView->bind<UQQuestionListCell>(arrayData.items(), &UQQuestionListCell::updateViewByData,
                                          {this, &UQQuestionListView::open});
    // A short first page is the whole list; after it, only an empty page ends it.
    arrayData.attach(body,
                     {.paging = {.pageSize = PageSize, .end = ListEnd::ShortFirstPage},
                      .showsFailedView = false,
                      .toast = FailureToast::Always},
                     [this](const PageLoad<UQQuestionModel>& page) { request(page); });
    arrayData.onLoaded = {this, [this] { refreshHeader->setCurrentDate(); }};
    body.show(&arrayData);
}

void UQQuestionListView::request(const PageLoad<UQQuestionModel>& page)
{
    HTTPRequest::suggestProblemList(page.number, page.size, page.success, page.failure);
}

void UQQuestionListView::open(const UQQuestionModel& question)
{
    Analytics::event("FAQ" + question.questionID, {});
    HTTPRequest::suggestProblemClick(question.questionID, {},
                                     {this, [](const RequestError& error) { toast(error.message()); }});
    routes::push(routes::HelpAnswer{.questionId = question.questionID,
                                    .question = question.questionContent,
                                    .answer = question.answerContent});
}

void UQQuestionListViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("在线客服");
    analyticsName = "在线客服";
    setBackgroundColor(Qt::white);
    add<Label>({HeadingLeft, Screen::NavBarHeight, W - HeadingLeft, HeadingHeight}, "你遇到了什么问题？",
               TextStyle{.size = Theme::HeadingSize, .color = Grey});
    add<Hairline>({0, ListTop - Hairline::Thickness, W, Hairline::Thickness}, Grey);
    questionListView = add<UQQuestionListView>(Frame{0, ListTop, W, Screen::Height - ListTop});
    questionListView->firstLoad();
}

UQAnswerQuestionViewController::UQAnswerQuestionViewController(const routes::HelpAnswer& route)
    : uqquestionModel(route)
{
}

void UQAnswerQuestionViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("在线客服");
    analyticsName = "在线客服";
    auto* background = add<View>(Screen::BelowNavBar);
    background->setBackgroundColor(Theme::PaleBackground);

    background->add<Label>({AnswerInset, 0, W - 2 * AnswerInset, AnswerQuestionHeight},
                           "问:" + uqquestionModel.question,
                           TextStyle{.size = Theme::HeadingSize, .color = QuestionBlue, .lines = 2});
    background->add<ImageView>({0, AnswerQuestionHeight, W, Hairline::Thickness}, Picture("hot_line"));

    const QString answer = "答:" + uqquestionModel.answer;
    const qreal answerHeight = std::ceil(
        PublicConfig::autoLabelSize(answer, {W - 2 * AnswerInset, MostAnswerHeight}, Theme::BodySize)
            .height());
    const qreal answerTop = AnswerQuestionHeight + 1;
    background->add<Label>(
        {AnswerInset, answerTop + AnswerInset, W - 2 * AnswerInset, answerHeight}, answer,
        TextStyle{.size = Theme::BodySize, .color = Grey, .align = Qt::AlignTop, .lines = 0});
    const qreal lineTop = answerTop + answerHeight + 2 * AnswerInset;
    background->add<ImageView>({0, lineTop, W, Hairline::Thickness}, Picture("hot_line"));

    const qreal buttonTop = lineTop + ButtonGap;
    background
        ->add<Button>({ButtonLeft, buttonTop, ButtonWidth, ButtonHeight}, "仍有问题", Theme::ActionTitle)
        ->filled(Grey, 4) // rounded as the picture of its neighbour is
        ->setOnTap({this, [this] {
                        routes::push(routes::HelpReport{.questionId = uqquestionModel.questionId,
                                                        .question = uqquestionModel.question});
                    }});
    auto* understood =
        background->add<Button>({ButtonLeft + ButtonWidth + ButtonGap, buttonTop, ButtonWidth, ButtonHeight},
                                "我知道了", Theme::ActionTitle);
    understood->setBackgroundPicture(Picture("userLogin"));
    understood->setOnTap({this, [this] { goBack(); }});
}
