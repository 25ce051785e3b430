#include "guide/OfficeErrorEmptyView.h"

#include "ui/Theme.h"

namespace {

constexpr qreal PictureSize = 130;
constexpr qreal TextHeight = 20;
constexpr qreal TextGap = 14;
constexpr qreal DefaultPictureTop = 120;

} // namespace

OfficeErrorEmptyView::OfficeErrorEmptyView(const Frame& frame)
    : View(frame),
      imgIcon(add<ImageView>({(Screen::Width - PictureSize) / 2, 0, PictureSize, PictureSize})),
      lblTitle(
          add<Label>({Screen::SideMargin, 0, Screen::Width - 2 * Screen::SideMargin, TextHeight}, QString(),
                     TextStyle{.size = Theme::BodySize, .color = Theme::HintText, .align = Qt::AlignHCenter}))
{
    setBackgroundColor(Theme::Background);
    setPictureTop(DefaultPictureTop);
}

void OfficeErrorEmptyView::setPictureTop(qreal top)
{
    imgIcon->setTop(top);
    lblTitle->setTop(imgIcon->bottom() + TextGap);
}

void OfficeErrorEmptyView::setContents(const Picture& picture, const QString& text)
{
    imgIcon->setPicture(picture);
    lblTitle->setText(text);
}
