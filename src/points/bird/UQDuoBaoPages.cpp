#include "points/bird/UQDuoBaoPages.h"

#include "api/EarlyBirdCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/core/Clock.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal StripTop = Screen::NavBarHeight + 20;
constexpr qreal Gap = 12;
constexpr qreal DayWidth = 80;
constexpr qreal DayHeight = 100;
constexpr qreal HistoryWidth = 230;
constexpr qreal HistoryHeight = 130;
constexpr qreal MarkSize = 22;

/// One day of the issue.
class UQDuoBaoTimeCell : public View {
public:
    explicit UQDuoBaoTimeCell(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Qt::white);
        setCornerRadius(6);
        timeLabel = add<Label>({0, 12, DayWidth, 20}, QString(),
                               TextStyle{.size = Theme::BodySize, .align = Qt::AlignCenter});
        isTodayIcon =
            add<ImageView>({(DayWidth - MarkSize) / 2, 44, MarkSize, MarkSize}, Picture("birdToday"));
        huaIcon = add<ImageView>({(DayWidth - MarkSize) / 2, 44, MarkSize, MarkSize}, Picture("birdMissed"));
        stateLabel = add<Label>(
            {0, 72, DayWidth, 18}, QString(),
            TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignCenter});
    }

    void show(const UQBirdDay& day, const QDate& today)
    {
        const QString& date = day.date;
        const bool isToday = day.isToday;
        const bool hasSigned = day.hasSigned;
        timeLabel->setText(date);
        isTodayIcon->setVisible(isToday);
        const QDate shown = QDate::fromString(QString::number(today.year()) + "-" + date, "yyyy-MM-dd");
        const bool isPast = !isToday && shown.isValid() && shown < today;
        huaIcon->setVisible(isPast && !hasSigned);
        stateLabel->setText(hasSigned ? "已签到" : isToday ? "今天" : isPast ? "未签到" : "");
    }

private:
    Label* timeLabel;
    ImageView* isTodayIcon;
    ImageView* huaIcon;
    Label* stateLabel;
};

/// One past issue.
class UQDuoBaoHistoryCell : public View {
public:
    explicit UQDuoBaoHistoryCell(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Qt::white);
        setCornerRadius(5);
        const TextStyle line{.size = Theme::FootnoteSize, .color = Theme::SecondaryText};
        titleLabel = add<Label>({12, 10, HistoryWidth - 24, 22}, QString(),
                                TextStyle{.size = Theme::LeadSize, .bold = true});
        pointNumLabel = add<Label>({12, 36, HistoryWidth - 24, 20}, QString(), line);
        apartNumLabel = add<Label>({12, 58, HistoryWidth - 24, 20}, QString(), line);
        apartTimeLabel = add<Label>({12, 80, HistoryWidth - 24, 20}, QString(), line);
        openLabel = add<Label>({12, 102, HistoryWidth - 24, 20}, QString(), line);
    }

    void initCell(const UQBirdActivityModel& issue)
    {
        titleLabel->setText(issue.issue);
        pointNumLabel->setText("奖金池：" + issue.all_money);
        apartNumLabel->setText("完成人次：" + issue.person_time);
        apartTimeLabel->setText("参与时间：" + issue.starttime);
        openLabel->setText("开奖时间：" + issue.lotteryDate);
    }

private:
    Label* titleLabel;
    Label* pointNumLabel;
    Label* apartNumLabel;
    Label* apartTimeLabel;
    Label* openLabel;
};

ScrollView* addStrip(View* page, qreal height)
{
    auto* strip = page->add<ScrollView>({0, StripTop, Screen::Width, height});
    strip->showsScrollIndicator = false;
    return strip;
}

} // namespace

void UQDuoBaoTimeVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("活动时间");
    setBackgroundColor(Theme::GroupedBackground);
    auto* strip = addStrip(this, DayHeight);
    qreal left = Gap;
    for (const UQBirdDay& day : std::as_const(timeList)) {
        strip->add<UQDuoBaoTimeCell>(Frame{left, 0, DayWidth, DayHeight})->show(day, Clock::now().date());
        left += DayWidth + Gap;
    }
    strip->setContentWidth(left);
}

void UQDuoBaoHistoryVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("往期回顾");
    setBackgroundColor(Theme::GroupedBackground);
    strip = addStrip(this, HistoryHeight);
    showLoadingView("努力加载中...");
    UQHomeRequest::getActivityList({this,
                                    [this](const QList<UQBirdActivityModel>& issues) {
                                        removeLoadingView();
                                        show(issues);
                                    }},
                                   {this, [this](const RequestError& error) {
                                        removeLoadingView();
                                        showError(error.message(), this);
                                    }});
}

void UQDuoBaoHistoryVC::show(const QList<UQBirdActivityModel>& issues)
{
    qreal left = Gap;
    for (const UQBirdActivityModel& issue : issues) {
        strip->add<UQDuoBaoHistoryCell>(Frame{left, 0, HistoryWidth, HistoryHeight})->initCell(issue);
        left += HistoryWidth + Gap;
    }
    strip->setContentWidth(left);
}
