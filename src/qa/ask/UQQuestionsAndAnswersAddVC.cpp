#include "qa/ask/UQQuestionsAndAnswersAddVC.h"

#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "api/GoodsCalls.h"
#include "api/QuestionSubmissionCalls.h"
#include "models/HealthTaskList.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/controls/PickerSheet.h"
#include "platform/controls/TextView.h"
#include "qa/ask/UQRewardPanel.h"
#include "qa/tags/QuestionTags.h"
#include "services/PublicStatistics.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"
#include "ui/pictures/PictureTray.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal S = W / 320;
constexpr qreal BoxInset = 6, BoxTop = 2, BoxShortening = 400;
constexpr qreal ToolHeight = 80, ToolLine = 43;
constexpr Frame TagFrame{13, 11, 68, 24};
constexpr Frame AnonymousFrame{W - 81, 13, 68, 24};
constexpr Frame PictureIconFrame{13, 48, 27, 27};
constexpr Frame PromptFrame{W - 148, 54, 103, 14};
constexpr Frame IdleRewardFrame{W - 40, 46, 27, 27};
constexpr Frame ChosenRewardFrame{W - 63, 46, 54, 27};
constexpr qreal HintTop = 14, TrayTop = 38, HintLeft = 12;
constexpr qreal TileSide = 96 * S, TileGap = 4 * S;
constexpr int LeastCharacters = 5;
constexpr int AskTaskId = 4;
// Statistics
constexpr auto AskPageVisit = "19";
/// The hospital's serial when the phone is on no partner's network.
const QString NoAccessPoint = "000000000000";

using Tag = UQQuestionsAndAnswersTagModel;

const TextStyle ToolStyle{.size = Theme::CaptionSize, .color = Theme::Blue};

} // namespace

const QList<int> UQQuestionsAndAnswersAddVC::xsScoreArra{0, 5, 10, 20, 30, 50, 70, 100};

void UQQuestionsAndAnswersAddVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("我要提问");
    analyticsName = "我要提问";
    leftButton->setPicture({});
    leftButton->setTitle("取消");
    leftButton->setAccessibleName("取消");
    leftButton->setTextStyle({.size = Theme::LeadSize, .color = Theme::HintText});
    setRightBy("发布", {this, &UQQuestionsAndAnswersAddVC::publicBtnClick});

    View* content = add<View>(Screen::BelowNavBar);
    content->setBackgroundColor(Qt::white);
    auto* box = content->add<View>({BoxInset, BoxTop, W - 2 * BoxInset, Screen::Height - BoxShortening});
    box->setBorder(Theme::Line, 1);
    box->setCornerRadius(2);
    textView = box->add<TextView>(box->bounds().adjusted(4, 4, -4, -4),
                                  "请输入您的问题,细致的描述能更快更精确地为您找到答案哦。",
                                  TextStyle{.size = Theme::BodySize});
    layoutTools(content, box->bottom());

    rquestTags();
    requestMyScore({});
    Notifications::TaskAlertView.observe({this, [this] { requestMyScore({}); }});
}

void UQQuestionsAndAnswersAddVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    PublicStatistics::beginLogPageView(StatisticsArea::Questions, AskPageVisit);
}

void UQQuestionsAndAnswersAddVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    PublicStatistics::endLogPageView(StatisticsArea::Questions, AskPageVisit);
}

