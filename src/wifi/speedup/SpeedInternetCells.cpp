#include "wifi/speedup/SpeedInternetCells.h"

#include "models/UQServiceModel.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal W = Screen::Width;

constexpr Frame IconFrame{Screen::SideMargin, 18, 50, 50};
constexpr qreal TextLeft = 80;
constexpr qreal NameTop = 20;
constexpr qreal NameHeight = 22;
constexpr qreal DescriptionTop = 47;
constexpr qreal DescriptionHeight = 18;
constexpr qreal DescriptionRight = 35;
/// The name leaves room for the "new" mark after it.
constexpr qreal NameRoom = W - 155;
constexpr Frame NewMarkFrame{0, 24, 30, 15};
constexpr qreal NewMarkGap = 6;
constexpr QSizeF ArrowSize{8, 13};
constexpr qreal ArrowRight = Screen::SideMargin;

constexpr qreal AdInset = 12;
constexpr qreal AdGap = 8;
constexpr qreal AdRadius = 6;

/// The sponsors' heading: a blue mark, then its words.
constexpr Frame MarkFrame{12, 16, 3, 14};
constexpr qreal HeadingLeft = 22;
constexpr qreal HeadingRight = 12;

void load(ImageView* view, const QString& url)
{
    view->setImageWithURL(url, ComponentsFactory::drawOriginalImage(view->frame().size()));
}

} // namespace

SpeedInternetCell::SpeedInternetCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>(IconFrame)),
      name(add<Label>({TextLeft, NameTop, 0, NameHeight}, QString(), TextStyle{.size = Theme::HeadingSize})),
      des(add<Label>({TextLeft, DescriptionTop, W - TextLeft - DescriptionRight, DescriptionHeight},
                     QString(), TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText})),
      tipImageView(add<ImageView>(NewMarkFrame, "service_new_mark"))
{
    setBackgroundColor(Qt::white);
    add<ImageView>({{W - ArrowRight - ArrowSize.width(), (Height - ArrowSize.height()) / 2}, ArrowSize},
                   "arrowIcon");
    add<Hairline>(
        {Screen::SideMargin, Height - Hairline::Thickness, W - Screen::SideMargin, Hairline::Thickness});
}

void SpeedInternetCell::show(const UQServiceModel& service, bool isNew)
{
    load(icon, service.img_url);
    name->setText(service.title);
    name->fitWidth(NameRoom);
    des->setText(service.content);
    tipImageView->setLeft(name->right() + NewMarkGap);
    tipImageView->setVisible(isNew);
}

SpeedInternetAdsCell::SpeedInternetAdsCell(const Frame& frame)
    : View(frame), icon(add<ImageView>({AdInset, 0, W - 2 * AdInset, Height - AdGap}))
{
    icon->setCornerRadius(AdRadius);
}

void SpeedInternetAdsCell::show(const QString& pictureUrl, const QString& title)
{
    load(icon, pictureUrl);
    setAccessibleName(title.isEmpty() ? "赞助商活动" : title);
}

SpeedInternetAdsHeaderView::SpeedInternetAdsHeaderView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    auto* mark = add<View>(MarkFrame);
    mark->setBackgroundColor(Theme::Blue);
    mark->setCornerRadius(MarkFrame.width() / 2);
    add<Label>({HeadingLeft, 0, W - HeadingLeft - HeadingRight, Height}, "赞助商活动",
               TextStyle{.bold = true});
}
