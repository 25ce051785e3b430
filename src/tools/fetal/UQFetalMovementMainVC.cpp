#include "tools/fetal/UQFetalMovementMainVC.h"

#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "api/FetalMovementCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "platform/controls/ImageView.h"
#include "platform/device/LifeCycle.h"
#include "platform/scroll/ScrollView.h"
#include "routes/CirclesRoutes.h"
#include "tools/ToolShare.h"
#include "tools/fetal/FMCornerView.h"
#include "tools/fetal/UQFMHistoryVC.h"
#include "tools/fetal/UQFMRemindView.h"
#include "tools/fetal/UQFMScienceVC.h"
#include "tools/fetal/UnsentFetalRecords.h"
#include "ui/controls/VerticalButton.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr QColor Ground{0xe1, 0xf9, 0xff};
constexpr QColor Pink{0xfe, 0x9b, 0x9b};
constexpr qreal W = Screen::Width;
constexpr qreal CentreSide = W * 211 / 375;
constexpr qreal RingWidth = W * 23 / 375;
constexpr qreal Margin = 15;
constexpr qreal TopGap = 40;
constexpr qreal TimeTop = 60;
constexpr QSizeF TimeSize{51, 21};
constexpr qreal CountSide = 71;
constexpr qreal CountBand = 28;
constexpr qreal PromptGap = 25;
constexpr qreal CloseGap = 49;
constexpr QSizeF CloseSize{76, 34};
constexpr QSizeF EndPromptSize{240, 45};
constexpr qreal BottomGap = W * 122 / 375;
constexpr qreal BottomHeight = 92;
constexpr qreal EntryWidth = 80;
constexpr qreal MinimumContent = 504;
constexpr Duration TouchFeedback = 200ms;
constexpr Duration TipTime = 2s;
constexpr char UnsentNotice[] = "本次记录尚未上传，联网后将自动补传";
constexpr char UnkeptNotice[] = "手机存储空间已满，本次记录未能保存，请联网后再离开";

QString clockText(int seconds)
{
    return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace

void UQFetalMovementMainVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "数胎动主页";
    setCurrentTitle("数胎动");
    Device::EnteredForeground.observe({this, &UQFetalMovementMainVC::startCountDownTimer});
    Device::EnteredBackground.observe({this, &UQFetalMovementMainVC::invalidCountDownTimer});
    setRightBy(ToolShare::glyph(), "分享", {this, [] { ToolShare::share(); }});
    setupUI();
    reloadData();
    UnsentFetalRecords::sendAgain();
}

