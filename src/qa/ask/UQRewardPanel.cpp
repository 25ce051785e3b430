#include "qa/ask/UQRewardPanel.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "routes/PointsRoutes.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal Left = 22, ButtonGap = 24, ButtonHeight = 30, FirstRow = 50, RowStep = 41;
constexpr qreal ButtonWidth = (W - 116) / 4;
constexpr int PerRow = 4;
constexpr qreal BalanceTop = 150, HintTop = 170, LineHeight = 14;
constexpr Frame EarnFrame{W - 88, 12, 65, 21};
constexpr QColor PanelBackground{Theme::GroupedBackground};
constexpr QColor GreyButton{Theme::Line};
const QString BalancePrefix = "你可用的积分:";

} // namespace

UQRewardPanel::UQRewardPanel(const QList<int>& scores, int chosen, int balance)
    : Popup(Entrance::FromBottom), scores(scores)
{
    placeCard({W, Height}, PanelBackground);
    View* panel = card();
    panel->add<Label>({Left, 18, 84, LineHeight}, "选择悬赏值",
                      TextStyle{.size = Theme::CaptionSize, .color = Theme::Text});
    auto* earn =
        panel->add<Button>(EarnFrame, "赚积分", TextStyle{.size = Theme::CaptionSize, .color = Qt::white});
    earn->filled(Theme::Orange, EarnFrame.height() / 2);
    earn->setOnTap({this, [] { routes::push(routes::EarnPoints{}); }});
    for (qsizetype index = 0; index < scores.size(); ++index) {
        const Frame place{Left + (ButtonWidth + ButtonGap) * (index % PerRow),
                          FirstRow + RowStep * (index / PerRow), ButtonWidth, ButtonHeight};
        auto* button = panel->add<Button>(place, QString::number(scores[index]),
                                          TextStyle{.size = Theme::BodySize, .color = Theme::Text});
        button->setCornerRadius(4);
        button->setSelected(scores[index] == chosen);
        button->setOnTap({this, [this, index] { onChoose(this->scores[index]); }});
        xsBtnArray << button;
    }
    scoreLabel = panel->add<Label>(
        {0, BalanceTop, W, LineHeight}, QString(),
        TextStyle{.size = Theme::CaptionSize, .color = Theme::Text, .align = Qt::AlignHCenter});
    panel->add<Label>(
        {0, HintTop, W, LineHeight}, "提高悬赏值,更容易获取解答哦~",
        TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignHCenter});
    showBalance(balance);
}

void UQRewardPanel::showBalance(int balance)
{
    scoreLabel->setText(BalancePrefix + QString::number(balance));
    scoreLabel->emphasize(BalancePrefix.size(), scoreLabel->text().size() - BalancePrefix.size(),
                          {.color = Theme::Blue});
    for (qsizetype index = 0; index < xsBtnArray.size(); ++index) {
        Button* button = xsBtnArray[index];
        // Nothing is always within reach.
        const bool affordable = scores[index] == 0 || scores[index] <= balance;
        button->setEnabled(affordable);
        button->setBackgroundColor(affordable ? QColor(Qt::white) : GreyButton, Button::Normal);
        button->setBackgroundColor(Theme::Blue, Button::Selected);
        button->setTitleColor(affordable ? Theme::Text : Theme::HintText, Button::Normal);
        button->setTitleColor(Qt::white, Button::Selected);
    }
}
