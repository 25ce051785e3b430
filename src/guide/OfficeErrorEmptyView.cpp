#include "guide/OfficeErrorEmptyView.h"

#include "ui/Theme.h"

OfficeErrorEmptyView::OfficeErrorEmptyView(const Frame& frame)
    : View(frame),
      imgIcon(add<ImageView>({(Screen::Width - 130) / 2, 0, 130, 130})),
      lblTitle(
          add<Label>({15, 0, Screen::Width - 30, 20}, QString(),
                     TextStyle{.size = Theme::BodySize, .color = Theme::HintText, .align = Qt::AlignHCenter}))
{
    setBackgroundColor(Theme::Background);
    setPictureTop(120);
}

void OfficeErrorEmptyView::setPictureTop(qreal top)
{
    imgIcon->setTop(top);
    lblTitle->setTop(imgIcon->bottom() + 14);
}

void OfficeErrorEmptyView::setContents(const Picture& picture, const QString& text)
{
    imgIcon->setPicture(picture);
    lblTitle->setText(text);
}
