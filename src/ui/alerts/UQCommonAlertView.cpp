#include "ui/alerts/UQCommonAlertView.h"

#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr QSizeF BoxSize{280, 160};
constexpr qreal BoxRadius = 6;
constexpr qreal TextInset = 14;
constexpr qreal TitleTop = 10;
constexpr qreal TitleHeight = 18;
constexpr qreal FirstTop = 38;
constexpr qreal FirstHeight = 34;
constexpr qreal SecondInset = 20;
constexpr qreal SecondTop = 77;
constexpr qreal SecondHeight = 42;
constexpr qreal ButtonsTop = 120;

} // namespace

UQCommonAlertView::UQCommonAlertView(const QString& title, const QString& firstContent,
                                     const QString& secondContent, const QString& leftTitle,
                                     const QString& rightTitle)
    : TwoButtonAlert(0.5)
{
    constexpr qreal Width = BoxSize.width();
    placeCard(BoxSize, Qt::white, BoxRadius);
    card()->add<Label>({TextInset, TitleTop, Width - 2 * TextInset, TitleHeight}, title,
                       TextStyle{.size = Theme::BodySize, .bold = true, .align = Qt::AlignCenter});
    card()->add<Label>({TextInset, FirstTop, Width - 2 * TextInset, FirstHeight}, firstContent,
                       TextStyle{.size = Theme::BodySize, .align = Qt::AlignCenter, .lines = 0});
    card()->add<Label>(
        {SecondInset, SecondTop, Width - 2 * SecondInset, SecondHeight}, secondContent,
        TextStyle{
            .size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignCenter, .lines = 0});
    addButtons({0, ButtonsTop, Width, BoxSize.height() - ButtonsTop}, Theme::HintText, Theme::Border);
    setLeftTitle(leftTitle);
    setRightTitle(rightTitle);
}
