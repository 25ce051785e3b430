#include "ui/alerts/UQCommonAlertView.h"

#include "platform/controls/Label.h"
#include "ui/Theme.h"

UQCommonAlertView::UQCommonAlertView(const QString& title, const QString& firstContent,
                                     const QString& secondContent, const QString& leftTitle,
                                     const QString& rightTitle)
    : TwoButtonAlert(0.5)
{
    constexpr qreal Width = 280;
    placeCard({Width, 160}, Qt::white, 6);
    card()->add<Label>({14, 10, Width - 28, 18}, title,
                       TextStyle{.size = Theme::BodySize, .bold = true, .align = Qt::AlignCenter});
    card()->add<Label>({14, 38, Width - 28, 34}, firstContent,
                       TextStyle{.size = Theme::BodySize, .align = Qt::AlignCenter, .lines = 0});
    card()->add<Label>(
        {20, 77, Width - 40, 42}, secondContent,
        TextStyle{
            .size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignCenter, .lines = 0});
    addButtons({0, 120, Width, 40}, Theme::HintText, 0xcccccc);
    setLeftTitle(leftTitle);
    setRightTitle(rightTitle);
}
