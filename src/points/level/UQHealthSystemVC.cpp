#include "points/level/UQHealthSystemVC.h"

#include "platform/controls/ImageView.h"

namespace {

constexpr qreal IconSize = 120;
constexpr qreal IconTop = 40;
constexpr qreal TextInset = 30;
constexpr qreal TextHeight = 150;
constexpr qreal ButtonWidth = 200;
constexpr qreal ButtonHeight = 40;

constexpr auto Explanation =
    "完成健康任务可以获得经验值，经验值累积到一定数值即可升级。\n等级越高，享受的积分倍数和专属权益越多，"
    "每日签到、阅读资讯、发帖互动都能快速提升等级。";

} // namespace

void UQHealthSystemVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("等级系统");
    auto* iconImageView =
        add<ImageView>({(Screen::Width - IconSize) / 2, Screen::NavBarHeight + IconTop, IconSize, IconSize},
                       Picture("levelSystem"));
    auto* contentLabel = add<Label>(
        {TextInset, iconImageView->bottom() + 24, Screen::Width - 2 * TextInset, TextHeight}, Explanation,
        TextStyle{.size = Theme::BodySize,
                  .color = Theme::SecondaryText,
                  .align = Qt::AlignTop,
                  .lines = 0,
                  .lineSpacing = 6});
    contentLabel->fitHeight();
    // The button leads nowhere yet.
    add<Button>({(Screen::Width - ButtonWidth) / 2, contentLabel->bottom() + 30, ButtonWidth, ButtonHeight},
                "快速升级", Theme::ActionTitle)
        ->filled(Theme::Blue, 5);
}
