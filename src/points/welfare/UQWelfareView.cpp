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

    bar->add<Label>({20, 0, CardWidth - 55, BarHeight}, title,
                    TextStyle{.size = Theme::CaptionSize, .color = Qt::white});
    bar->add<Button>({CardWidth - 35, 0, 30, 34}, Picture("icon_xx.png"), "关闭")->setOnTap({this, [this] {
                                                                                                 dismiss();
                                                                                             }});
}

void UQWelfareView::addLine(qreal top, const UQMywelfareModel& line)
{
    const QColor color = line.light ? Theme::Blue : Theme::HintText;
    card()
        ->add<ImageView>({32, top + 18, 30, 30})
        ->setImageWithURL(line.img_url, ComponentsFactory::drawOriginalWhiteImage({30, 30}));
    card()->add<Label>({26, top + 56, 56, 14}, line.score_ratio,
                       TextStyle{.size = Theme::TinySize, .color = color});
    card()->add<Label>({CardWidth - 134, top + 33, 100, 16}, line.h_score,
                       TextStyle{.size = Theme::CaptionSize, .color = color, .align = Qt::AlignRight});
    card()->add<Hairline>({14, top + LineHeight, CardWidth - 28, Hairline::Thickness}, Theme::Placeholder);
}
