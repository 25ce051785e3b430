#include "guide/services/UQHealthServicesCell.h"

#include "Common/text/Quantities.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal CountWidth = 80;

Button* addCount(View* card, qreal centerX, char16_t glyph)
{
    auto* count =
        card->add<Button>({centerX - CountWidth / 2, UQHealthServicesCell::PictureHeight, CountWidth,
                           UQHealthServicesCell::BarHeight},
                          QString(), TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText});
    count->setPicture(Picture::glyph(glyph, 18, Theme::HintText));
    count->setPicturePlace(Button::PicturePlace::Left, 8);
    return count;
}

QString countText(qint64 count)
{
    return ZVDataFormateTool::countFormat(std::max<qint64>(count, 0));
}

} // namespace

UQHealthServicesCell::UQHealthServicesCell(const Frame& frame)
    : View(frame),
      backView(add<View>({0, 0, Screen::Width, PictureHeight + BarHeight})),
      iv(backView->add<ImageView>({0, 0, Screen::Width, PictureHeight})),
      typeNameLabel(backView->add<Label>({8, 8, 0, 18}, QString(),
                                         TextStyle{.size = Theme::CaptionSize, .color = Qt::white})),
      watchCount(addCount(backView, Screen::Width / 4, 0xE601)),
      likeButton(addCount(backView, Screen::Width * 3 / 4, 0xE605))
{
    setBackgroundColor(Theme::GroupedBackground);
    backView->setBackgroundColor(Qt::white);
    backView->setOnTap({this, [this] { clickBlock(); }});
    backView->add<Hairline>({0, PictureHeight, Screen::Width, 0.5}, Theme::LightLine);

    typeNameLabel->setBackgroundColor(Theme::Red);
    typeNameLabel->setCornerRadius(4);
    typeNameLabel->setInsets({13, 0, 6, 0});
    View* dot = typeNameLabel->add<View>({5, 7, 4, 4});
    dot->setBackgroundColor(Qt::white);
    dot->setCornerRadius(2);

    watchCount->setInteractive(false);
    likeButton->setPicture(Picture::glyph(0xE605, 18, Theme::Blue), Button::Selected);
    likeButton->setOnTap({this, [this] {
                              if (!likeButton->isSelected())
                                  likeBlock();
                          }});
}

void UQHealthServicesCell::setModel(const UQHealthServicesModel& service, bool showsType)
{
    if (iv->picture().isNull() || iv->url() != service.img_url)
        iv->setImageWithURL(service.img_url, ComponentsFactory::drawOriginalImage(iv->frame().size()));
    backView->setAccessibleName(service.title);
    showType(showsType ? service.typeName : QString());
    watchCount->setTitle(countText(service.watch_num));
    likeButton->setTitle(countText(service.like_num));
    likeButton->setSelected(service.is_like);
    likeButton->setAccessibleName((service.is_like ? "已赞" : "点赞") + service.title);
}

void UQHealthServicesCell::showType(const QString& name)
{
    typeNameLabel->setText(name);
    typeNameLabel->fitWidth(146);
    typeNameLabel->setHidden(name.isEmpty());
}
