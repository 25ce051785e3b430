#include "points/records/ZVCreditsListTableViewCell.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

constexpr qreal Left = 16;
constexpr qreal Top = 12;
constexpr qreal NameWidth = 214;
constexpr qreal LineHeight = 20;
constexpr qreal AmountWidth = 70;
constexpr qreal AmountRight = 20;
constexpr qreal RuleInset = 14;
constexpr QColor Gain = Theme::Blue;
constexpr QColor Spent{Theme::SecondaryText};

} // namespace

ZVCreditsListTableViewCell::ZVCreditsListTableViewCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    productNameLabel = add<Label>({Left, Top, NameWidth, LineHeight}, QString(),
                                  TextStyle{.size = Theme::BodySize, .color = Theme::Text});
    timeLable = add<Label>({Left, productNameLabel->bottom() + 2, productNameLabel->right(), LineHeight},
                           QString(), TextStyle{.size = Theme::BodySize, .color = Theme::HintText});
    creditsLabel =
        add<Label>({Screen::Width - AmountRight - AmountWidth, Top, AmountWidth, LineHeight}, QString(),
                   TextStyle{.size = Theme::HeadingSize, .color = Spent, .align = Qt::AlignRight});
    add<Hairline>(
        {RuleInset, Height - Hairline::Thickness, Screen::Width - 2 * RuleInset, Hairline::Thickness},
        Theme::LightLine);
}

void ZVCreditsListTableViewCell::updateViewByData(const ZVScoreInfo& info)
{
    timeLable->setText(info.modify_time);
    productNameLabel->setText(info.disp_source_name);
    const bool gain = info.score.toDouble() > 0;
    creditsLabel->setTextColor(gain ? Gain : Spent);
    creditsLabel->setText(gain ? "+" + info.score : info.score);
}
