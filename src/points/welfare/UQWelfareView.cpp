#include "points/welfare/UQWelfareView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {
constexpr qreal CardWidth = 240;
constexpr qreal CardRadius = 6;
constexpr qreal BarHeight = 36;
constexpr qreal LineHeight = 78;
constexpr qreal TitleLeft = 20;
constexpr qreal TitleRight = 35;
constexpr QSizeF CloseSize{30, 34};
constexpr qreal CloseRight = 5;
/// A line: its picture over its ratio at the left, its points at the right, and a rule below.
constexpr qreal PictureLeft = 32;
constexpr qreal PictureTop = 18;
constexpr QSizeF PictureSize{30, 30};
constexpr Frame RatioFrame{26, 56, 56, 14};
constexpr qreal PointsRight = 34;
constexpr qreal PointsTop = 33;
constexpr QSizeF PointsSize{100, 16};
constexpr qreal RuleInset = 14;
} // namespace

UQWelfareView::UQWelfareView(const QString& title, const QList<UQMywelfareModel>& lines)
{
    placeCard({CardWidth, BarHeight + LineHeight * qreal(lines.size())}, Qt::white, CardRadius);
    addTitleBar(title);
    for (int index = 0; const UQMywelfareModel& line : lines)
        addLine(BarHeight + LineHeight * index++, line);
}

void UQWelfareView::addTitleBar(const QString& title)
{
    auto* bar = card()->add<View>({0, 0, CardWidth, BarHeight});
    // The bar cuts off the lower corners of its backing.
    auto* backing = bar->add<View>({0, 0, CardWidth, BarHeight + CardRadius});
    backing->setBackgroundColor(Theme::Blue);
    backing->setCornerRadius(CardRadius);

    bar->add<Label>({TitleLeft, 0, CardWidth - TitleLeft - TitleRight, BarHeight}, title,
                    TextStyle{.size = Theme::CaptionSize, .color = Qt::white});
    bar->add<Button>({{CardWidth - CloseRight - CloseSize.width(), 0}, CloseSize}, Picture("icon_xx.png"),
                     "关闭")
        ->setOnTap({this, [this] { dismiss(); }});
}

void UQWelfareView::addLine(qreal top, const UQMywelfareModel& line)
{
    const QColor color = line.light ? Theme::Blue : Theme::HintText;
    card()
        ->add<ImageView>({{PictureLeft, top + PictureTop}, PictureSize})
        ->setImageWithURL(line.img_url, ComponentsFactory::drawOriginalWhiteImage(PictureSize));
    card()->add<Label>(RatioFrame.translated(0, top), line.score_ratio,
                       TextStyle{.size = Theme::TinySize, .color = color});
    card()->add<Label>({{CardWidth - PointsRight - PointsSize.width(), top + PointsTop}, PointsSize},
                       line.h_score,
                       TextStyle{.size = Theme::CaptionSize, .color = color, .align = Qt::AlignRight});
    card()->add<Hairline>({RuleInset, top + LineHeight, CardWidth - 2 * RuleInset, Hairline::Thickness},
                          Theme::Placeholder);
}
