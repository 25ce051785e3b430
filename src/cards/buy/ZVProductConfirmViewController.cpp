#include "cards/buy/ZVProductConfirmViewController.h"

#include "Common/Notifications.h"
#include "Common/text/Quantities.h"
#include "api/OrderCalls.h"
#include "cards/tool/UQScoreTool.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/controls/InputNumberView.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal Inset = 15;
constexpr qreal PictureSize = 72;
constexpr qreal PictureWidth = 110;
constexpr qreal PictureHeight = 58;
constexpr qreal RowHeight = 50;
constexpr QColor TotalColour{245, 100, 85};

/// Yuan, or NoFigure where there is no price.
QString yuanOrNone(std::optional<qint64> cents)
{
    return cents ? yuanText(*cents) + "元" : QString(NoFigure);
}

} // namespace

void ZVProductConfirmViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("确认订单");
    setBackgroundColor(Theme::GroupedBackground);

    auto* goods = add<View>({0, Screen::NavBarHeight + 10, Screen::Width, PictureSize + 2 * Inset});
    goods->setBackgroundColor(Qt::white);
    auto* picture = goods->add<ImageView>(
        {Inset, Inset + (PictureSize - PictureHeight) / 2, PictureWidth, PictureHeight});
    picture->setImageWithURL(product.money_img_simple_url);
    picture->setCornerRadius(4);
    const qreal textLeft = picture->right() + Inset;
    goods->add<Label>({textLeft, Inset + 4, Screen::Width - textLeft - Inset, 22}, product.productName,
                      TextStyle{.size = Theme::HeadingSize, .bold = true});
    goods->add<Label>({textLeft, Inset + 30, Screen::Width - textLeft - Inset, 18}, product.pay_desc,
                      TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});
    goods->add<Label>({textLeft, Inset + 52, Screen::Width - textLeft - Inset, 18},
                      "单价：" + yuanOrNone(price),
                      TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});

    auto* count = add<View>({0, goods->bottom() + 10, Screen::Width, RowHeight});
    count->setBackgroundColor(Qt::white);
    count->add<Label>({Inset, 0, 100, RowHeight}, "购买数量", TextStyle{.size = Theme::LeadSize});
    numberView = count->add<InputNumberView>({Screen::Width - Inset - InputNumberView::StandardSize.width(),
                                              (RowHeight - InputNumberView::StandardSize.height()) / 2,
                                              InputNumberView::StandardSize.width(),
                                              InputNumberView::StandardSize.height()});
    numberView->onChange = {this, [this](int number) {
                                if (number < 1)
                                    numberView->setNumber(1);
                                showTotal();
                            }};
    count->add<Hairline>({Inset, RowHeight - Hairline::Thickness, Screen::Width - Inset, Hairline::Thickness},
                         Theme::LightLine);

    auto* total = add<View>({0, count->bottom(), Screen::Width, RowHeight});
    total->setBackgroundColor(Qt::white);
    total->add<Label>({Inset, 0, 100, RowHeight}, "总价", TextStyle{.size = Theme::LeadSize});
    totalLabel =
        total->add<Label>({Screen::Width - Inset - 160, 0, 160, RowHeight}, QString(),
                          TextStyle{.size = Theme::LeadSize, .color = TotalColour, .align = Qt::AlignRight});

    submitButton = add<Button>({Inset, total->bottom() + 30, Screen::Width - 2 * Inset, 44}, "提交订单",
                               TextStyle{.size = Theme::LargeSize, .color = Qt::white});
    submitButton->setBackgroundColor(Theme::Blue);
    submitButton->setCornerRadius(4);
    submitButton->setOnTap({this, &ZVProductConfirmViewController::submit});
    showTotal();
}

std::optional<qint64> ZVProductConfirmViewController::totalCents() const
{
    if (!price)
        return std::nullopt;
    return timesQuantity(*price, std::max(numberView->number(), 1));
}

void ZVProductConfirmViewController::showTotal()
{
    totalLabel->setText(yuanOrNone(totalCents()));
}

void ZVProductConfirmViewController::submit()
{
    if (submitting)
        return;
    // A price that is no price orders nothing, rather than a card for nothing or for less.
    const std::optional<qint64> total = totalCents();
    if (!total)
        return toast("商品价格有误，暂不能购买");
    submitting = true;
    const int quantity = std::max(numberView->number(), 1);
    const QString money = yuanText(*total);
    showLoadingView();
    // The order may be made: the page stays until the answer, so that its payment opens.
    holdPage(true);
    const auto created = [this, quantity, money](const QString& orderId) {
        submitting = false;
        holdPage(false);
        removeLoadingView();
        const ZVOrderInfo order{.order_id = orderId,
                                .order_money = money,
                                .order_status = "0",
                                .quantity = QString::number(quantity),
                                .score_goods_desc = product.pay_desc,
                                .score_goods_id = product.id,
                                .score_goods_img = product.money_img_simple_url,
                                .score_goods_name = product.productName,
                                .total_time = product.total_time};
        routes::push(routes::CardOrderPay{.orderInfo = order}, navigationController());
        Notifications::CardOrderStatusChange.post();
    };
    const auto failed = [this](const RequestError& error) {
        submitting = false;
        holdPage(false);
        removeLoadingView();
        if (error.mayHaveBeenDone())
            return unconfirmed();
        toast("订单创建失败！" + (error.isRefusal() ? error.message() : QString()));
    };
    HTTPRequest::createOrder(money, QString::number(quantity), product.id, {this, created}, {this, failed});
}

void ZVProductConfirmViewController::unconfirmed()
{
    // The lists of the user's cards read their orders again.
    Notifications::CardOrderStatusChange.post();
    UQAlertController::showAlert("订单未能确认", "请在“我的卡券”中查看订单\n以免重复提交", "查看我的卡券", {},
                                 {this, [](int, const QString&) { UQScoreTool::jumpScoreRecord(); }});
}