void UQFetalMovementMainVC::setupUI()
{
    scrollView = add<ScrollView>(Screen::BelowNavBar);
    scrollView->bounces = false;
    const qreal contentHeight = std::max(Screen::Height - Screen::NavBarHeight, MinimumContent);
    scrollView->setContentHeight(contentHeight);
    auto* content = scrollView->add<View>({0, 0, W, contentHeight});
    content->setBackgroundColor(Ground);

    auto* remindButton = content->add<VerticalButton>({Margin, TopGap, 84, 52}, "设置提醒不会忘",
                                                      TextStyle{.size = Theme::CaptionSize});
    remindButton->setPicture("icon_fm_clock");
    remindButton->setVerticalSpace(10);
    remindButton->setOnTap({this, &UQFetalMovementMainVC::onRemind});

    auto* frequencyView = content->add<View>({W - Margin - CountSide, TopGap, CountSide, CountSide});
    frequencyView->setBackgroundColor(Qt::white);
    frequencyView->setCornerRadius(6);
    auto* band = frequencyView->add<Label>(
        {0, 0, CountSide, CountBand}, "胎动次数",
        TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .align = Qt::AlignCenter});
    band->setBackgroundColor(Theme::Blue);
    auto* unit = frequencyView->add<Label>({CountSide - 15 - 13, CountSide - 12 - 13, 13, 13}, "次",
                                           TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue});
    frequencyLabel = frequencyView->add<Label>(
        {0, CountSide - 12 - 24, unit->left() - 6, 24}, "0",
        TextStyle{.size = 30, .color = Theme::Blue, .bold = true, .align = Qt::AlignRight});

    timeLabel = content->add<Label>(
        {(W - TimeSize.width()) / 2, TimeTop, TimeSize.width(), TimeSize.height()}, "00:00",
        TextStyle{.size = Theme::BodySize, .color = Theme::Blue, .align = Qt::AlignCenter});
    timeLabel->setBorder(Theme::Blue, 1);
    timeLabel->setCornerRadius(5);

    const Frame centre{(W - CentreSide) / 2, timeLabel->bottom() + 10, CentreSide, CentreSide};
    auto* centerView = content->add<View>(centre);
    cornerView = centerView->add<FMCornerView>({0, 0, CentreSide, CentreSide});
    cornerView->setLineWidth(RingWidth);
    const Frame inner{RingWidth, RingWidth, CentreSide - 2 * RingWidth, CentreSide - 2 * RingWidth};
    touchButton = centerView->add<Button>(inner, Picture("icon_fm_center_small"), "有胎动时点我");
    touchButton->setDimsWhenPressed(false);
    touchButton->setOnTap({this, &UQFetalMovementMainVC::onTouch});
    startButton =
        centerView
            ->add<Button>(inner, "开始计数", TextStyle{.size = Theme::DisplaySize, .color = Theme::Blue})
            ->filled(Qt::white, (CentreSide - RingWidth) / 2);
    startButton->setOnTap({this, &UQFetalMovementMainVC::onStart});
    centerView->add<ImageView>(inner, "icon_fm_ring", ContentMode::Stretch)->setInteractive(false);
    endContentView = centerView->add<View>(inner);
    const qreal middle = inner.height() / 2;
    endContentView->add<Label>(
        {0, middle - 18 - 16, inner.width(), 16}, "本次胎动记录",
        TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText, .align = Qt::AlignCenter});
    endTimesLabel =
        endContentView->add<Label>({0, middle + 5, inner.width(), 25}, QString(),
                                   TextStyle{.size = 23, .color = Pink, .align = Qt::AlignCenter});
    endContentView->setInteractive(false);

    promptImageView = content->add<ImageView>({centre.left() - W * 13 / 375, centre.top() + RingWidth, 0, 0},
                                              "icon_fm_prompt");
    promptImageView->sizeToFit();
    promptImageView->setInteractive(false);

    promptLabel = content->add<Label>(
        {Margin, centre.bottom() + PromptGap, W - 2 * Margin, 15}, QString(),
        TextStyle{.size = Theme::BodySize, .color = Theme::Blue, .align = Qt::AlignCenter});
    promptLabel->hide();
    closeButton = content
                      ->add<Button>({(W - CloseSize.width()) / 2, centre.bottom() + CloseGap,
                                     CloseSize.width(), CloseSize.height()},
                                    "结束", TextStyle{.size = Theme::HeadingSize, .color = Theme::Blue})
                      ->filled(Qt::white, 5)
                      ->outlined(Theme::Blue, 5, 1);
    closeButton->setOnTap({this, &UQFetalMovementMainVC::onClose});

    addBottomEntries(content, centre.bottom() + BottomGap);

    // The hint under a result stays in place while the page scrolls.
    endPromptView =
        add<View>({(W - EndPromptSize.width()) / 2, Screen::NavBarHeight + centre.bottom() + PromptGap,
                   EndPromptSize.width(), EndPromptSize.height()});
    auto* bulb = endPromptView->add<ImageView>({0, 0, 0, 0}, "icon_fm_light");
    bulb->sizeToFit();
    bulb->setTop((EndPromptSize.height() - bulb->frame().height()) / 2);
    auto* hint = endPromptView->add<Label>(
        {bulb->right() + 15, 0, EndPromptSize.width() - bulb->right() - 15, EndPromptSize.height()},
        "正常胎动每小时应在3次以上\n详情请点击“胎动小科普”",
        TextStyle{.size = Theme::BodySize, .lines = 2, .lineSpacing = 8});
    hint->emphasize("3次", {.color = Theme::Blue});
    hint->emphasize("“胎动小科普”", {.color = Theme::Blue});
}

