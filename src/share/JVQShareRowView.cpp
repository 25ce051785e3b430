#include "share/JVQShareRowView.h"

JVQShareRowView::JVQShareRowView(const Frame& frame)
    : View(frame),
      left_view(add<View>({0, 0, frame.width() / 2, frame.height()})),
      rihgt_view(add<View>(left_view->frame().translated(frame.width() / 2, 0)))
{
    setBackgroundColor(Qt::white);
    hiddenLeftAndRightView();
}

void JVQShareRowView::startCloseAnimation(Action revealed, Duration delay)
{
    reveal.start(delay, {this, [this, revealed] {
                             left_view->show();
                             rihgt_view->show();
                             revealed();
                         }});
}

void JVQShareRowView::hiddenLeftAndRightView()
{
    left_view->hide();
    rihgt_view->hide();
}
