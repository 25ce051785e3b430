#include "wallet/payment/UQOnlinePayViews.h"

#include "platform/controls/Hairline.h"
#include "wallet/WalletLook.h"

namespace {

constexpr qreal Inset = 15;
constexpr qreal IconSize = 30;
constexpr qreal SelectSize = 22;
constexpr qreal SaleWidth = 36;
constexpr qreal SaleHeight = 16;
constexpr qreal NameWidth = 90;

} // namespace

UQOnlinePayHeader::UQOnlinePayHeader(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    add<Label>({Inset, 20, 200, 20}, "支付金额",
               TextStyle{.size = Theme::BodySize, .color = WalletLook::Caption});
    totalPriceLabel = add<Label>({Inset, 48, bounds().width() - 2 * Inset, 36}, QString(),
                                 TextStyle{.size = 28, .color = Theme::Red, .bold = true});
    add<View>({0, bounds().height() - 8, bounds().width(), 8})->setBackgroundColor(Theme::GroupedBackground);
}

void UQOnlinePayHeader::initHeaderView(qint64 totalCents)
{
    totalPriceLabel->setText("￥ " + yuanText(totalCents));
}

UQOnlinePayTypeCell::UQOnlinePayTypeCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal middle = bounds().height() / 2;
    payIcon = add<ImageView>({Inset, middle - IconSize / 2, IconSize, IconSize});
    nameLabel = add<Label>({payIcon->right() + 10, 0, NameWidth, bounds().height()}, QString(),
                           TextStyle{.size = Theme::LeadSize, .color = WalletLook::Title});
    nameLabel->fitWidth(NameWidth);
    selectIcon = add<ImageView>(
        {bounds().width() - Inset - SelectSize, middle - SelectSize / 2, SelectSize, SelectSize});
    saleIcon = add<ImageView>({0, middle - SaleHeight / 2, SaleWidth, SaleHeight});
    descLabel = add<Label>({0, 0, 0, bounds().height()}, QString(),
                           TextStyle{.size = Theme::CaptionSize, .color = WalletLook::Faint});
    lineView = add<View>(
        {Inset, bounds().height() - Hairline::Thickness, bounds().width() - Inset, Hairline::Thickness});
    lineView->setBackgroundColor(Theme::LightLine);
}

void UQOnlinePayTypeCell::initCell(const UQPaymentModel& payment)
{
    nameLabel->setText(payment.pay_name);
    nameLabel->fitWidth(NameWidth);
    if (payment.typeId == UQPaymentModel::Balance) {
        const auto rest = WalletLook::centsOfText(payment.rest_money);
        descLabel->setText("余额:" + yuanText(rest.value_or(0)));
    } else {
        descLabel->setText(payment.discount.isEmpty() ? payment.desc : payment.desc + ":" + payment.discount);
    }
    payIcon->setImageWithURL(payment.img_url.toString());
    saleIcon->setVisible(!payment.reduce_img_url.isEmpty());
    if (!payment.reduce_img_url.isEmpty())
        saleIcon->setImageWithURL(payment.reduce_img_url);
    qreal left = nameLabel->right() + 8;
    if (!payment.reduce_img_url.isEmpty()) {
        saleIcon->setLeft(left);
        left = saleIcon->right() + 6;
    }
    descLabel->setFrame({left, 0, selectIcon->left() - 8 - left, bounds().height()});
}