void UQFetalMovementMainVC::addBottomEntries(View* content, qreal top)
{
    struct Entry {
        QString title;
        QString picture;
        Action open;
        const char* event;
        QString label;
    };
    const Entry entries[] = {
        {"孕妈圈",
         "icon_fm_pregnant_woman",
         {this, &UQFetalMovementMainVC::openMothersCircle},
         "stdqzrkdj",
         "“数胎动”圈子入口点击量"},
        {"胎动小科普",
         "icon_fm_popular_science",
         {this, [this] { navigationController()->push(new UQFMScienceVC); }},
         "stdtdxkpdj",
         "“数胎动”胎动小科普点击量"},
        {"历史记录",
         "icon_fm_record",
         {this, [this] { navigationController()->push(new UQFMHistoryVC); }},
         "stdlsjldj",
         "“数胎动”历史记录点击量"},
    };
    auto* bottomView = content->add<View>({0, top, W, BottomHeight});
    for (int i = 0; i < 3; ++i) {
        auto* entry = bottomView->add<VerticalButton>(
            {(W / 3 - EntryWidth) / 2 + i * W / 3, 0, EntryWidth, BottomHeight}, entries[i].title,
            TextStyle{.size = Theme::CaptionSize});
        entry->setPicture(entries[i].picture);
        entry->setVerticalSpace(14);
        entry->setOnTap({this, [open = entries[i].open, event = entries[i].event, label = entries[i].label] {
                             Analytics::event(event, label);
                             open();
                         }});
    }
}

void UQFetalMovementMainVC::viewDidAppear()
{
    ZVSuperViewController::viewDidAppear();
    if (startDate)
        startCountDownTimer();
}

void UQFetalMovementMainVC::viewDidDisappear()
{
    ZVSuperViewController::viewDidDisappear();
    invalidCountDownTimer();
}

void UQFetalMovementMainVC::onStart()
{
    startDate = Clock::now();
    countingUser = ZVUser_Info::getUserInfo().my_User_id;
    records.clear();
    startCountDownTimer();
    Analytics::event("stdksjsdj", "“数胎动”开始计数点击量");
}

void UQFetalMovementMainVC::startCountDownTimer()
{
    invalidCountDownTimer();
    if (!startDate)
        return;
    followClock();
    if (secondsLeft > 0)
        timer.repeat(1s, {this, &UQFetalMovementMainVC::onCountDownTimer});
    reloadData();
}

void UQFetalMovementMainVC::followClock()
{
    // The display runs one second ahead: "59:59" as soon as counting starts, and the hour is over when the
    // last second begins. Each tick reads the clock, so ticks that were never run cost nothing.
    const qint64 elapsed = startDate->secsTo(Clock::now());
    secondsLeft = int(std::clamp<qint64>(CountingSeconds - 1 - elapsed, 0, CountingSeconds - 1));
}

void UQFetalMovementMainVC::onCountDownTimer()
{
    followClock();
    reloadData();
    if (secondsLeft <= 0)
        invalidCountDownTimer();
}

void UQFetalMovementMainVC::onTouch()
{
    touchButton->setPicture("icon_fm_center_big");
    touchFeedback.start(TouchFeedback, {this, [this] { touchButton->setPicture("icon_fm_center_small"); }});
    if (!startDate || secondsLeft <= 0)
        return;
    // Between ticks the clock has moved on; a tap counts at the second it happened.
    followClock();
    const int now = secondsLeft;
    if (!records.isEmpty() && records.last() - now < RepeatWindow) {
        promptLabel->setText("5分钟内多次胎动只算一次有效哦");
        promptLabel->show();
        showTipsTimer.start(TipTime, {this, [this] { promptLabel->hide(); }});
        return;
    }
    records.append(now);
    cornerView->addRoundPoint(qreal(CountingSeconds - now) / CountingSeconds);
    reloadData();
}

void UQFetalMovementMainVC::reloadData()
{
    timeLabel->setText(clockText(secondsLeft));
    frequencyLabel->setText(QString::number(records.size()));
    const bool idle = !startDate;
    const bool finished = startDate && secondsLeft <= 0;
    const bool counting = !idle && !finished;
    startButton->setVisible(idle);
    touchButton->setVisible(counting);
    closeButton->setVisible(counting);
    promptImageView->setVisible(counting && records.isEmpty());
    endContentView->setVisible(finished);
    endPromptView->setVisible(finished);
    if (idle)
        return cornerView->setProgress(0);
    if (counting)
        return cornerView->setProgress(qreal(CountingSeconds - secondsLeft) / CountingSeconds);
    cornerView->setProgress(1);
    promptLabel->hide();
    endTimesLabel->setText(QString("%1次/小时").arg(records.size()));
    uploadRecord();
}

