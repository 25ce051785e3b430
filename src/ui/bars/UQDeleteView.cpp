#include "ui/bars/UQDeleteView.h"

#include "ui/Theme.h"

namespace {
constexpr auto Title = "全部删除";
constexpr Frame ButtonFrame{90, 10, 140, 30};
constexpr qreal TitleSize = 18;
constexpr Duration PopDuration = 300ms;
} // namespace

UQDeleteView::UQDeleteView(const Frame& frame) : View(frame), panel(add<View>(bounds()))
{
    setPassesTouchesThrough(true);
    panel->setBackgroundColor(Theme::LightLine);
    downLoadBtn = panel->add<Button>(ButtonFrame, Title);
    downLoadBtn->filled(0x3480f4, 3)->setOnTap({this, [this] { deleteClick(); }});
    setScale(1);
}

void UQDeleteView::showDeleteViewAnimation()
{
    downLoadBtn->setTitle(Title);
    pop.start(PopDuration, {this, &UQDeleteView::setScale});
}

void UQDeleteView::hiddenDeleteViewAnimation()
{
    pop.start(PopDuration, {this, [this](qreal progress) { setScale(1 - progress); }});
}

void UQDeleteView::setScale(qreal scale)
{
    panel->setFrame(centered(frame().size() * scale, bounds()));
    downLoadBtn->setFrame({ButtonFrame.topLeft() * scale, ButtonFrame.size() * scale});
    downLoadBtn->setTextStyle({.size = std::max(TitleSize * scale, 1.0), .color = Qt::white});
}
