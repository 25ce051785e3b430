#include "wifi/speedup/SpeedInternetCells.h"

#include "models/UQServiceModel.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal W = Screen::Width;

void load(ImageView* view, const QString& url)
{
    view->setImageWithURL(url, ComponentsFactory::drawOriginalImage(view->frame().size()));
}

} // namespace

SpeedInternetCell::SpeedInternetCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>({15, 18, 50, 50})),
      name(add<Label>({80, 20, 0, 22}, QString(), TextStyle{.size = Theme::HeadingSize})),
      des(add<Label>({80, 47, W - 115, 18}, QString(),
                     TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText})),
      tipImageView(add<ImageView>({0, 24, 30, 15}, "service_new_mark"))
{
    setBackgroundColor(Qt::white);
    add<ImageView>({W - 23, (Height - 13) / 2, 8, 13}, "arrowIcon");
    add<Hairline>({15, Height - 0.5, W - 15, 0.5});
}

void SpeedInternetCell::show(const UQServiceModel& service, bool isNew)
{
    load(icon, service.img_url);
    name->setText(service.title);
    name->fitWidth(W - 155);
    des->setText(service.content);
    tipImageView->setLeft(name->right() + 6);
    tipImageView->setVisible(isNew);
}

SpeedInternetAdsCell::SpeedInternetAdsCell(const Frame& frame)
    : View(frame), icon(add<ImageView>({12, 0, W - 24, Height - 8}))
{
    icon->setCornerRadius(6);
}

void SpeedInternetAdsCell::show(const QString& pictureUrl, const QString& title)
{
    load(icon, pictureUrl);
    setAccessibleName(title.isEmpty() ? "赞助商活动" : title);
}

SpeedInternetAdsHeaderView::SpeedInternetAdsHeaderView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    auto* mark = add<View>({12, 16, 3, 14});
    mark->setBackgroundColor(Theme::Blue);
    mark->setCornerRadius(1.5);
    add<Label>({22, 0, W - 34, Height}, "赞助商活动", TextStyle{.bold = true});
}
