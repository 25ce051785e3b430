#include "cards/buy/ZVProductDetailViewController.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/text/Quantities.h"
#include "api/GoodsCalls.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/ScrollView.h"
#include "services/LoginGate.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal PictureHeight = Screen::Width * 420 / 750;
constexpr qreal BottomHeight = 50;
constexpr qreal BuyWidth = 130;
constexpr qreal Gap = 12;
constexpr qreal ContentWidth = Screen::Width - 2 * Screen::SideMargin;

QString priceOf(const ProductInfo& product)
{
    if (product.score > 0)
        return QString("%1积分").arg(product.score);
    return product.priceCents ? yuanText(*product.priceCents) + "元" : QString(NoFigure);
}

} // namespace

void ZVProductDetailViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("卡券详情");
    scrollView = add<ScrollView>(
        {0, Screen::NavBarHeight, Screen::Width, Screen::Height - Screen::NavBarHeight - BottomHeight});
    scrollView->setBackgroundColor(Qt::white);
    picture = scrollView->add<ImageView>({0, 0, Screen::Width, PictureHeight}, Picture(), ContentMode::Fill);
    nameLabel = scrollView->add<Label>({Screen::SideMargin, PictureHeight + Gap, ContentWidth, 24}, QString(),
                                       TextStyle{.size = Theme::HeadingSize, .bold = true});
    priceLabel = scrollView->add<Label>({Screen::SideMargin, nameLabel->bottom() + 4, ContentWidth, 22},
                                        QString(), TextStyle{.size = Theme::LeadSize, .color = Theme::Red});
    descLabel =
        scrollView->add<Label>({Screen::SideMargin, priceLabel->bottom() + 2, ContentWidth, 18}, QString(),
                               TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    blocks = scrollView->add<View>({0, descLabel->bottom() + Gap, Screen::Width, 0});

    bottomBar = add<View>({0, Screen::Height - BottomHeight, Screen::Width, BottomHeight});
    View* bottom = bottomBar;
    bottom->setBackgroundColor(Qt::white);
    bottom->add<Hairline>({0, 0, Screen::Width, Hairline::Thickness});
    creditsLabel = bottom->add<Label>(
        {Screen::SideMargin, 0, Screen::Width - BuyWidth - 2 * Screen::SideMargin, BottomHeight}, QString(),
        TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText});
    buyButton = bottom->add<Button>({Screen::Width - BuyWidth, 0, BuyWidth, BottomHeight}, "立即兑换",
                                    Theme::ActionTitle);
    buyButton->filled(Theme::Orange);
    buyButton->setOnTap({this, &ZVProductDetailViewController::buy});
    bottomBar->hide();
    load();
}

void ZVProductDetailViewController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    requestCredits();
}

void ZVProductDetailViewController::reLoadView()
{
    clearFilaseView();
    load();
}

void ZVProductDetailViewController::load()
{
    showLoadingView();
    HTTPRequest::getGoodsDetail(productId,
                                {this,
                                 [this](const ZVProductDetailInfo& detail) {
                                     removeLoadingView();
                                     showDetail(detail);
                                 }},
                                {this, [this](const RequestError& error) {
                                     removeLoadingView();
                                     loadFilaseView(error);
                                 }});
}

void ZVProductDetailViewController::showDetail(const ZVProductDetailInfo& detail)
{
    product = detail.product;
    picture->setImageWithURL(detail.img_url, Picture("scorecardprompt"));
    nameLabel->setText(product->productName);
    priceLabel->setText(priceOf(*product));
    descLabel->setText(product->pay_desc);

    qreal top = 0;
    for (const ProductDescInfo& block : detail.pro_desc) {
        blocks->add<Label>({Screen::SideMargin, top, ContentWidth, 22}, block.title,
                           TextStyle{.size = Theme::BodySize, .bold = true});
        const TextStyle body{
            .size = Theme::BodySize, .color = Theme::SecondaryText, .lines = 0, .lineSpacing = 3};
        const qreal height = textHeight(block.content, body.size, ContentWidth, body.lineSpacing);
        blocks->add<Label>({Screen::SideMargin, top + 24, ContentWidth, height}, block.content, body);
        top += 24 + height + Gap;
    }
    blocks->setFrame({0, blocks->top(), Screen::Width, top});
    scrollView->setContentHeight(blocks->bottom() + Gap);

    const bool forPoints = product->score > 0;
    buyButton->setTitle(forPoints ? "立即兑换" : "立即购买");
    buyButton->filled(forPoints ? Theme::Orange : Theme::Blue);
    buyButton->setEnabled(forPoints || product->isForSale());
    creditsLabel->setHidden(!forPoints);
    bottomBar->show();
}

void ZVProductDetailViewController::requestCredits()
{
    if (!ZVUser_Info::hasLogin())
        return creditsLabel->setText("登录后可用积分兑换");
    HTTPRequest::userGetScore(
        {this, [this](int points) { creditsLabel->setText(QString("我的积分：%1").arg(points)); }}, {});
}

void ZVProductDetailViewController::buy()
{
    if (!product)
        return;
    if (product->score > 0)
        return PublicConfig::authenticateRun({this, &ZVProductDetailViewController::exchange});
    if (product->isForSale())
        routes::push(routes::CardOrderConfirm{.product = *product});
}

void ZVProductDetailViewController::exchange()
{
    const auto exchanged = [this] {
        hideAllHuds(this);
        holdPage(false);
        showSuccess("兑换成功，可在我的卡券中使用");
        requestCredits();
        Notifications::CardOrderStatusChange.post();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        holdPage(false);
        showError(error.message());
    };
    const auto confirmed = [this, exchanged, failed] {
        showLoading({}, this);
        // The points may be taken: the page stays until the answer says what became of them.
        holdPage(true);
        HTTPRequest::scoreExchange(product->id, {this, exchanged}, {this, failed});
    };
    showAlert({}, QString("确定用%1积分兑换%2吗？").arg(product->score).arg(product->productName),
              {AlertAction::cancel("取消"), {"确定", {this, confirmed}}});
}