void UQQuestionsAndAnswersAddVC::layoutTools(View* content, qreal top)
{
    auto* tools = content->add<View>({0, top, W, ToolHeight});
    tagBtn = tools->add<Button>(TagFrame, "选择分类>", ToolStyle);
    tagBtn->outlined(Theme::Blue, 2);
    tagBtn->setOnTap({this, &UQQuestionsAndAnswersAddVC::tagBtnClick});
    anonymousBtn = tools->add<Button>(AnonymousFrame, "匿名提问", ToolStyle);
    anonymousBtn->setPicture(Picture("icon_niming"));
    anonymousBtn->setPicture(Picture("icon_niming_xuanzhong"), Button::Selected);
    anonymousBtn->setOnTap({this, &UQQuestionsAndAnswersAddVC::anonymousBtnClick});
    tools->add<Hairline>({0, ToolLine, W, Hairline::Thickness});
    tools->add<Button>(PictureIconFrame, Picture("icon_pic"), "图片")
        ->setOnTap({this, [] { Window::current().endEditing(); }});
    xsLabelPrompt =
        tools->add<Label>(PromptFrame, "悬赏提问更效率",
                          TextStyle{.size = Theme::BodySize, .color = Theme::Blue, .align = Qt::AlignRight});
    rewardBtn = tools->add<Button>(IdleRewardFrame, Picture("icon_xuanshang"), "悬赏");
    rewardBtn->setTextStyle({.size = Theme::LeadSize, .color = 0xfd8505});
    rewardBtn->setOnTap({this, &UQQuestionsAndAnswersAddVC::rewardBtnClick});
    // The blue prompt reads as a link to the same chooser.
    xsLabelPrompt->setOnTap({this, &UQQuestionsAndAnswersAddVC::rewardBtnClick});

    content->add<Label>({HintLeft, tools->bottom() + HintTop, 100, 14}, "最多可上传3张图",
                        TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    picView = content->add<PictureTray>(
        {HintLeft * S, tools->bottom() + TrayTop, W - 2 * HintLeft * S, TileSide}, &arrayPic,
        PictureTray::Look{.columns = MostPictures,
                          .side = TileSide,
                          .columnGap = TileGap,
                          .rowGap = TileGap,
                          .addPicture = Picture("imgadd_nor")});
    arrayPic.changed = {this, [this] { picView->displayImage(); }};
}

void UQQuestionsAndAnswersAddVC::rquestTags()
{
    QuestionTags::requestTags({this, [this](const QList<Tag>& tags) { tagsArray = tags; }}, {});
}

void UQQuestionsAndAnswersAddVC::tagBtnClick()
{
    QStringList topics;
    for (const UQQuestionsAndAnswersTagModel& tag : tagsArray)
        topics << tag.topic;
    PickerSheet::pickRow("选择分类", topics, std::max(selectTag, 0),
                         {this, [this](int row) {
                              selectTag = row;
                              selectTagIdResult = tagsArray[row].Id;
                              tagBtn->setTitle(tagsArray[row].topic);
                          }});
}

void UQQuestionsAndAnswersAddVC::anonymousBtnClick()
{
    isAnonymous = !isAnonymous;
    anonymousBtn->setSelected(isAnonymous);
}

void UQQuestionsAndAnswersAddVC::requestMyScore(Action completion)
{
    HTTPRequest::userGetScore({this,
                               [this, completion](int points) {
                                   myscore = points;
                                   loadMyScoreSuccess = true;
                                   // An open panel follows every balance fetched.
                                   if (xsView)
                                       xsView->showBalance(myscore);
                                   completion();
                               }},
                              {this, [completion](const RequestError&) { completion(); }});
}

void UQQuestionsAndAnswersAddVC::rewardBtnClick()
{
    const auto open = [this] {
        Window::current().endEditing();
        xsView = new UQRewardPanel(xsScoreArra, curentScore, myscore);
        xsView->onChoose = {this, [this](int score) {
                                xsView->dismiss();
                                rewordBtnSelect(score);
                            }};
        xsView->present();
    };
    if (loadMyScoreSuccess)
        return open();
    requestMyScore({this, open});
}

void UQQuestionsAndAnswersAddVC::rewordBtnSelect(int score)
{
    curentScore = score;
    xsLabelPrompt->setVisible(score == 0);
    if (score == 0) {
        rewardBtn->setFrame(IdleRewardFrame);
        rewardBtn->setTitle({});
        rewardBtn->setPicture(Picture("icon_xuanshang"));
        rewardBtn->setAlignment(Qt::AlignCenter);
        return;
    }
    rewardBtn->setFrame(ChosenRewardFrame);
    rewardBtn->setTitle(QString::number(score));
    rewardBtn->setPicture(Picture("wd_icon_jifen"));
    rewardBtn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

VerificationModel UQQuestionsAndAnswersAddVC::verification()
{
    const VerificationModel verdict = VerificationModel::of(textView->text());
    if (verdict.message == VerificationModel::TooLong)
        textView->beginEditing();
    return verdict;
}

void UQQuestionsAndAnswersAddVC::publicBtnClick()
{
    Window::current().endEditing();
    const bool inHospital = ZVCommonTool::getAPModel().ap_sn != NoAccessPoint;
    if (inHospital)
        Analytics::event("hzwdwtfbdjh", "发布问题”（院内）点击量");
    else
        Analytics::event("hzwdwtfbdj", "发布问题”（院外）点击量");
    if (publishing)
        return;
    const QString text = textView->text();
    if (text.trimmed().isEmpty())
        return toastInCenter("请输入提问内容", this);
    if (text.size() < LeastCharacters)
        return toastInCenter("提问内容不少于5个字", this);
    if (selectTagIdResult.isEmpty())
        return toastInCenter("请选择分类", this);

    // One publish at a time, under the overlay, whatever is left to upload.
    publishing = true;
    const bool uploads =
        std::ranges::any_of(arrayPic.pictures(), [](const auto& picture) { return !picture.isUpLoad; });
    showLoadingView(uploads ? "上传图片中..." : "上传问题中...");
    arrayPic.upload({this, &UQQuestionsAndAnswersAddVC::requestInfo}, {this, [this](const RequestError&) {
                                                                           publishing = false;
                                                                           removeLoadingView();
                                                                           toastInCenter("图片上传失败",
                                                                                         this);
                                                                       }});
}

void UQQuestionsAndAnswersAddVC::requestInfo(const QStringList& addresses)
{
    // A reward is taken from the points: the page stays until the answer says whether the question was asked.
    holdPage(true);
    HTTPRequest::helpTalk_submit(
        addresses, textView->text(), selectTagIdResult, isAnonymous ? "1" : "0", QString::number(curentScore),
        {this,
         [this](const UQQuestionsAndAnswersMainModel& served) {
             publishing = false;
             holdPage(false);
             removeLoadingView();
             UQQuestionsAndAnswersMainModel question = served;
             question.topicId = selectTagIdResult;
             toastInCenter("问题上传成功");
             PublicConfig::finshTaskOfAlertView(AskTaskId);
             const Callback<const UQQuestionsAndAnswersMainModel&> published = opened.pubSuccessBlock;
             close(false);
             published(question);
         }},
        {this, [this](const RequestError& error) {
             publishing = false;
             holdPage(false);
             removeLoadingView();
             // The answer was lost, and perhaps not the question with any reward: asking again could ask, and
             // pay, twice.
             if (error.mayHaveBeenDone())
                 return unconfirmed();
             toastInCenter("问题上传失败", this);
         }});
}

void UQQuestionsAndAnswersAddVC::unconfirmed()
{
    UQAlertController::showAlert("提问未能确认", "请在“我的提问”中查看是否已发布\n以免重复提交",
                                 "查看我的提问", {}, {this, [this](int, const QString&) {
                                                          close(false);
                                                          routes::push(routes::MyQuestions{});
                                                      }});
}
