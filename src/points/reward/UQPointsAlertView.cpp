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
    placeCard(BoxSize, Qt::white, 5);
    card()->add<ImageView>({49, 11, 162, 33}, Picture("signtitlebg.png"));
    card()->add<Label>(
        {66, 15, 128, 21}, title,
        TextStyle{.size = Theme::BodySize, .color = Qt::white, .align = Qt::AlignHCenter, .minimumSize = 9});

    const qreal middle = BoxSize.width() / 2;
    const qreal alone = middle - ColumnWidth / 2;
    const bool both = isGain(leftTitle) && isGain(rightTitle);
    if (isGain(leftTitle))
        addColumn(both ? middle - ColumnWidth : alone, leftTitle, "积分");
    if (isGain(rightTitle))
        addColumn(both ? middle : alone, rightTitle, "经验值");
    if (both)
        card()->add<Hairline>({middle, 54, 1, 40}, Theme::PaleLine);
}

void UQPointsAlertView::addColumn(qreal x, const QString& gain, const QString& caption)
{
    card()->add<Label>(
        {x, 58, ColumnWidth, 26}, '+' + gain,
        TextStyle{.size = Theme::DisplaySize, .color = Theme::Blue, .align = Qt::AlignHCenter});
    card()->add<Label>({x, 86, ColumnWidth, 14}, caption,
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
