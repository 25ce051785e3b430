#include "community/people/home/UQHomePageSwitchView.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal CountTop = 9;
constexpr qreal CountHeight = 20;
constexpr qreal NameHeight = 16;
constexpr qreal BarWidth = 36;
constexpr qreal BarHeight = 2;

QString countText(qint64 count)
{
    return QString::number(count);
}

} // namespace

UQHomePageSwitchView::UQHomePageSwitchView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal width = frame.width() / 3;
    for (int i = 0; i < 3; ++i) {
        auto* column = add<View>({width * i, 0, width, Height});
        column->setOnTap({this, [this, i] { tabTapped(i); }});
        Tab& tab = tabs[i];
        tab.count =
            column->add<Label>({0, CountTop, width, CountHeight}, "0",
                               TextStyle{.size = Theme::HeadingSize, .color = Theme::Text, .bold = true});
        tab.count->setAlignment(Qt::AlignCenter);
        tab.name = column->add<Label>({0, CountTop + CountHeight, width, NameHeight}, QString(),
                                      TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
        tab.name->setAlignment(Qt::AlignCenter);
        tab.bar = column->add<View>({(width - BarWidth) / 2, Height - BarHeight, BarWidth, BarHeight});
        tab.bar->setBackgroundColor(Theme::Blue);
    }
    add<Hairline>({0, Height - Hairline::Thickness, frame.width(), Hairline::Thickness});
    setSendHightRow(0);
}

void UQHomePageSwitchView::initView(const UQHomePageInfoModel& userInfo)
{
    isMe = userInfo.isMe;
    const QStringList names =
        isMe ? QStringList{"回复的", "发表的", "收藏的"} : QStringList{"TA的回复", "TA的帖子", "TA的圈子"};
    const std::array<qint64, 3> counts{userInfo.replyCount, userInfo.tieZiCount,
                                       isMe ? userInfo.storeCount : userInfo.quanziCount};
    for (int i = 0; i < 3; ++i) {
        tabs[i].name->setText(names[i]);
        tabs[i].count->setText(countText(counts[i]));
        tabs[i].name->setAccessibleName(names[i]);
    }
}

void UQHomePageSwitchView::setSendHightRow(int tab)
{
    chosen = tab;
    for (int i = 0; i < 3; ++i) {
        const bool isChosen = i == tab;
        tabs[i].count->setTextColor(isChosen ? Theme::Blue : Theme::Text);
        tabs[i].name->setTextColor(isChosen ? Theme::Blue : Theme::HintText);
        tabs[i].bar->setVisible(isChosen);
    }
}

void UQHomePageSwitchView::tabTapped(int tab)
{
    if (isMe && tab == 1)
        Analytics::event("healthcircle_my_respond_clickrate", "健康圈我的回应的点击数");
    if (isMe && tab == 2)
        Analytics::event("ealthcircle_my_focus_clickrate", "健康圈我的关注的点击");
    setSendHightRow(tab);
    const std::array<const Action*, 3> actions{&didTapCircleInfo, &didTapCircle, &didTapWatch};
    (*actions[tab])();
}
