#include "points/reward/UQPointsAlertView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/helpers/ViewTools.h"

namespace {

constexpr QSizeF BoxSize{260, 114};
constexpr qreal ColumnWidth = 100;
constexpr Duration SpringDuration = 500ms;
constexpr qreal BoxRadius = 5;
/// The title sits on its ribbon at the box's top.
constexpr Frame RibbonFrame{49, 11, 162, 33};
constexpr Frame TitleFrame{66, 15, 128, 21};
/// Each gain: its figure over its caption, with a rule between two of them.
constexpr qreal GainTop = 58;
constexpr qreal GainHeight = 26;
constexpr qreal CaptionTop = 86;
constexpr qreal CaptionHeight = 14;
constexpr qreal RuleTop = 54;
constexpr qreal RuleHeight = 40;
constexpr qreal RuleThickness = 1;

bool isGain(const QString& text)
{
    return !text.isEmpty() && text != "0";
}

qreal springScale(qreal progress)
{
    constexpr std::array scales{0.1, 1.2, 0.9, 1.0};
    constexpr int legs = scales.size() - 1;
    const int leg = std::min(int(progress * legs), legs - 1);
    return std::lerp(scales[leg], scales[leg + 1], progress * legs - leg);
}

} // namespace

UQPointsAlertView::UQPointsAlertView(const QString& title, const QString& leftTitle,
                                     const QString& rightTitle)
    : Popup(Entrance::Fade, 0.3)
{
    setCancelsOnVeilTap(true);
    placeCard(BoxSize, Qt::white, BoxRadius);
    card()->add<ImageView>(RibbonFrame, Picture("signtitlebg.png"));
    card()->add<Label>(
        TitleFrame, title,
        TextStyle{.size = Theme::BodySize, .color = Qt::white, .align = Qt::AlignHCenter, .minimumSize = 9});

    const qreal middle = BoxSize.width() / 2;
    const qreal alone = middle - ColumnWidth / 2;
    const bool both = isGain(leftTitle) && isGain(rightTitle);
    if (isGain(leftTitle))
        addColumn(both ? middle - ColumnWidth : alone, leftTitle, "积分");
    if (isGain(rightTitle))
        addColumn(both ? middle : alone, rightTitle, "经验值");
    if (both)
        card()->add<Hairline>({middle, RuleTop, RuleThickness, RuleHeight}, Theme::PaleLine);
}

void UQPointsAlertView::addColumn(qreal x, const QString& gain, const QString& caption)
{
    card()->add<Label>(
        {x, GainTop, ColumnWidth, GainHeight}, '+' + gain,
        TextStyle{.size = Theme::DisplaySize, .color = Theme::Blue, .align = Qt::AlignHCenter});
    card()->add<Label>({x, CaptionTop, ColumnWidth, CaptionHeight}, caption,
                       TextStyle{.size = Theme::TinySize, .align = Qt::AlignHCenter});
}

void UQPointsAlertView::show()
{
    present();
    shakeToShow(card());
}

void UQPointsAlertView::shakeToShow(View* view)
{
    // Views cannot be scaled, so a picture of it does the moving.
    const Frame rest = view->frame();
    auto* standIn = view->superview()->add<ImageView>(
        rest, Picture(snapshotOf(view, view->devicePixelRatioF())), ContentMode::Stretch);
    view->hide();
    animate(
        this, SpringDuration,
        [standIn, rest](qreal progress) {
            standIn->setFrame(centered(rest.size() * springScale(progress), rest));
        },
        {this,
         [view, standIn] {
             view->show();
             standIn->removeFromSuperview();
         }},
        QEasingCurve::Linear);
}
