#include "guide/services/UQHealthServicesCell.h"

#include "Common/text/Quantities.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal CountWidth = 80;
constexpr qreal CountGlyphSize = 18;
constexpr qreal CountGlyphGap = 8;

/// The red tag in the picture's corner, with a white dot before its text.
constexpr qreal TypeInset = 8;
constexpr qreal TypeHeight = 18;
constexpr qreal TypeRadius = 4;
constexpr QMarginsF TypeInsets{13, 0, 6, 0};
constexpr qreal TypeWidest = 146;
constexpr qreal DotLeft = 5;
constexpr qreal DotSize = 4;

Button* addCount(View* card, qreal centerX, char16_t glyph)
{
    auto* count =
        card->add<Button>({centerX - CountWidth / 2, UQHealthServicesCell::PictureHeight, CountWidth,
                           UQHealthServicesCell::BarHeight},
                          QString(), TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText});
    count->setPicture(Picture::glyph(glyph, CountGlyphSize, Theme::HintText));
    count->setPicturePlace(Button::PicturePlace::Left, CountGlyphGap);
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
      typeNameLabel(backView->add<Label>({TypeInset, TypeInset, 0, TypeHeight}, QString(),
                                         TextStyle{.size = Theme::CaptionSize, .color = Qt::white})),
      watchCount(addCount(backView, Screen::Width / 4, 0xE601)),
      likeButton(addCount(backView, Screen::Width * 3 / 4, 0xE605))
{
    setBackgroundColor(Theme::GroupedBackground);
    backView->setBackgroundColor(Qt::white);
    backView->setOnTap({this, [this] { clickBlock(); }});
    backView->add<Hairline>({0, PictureHeight, Screen::Width, Hairline::Thickness}, Theme::LightLine);

    typeNameLabel->setBackgroundColor(Theme::Red);
    typeNameLabel->setCornerRadius(TypeRadius);
    typeNameLabel->setInsets(TypeInsets);
    View* dot = typeNameLabel->add<View>({DotLeft, (TypeHeight - DotSize) / 2, DotSize, DotSize});
    dot->setBackgroundColor(Qt::white);
    dot->setCornerRadius(DotSize / 2);

    watchCount->setInteractive(false);
    likeButton->setPicture(Picture::glyph(0xE605, CountGlyphSize, Theme::Blue), Button::Selected);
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
    typeNameLabel->fitWidth(TypeWidest);
    typeNameLabel->setHidden(name.isEmpty());
}
