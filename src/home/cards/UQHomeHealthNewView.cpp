#include "home/cards/UQHomeHealthNewView.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal IconSize = 40;
constexpr qreal IconTop = 15;
constexpr qreal TitleTop = 64;
constexpr qreal TitleHeight = 18;
/// The "new" mark in the top right corner.
constexpr QSizeF MarkSize{55, 48};
constexpr qreal MarkRight = 1;

} // namespace

UQHomeHealthNewView::UQHomeHealthNewView(const Frame& frame)
    : View(frame),
      imageView(add<ImageView>({(frame.width() - IconSize) / 2, IconTop, IconSize, IconSize})),
      titleLabel(add<Label>({0, TitleTop, frame.width(), TitleHeight}, "",
                            TextStyle{.size = Theme::BodySize, .align = Qt::AlignHCenter})),
      qdImageView(add<ImageView>({{frame.width() - MarkRight - MarkSize.width(), 0}, MarkSize}))
{
}

void UQHomeHealthNewView::setData(const UQHomeCategoryModel& entry)
{
    titleLabel->setText(entry.title);
    if (entry.isLocalSource)
        imageView->setPicture(entry.img_url);
    else
        imageView->setImageWithURL(entry.img_url);

    if (entry.showsNewMark())
        showMarkImg(entry.mark_img_url);
    else
        hideQdImageView();
}

void UQHomeHealthNewView::showMarkImg(const QString& address)
{
    qdImageView->setImageWithURL(address);
}

void UQHomeHealthNewView::hideQdImageView()
{
    qdImageView->setPicture({});
}