void UQFetalMovementMainVC::uploadRecord()
{
    if (!startDate || secondsLeft > 0 || isUploadRecord || isUploading)
        return;
    // The kept hour may have been sent meanwhile, when the network came back.
    if (triedUpload && !UnsentFetalRecords::holds(countingUser, *startDate)) {
        isUploadRecord = true;
        return;
    }
    triedUpload = true;
    isUploading = true;
    showLoading("上传记录...", this);
    const auto uploaded = [this] {
        isUploading = false;
        isUploadRecord = true;
        hideAllHuds(this);
    };
    const auto failed = [this](const RequestError& error) {
        isUploading = false; // sent again at the next redisplay
        hideAllHuds(this);
        showError(UnsentFetalRecords::isLostOnQuit(countingUser, *startDate) ? UnkeptNotice : error.message(),
                  this);
    };
    UnsentFetalRecords::send(countingUser, int(records.size()), *startDate, {this, uploaded}, {this, failed});
}

void UQFetalMovementMainVC::confirmEnd(const QString& message, Action ended)
{
    showAlert("提示", message, {AlertAction::cancel("我点错了"), {"结束计数", std::move(ended)}});
}

void UQFetalMovementMainVC::onClose()
{
    if (secondsLeft > 0)
        confirmEnd("现在结束，记录数据将不予保存，确定要结束吗？",
                   {this, &UQFetalMovementMainVC::closeCount});
    Analytics::event("stdjsandj", "“数胎动”结束按钮点击量");
}

void UQFetalMovementMainVC::goBack()
{
    if (secondsLeft <= 0) {
        if (startDate && !isUploadRecord && UnsentFetalRecords::holds(countingUser, *startDate))
            toast(UnsentFetalRecords::isLostOnQuit(countingUser, *startDate) ? UnkeptNotice : UnsentNotice);
        return ZVSuperViewController::goBack();
    }
    confirmEnd("现在退出，记录数据将不予保存，确定要结束吗？", {this, [this] {
                                                                    closeCount();
                                                                    ZVSuperViewController::goBack();
                                                                }});
}

void UQFetalMovementMainVC::closeCount()
{
    startDate.reset();
    secondsLeft = 0;
    records.clear();
    cornerView->deleteAllRoundPoint();
    invalidCountDownTimer();
    reloadData();
}

void UQFetalMovementMainVC::onRemind()
{
    Analytics::event("stdsztxdj", "“数胎动”设置提醒点击量");
    if (remindModel)
        return showRemindView();
    showLoadingGif(this);
    const auto loaded = [this](const UQFMRemindModel& settings) {
        hideAllHuds(this);
        remindModel = settings;
        showRemindView();
    };
    UQFMRequest::getFetalMovementRemindWithCompletion(
        {this, loaded}, {this, [this](const RequestError&) { hideAllHuds(this); }});
}

void UQFetalMovementMainVC::showRemindView()
{
    UQFMRemindView::showInView(*remindModel, {this, &UQFetalMovementMainVC::modifyRemindData});
}

void UQFetalMovementMainVC::modifyRemindData(const UQFMRemindModel& edited)
{
    showLoading("修改...", this);
    const auto saved = [this, edited, user = ZVUser_Info::getUserInfo().my_User_id] {
        hideAllHuds(this);
        remindModel = edited;
        if (ZVUser_Info::isMySelf(user))
            shell::reminders().scheduleLocalNotificationForFetalMovementWithData(edited);
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    UQFMRequest::modifyFetalMovementRemind(edited, {this, saved}, {this, failed});
}

void UQFetalMovementMainVC::openMothersCircle()
{
    showLoadingGif(this);
    const auto found = [this](qint64 circleId) {
        hideAllHuds(this);
        routes::push(routes::Circle{.typeId = circleId}, navigationController());
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    UQFMRequest::getYuMaQuanIdWithCompletion({this, found}, {this, failed});
}
