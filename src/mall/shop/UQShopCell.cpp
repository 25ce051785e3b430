#include "mall/shop/UQShopCell.h"

#include "Common/json/Readers.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

/// Below the picture: name, price and the deduction line.
constexpr qreal TextsHeight = 52;
constexpr qreal PictureAspect = 108.0 / 145;
constexpr qreal Inset = 6;
constexpr qreal LineHeight = 16;
constexpr qreal MarkWidth = 34;
constexpr qreal MarkHeight = 18;
constexpr qreal StampSize = 64;
constexpr QColor PriceRed{0xff, 0x59, 0x59};
constexpr qreal PriceSize = Theme::LeadSize;

} // namespace

QSizeF UQShopCell::sizeFor(qreal width, bool square)
{
    return {width, square ? width : width * PictureAspect + TextsHeight};
}

UQShopCell::UQShopCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>({}, Picture(), ContentMode::Fill)),
      goodsNameLabel(add<Label>({}, QString(), TextStyle{.size = Theme::FootnoteSize})),
      goodsPriceLabel(add<Label>({}, QString(), TextStyle{.size = Theme::MinorSize, .color = PriceRed})),
      pointInfoLabel(add<Label>({}, QString(), TextStyle{.size = Theme::TinySize, .color = Theme::HintText})),
      goodsTypeImageView(add<ImageView>({})),
      isEndImageView(add<ImageView>({}))
{
    setBackgroundColor(Qt::white);
    icon->setBorder(Theme::Border, 0.5);
    isEndImageView->hide();
    layoutSubviews();
}

void UQShopCell::layoutSubviews()
{
    const qreal width = bounds().width();
    const qreal pictureHeight = std::max<qreal>(bounds().height() - TextsHeight, 0);
    icon->setFrame({0, 0, width, pictureHeight});
    goodsTypeImageView->setFrame({0, 0, MarkWidth, MarkHeight});
    isEndImageView->setFrame(
        {(width - StampSize) / 2, (pictureHeight - StampSize) / 2, StampSize, StampSize});
    const qreal textWidth = width - 2 * Inset;
    goodsNameLabel->setFrame({Inset, pictureHeight + 4, textWidth, LineHeight + 2});
    goodsPriceLabel->setFrame({Inset, pictureHeight + 4 + LineHeight + 2, textWidth, LineHeight});
    pointInfoLabel->setFrame({Inset, pictureHeight + 4 + 2 * LineHeight + 2, textWidth, LineHeight - 2});
}

void UQShopCell::showPrice(Label& label, const UQGoodsDetailModel& goods)
{
    const bool money = goods.type == 1;
    const QString number = money ? goods.money : goods.score;
    // An absurd price is no price.
    if (!(money ? priceCentsOf(number).has_value() : pointsOf(number).has_value()))
        return label.setText(NoFigure);
    label.setText(number + (money ? "元" : "积分"));
    label.emphasize(0, number.size(), {.size = PriceSize, .bold = true});
}

QString UQShopCell::deductionText(const UQGoodsDetailModel& goods)
{
    if (goods.type != 1)
        return {};
    return QString("%1积分可抵扣%2元").arg(goods.deductibleScore, goods.deductibleMoney);
}

QString UQShopCell::limitMark(int restraint)
{
    switch (restraint) {
    case UQGoodsDetailModel::LimitedQuantity:
        return "xianliang";
    case UQGoodsDetailModel::LimitedTime:
        return "xianshi";
    case UQGoodsDetailModel::Holiday:
        return "jieri";
    default:
        return {};
    }
}

QString UQShopCell::endMark(int restraint)
{
    switch (restraint) {
    case UQGoodsDetailModel::LimitedQuantity:
        return "yiduiwan";
    case UQGoodsDetailModel::LimitedTime:
    case UQGoodsDetailModel::Holiday:
        return "yijieshu";
    default:
        return {};
    }
}

void UQShopCell::initCellWith(const UQGoodsDetailModel& goods)
{
    goodsNameLabel->setText(goods.goodsName);
    icon->setImageWithURL(goods.smallImgUrl.toString(),
                          ComponentsFactory::drawOriginalWhiteImage(icon->frame().size()));
    showPrice(*goodsPriceLabel, goods);
    pointInfoLabel->setText(deductionText(goods));

    const QString mark = limitMark(goods.restraint);
    goodsTypeImageView->setPicture(mark.isEmpty() ? Picture() : Picture(mark));
    const QString stamp = endMark(goods.restraint);
    const bool ended = goods.restraintEnd && !stamp.isEmpty();
    isEndImageView->setHidden(!ended);
    isEndImageView->setPicture(ended ? Picture(stamp) : Picture());
}
