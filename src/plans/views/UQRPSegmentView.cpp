#include "plans/views/UQRPSegmentView.h"

#include "ui/Theme.h"

namespace {

constexpr qreal TabWidth = 60;
constexpr qreal TabStep = 100;
constexpr qreal TabLeft = 10;
constexpr qreal LineHeight = 2;
constexpr Duration Slide = 300ms;

} // namespace

UQRPSegmentView::UQRPSegmentView(const Frame& frame) : View(frame), underLineImageView(nullptr)
{
    setBackgroundColor(Qt::white);
    for (const QString& title : {QString("计划概述"), QString("评论")}) {
        auto* tab = add<Button>({}, title, TextStyle{.size = Theme::CaptionSize});
        tab->setTitleColor(Theme::Blue, Button::Selected);
        const int index = int(buttons.size());
        tab->setOnTap({this, [this, index] { onSelected(index); }});
        buttons.append(tab);
    }
    buttons[0]->setSelected(true);
    underLineImageView = add<View>({});
    underLineImageView->setBackgroundColor(Theme::Blue);
    layoutSubviews();
}

void UQRPSegmentView::setSelectedIndex(int index)
{
    if (index == selected)
        return;
    selected = index;
    for (int tab = 0; tab < buttons.size(); ++tab)
        buttons[tab]->setSelected(tab == index);
    needAnimated = true;
    layoutSubviews();
}

void UQRPSegmentView::setCommentCount(int count)
{
    commentCount = count;
    needAnimated = true;
    layoutSubviews();
}

void UQRPSegmentView::onSelected(int index)
{
    if (index == selected)
        return;
    setSelectedIndex(index);
    segmentControlValueChanged();
}

Frame UQRPSegmentView::underLineFrame() const
{
    const Frame tab = buttons[selected]->frame();
    return {tab.left(), bounds().height() - LineHeight, tab.width(), LineHeight};
}

void UQRPSegmentView::layoutSubviews()
{
    for (int tab = 0; tab < buttons.size(); ++tab)
        buttons[tab]->setFrame({TabStep * tab + TabLeft, 0, TabWidth, bounds().height()});
    buttons[1]->setTitle(QString("评论(%1)").arg(commentCount));
    if (!underLineImageView)
        return;
    if (needAnimated) {
        needAnimated = false;
        underLineImageView->animateFrame(underLineFrame(), Slide);
    } else {
        underLineImageView->setFrame(underLineFrame());
    }
}
