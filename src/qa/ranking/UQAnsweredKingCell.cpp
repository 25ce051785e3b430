#include "qa/ranking/UQAnsweredKingCell.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/cards/UQHomeCommonTopView.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal T = UQHomeCommonTopView::Height;
constexpr qreal BoxHeight = 85;
constexpr qreal CaptionWidth = 80;
constexpr QColor Badge{0xfc, 0x42, 0x41};
constexpr qreal NumberSize = 24;

} // namespace

UQAnsweredKingCell::UQAnsweredKingCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    topView = add<UQHomeCommonTopView>(UQHomeCommonTopView::Bounds);
    topView->setMoreTitle("      >", "健康互助王");
    topView->add<Label>({96, 14, 100, 20}, "互帮互助夺积分",
                        TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    auto* badge =
        topView->add<Label>({W - 84, 14, 56, 17}, "领取奖励",
                            TextStyle{.size = Theme::CaptionSize, .color = Badge, .align = Qt::AlignCenter});
    badge->setBorder(Badge, 1);
    badge->setCornerRadius(2);
    auto* claim = topView->add<Button>({W - 90, 0, 70, T}, Picture(), "领取奖励");
    claim->setOnTap({this, &UQAnsweredKingCell::receiveAwardClick});

    addBox(T + 15, "今日贡献", {"icon_exceptionalhzw", "icon_thumb_uphzw", "icon_answerhzw"}, false);
    addBox(T + 125, "今日成就", {"icon_have_been_adoptedhzw", "icon_by_thumb_uphzw"}, true);
    setAccessibleName("健康互助王");
    setOnTap({this, &UQAnsweredKingCell::viewClick});
    setModel(std::nullopt);
}

void UQAnsweredKingCell::addBox(qreal top, const QString& caption, const QStringList& pictures,
                                bool isAchievements)
{
    auto* box = add<View>({10, top, W - 20, BoxHeight});
    box->setBorder(Theme::Blue, 1);
    box->setCornerRadius(2);
    const qreal w = box->frame().width() / 3;
    const qreal s = (W - 120) / 3;
    for (int i = 0; i < pictures.size(); ++i) {
        const qreal x = isAchievements ? s + (s + 60) * i : w * i;
        const qreal width = isAchievements ? 60 : w;
        auto* number = box->add<Label>(
            {x + (isAchievements ? 3 : 2), 18, width, 26}, "0 次",
            TextStyle{.size = Theme::BodySize, .color = Theme::Text, .align = Qt::AlignCenter});
        arrayLabel << number;
        box->add<ImageView>(
            {isAchievements ? x : (w - 50) * 0.5 + w * i, 50, isAchievements ? 60.0 : 50.0, 15},
            Picture(pictures[i]));
    }
    add<Label>({(W - CaptionWidth) / 2, top - 7, CaptionWidth, 16}, caption,
               TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue, .align = Qt::AlignCenter})
        ->setBackgroundColor(Qt::white);
}

void UQAnsweredKingCell::setModel(const std::optional<UQHuzhuTopModel>& record)
{
    model = record;
    setVisible(record && record->display);
    const QStringList counts = record ? QStringList{record->dashang, record->dianzan, record->huida,
                                                    record->beicaina, record->beidianzan}
                                      : QStringList{"0", "0", "0", "0", "0"};
    for (int i = 0; i < arrayLabel.size(); ++i)
        setTitle(counts[i] + (i == 3 ? " 条" : " 次"), arrayLabel[i]);
}

void UQAnsweredKingCell::setTitle(const QString& text, Label* label)
{
    label->setText(text);
    label->emphasize(0, std::max<qsizetype>(0, text.size() - 2), {.size = NumberSize});
}

void UQAnsweredKingCell::receiveAwardClick()
{
    Analytics::event("syjkhzwlqjlrkdj", "首页健康互助王\"领取奖励\"入口点击量");
    viewClick();
}

void UQAnsweredKingCell::viewClick()
{
    const QString url = model ? model->h5_url : QString();
    PublicConfig::authenticateRun({this, [url] { PublicConfig::jumpWebView(url, "Quorin健康", true); }});
}
