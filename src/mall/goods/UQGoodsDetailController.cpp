#include "mall/goods/UQGoodsDetailController.h"

#include "api/PointsShopCalls.h"
#include "mall/shop/UQShopCell.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "platform/controls/ImageView.h"
#include "platform/device/Outside.h"
#include "platform/scroll/ScrollView.h"
#include "platform/view/EmbeddedText.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "ui/factory/Images.h"

#include <QRegularExpression>

namespace {

constexpr qreal PictureHeight = Screen::Width * 0.56;
constexpr qreal BottomHeight = 50;
constexpr qreal StepperSize = 32;
constexpr qreal BuyWidth = 140;
constexpr qreal StampSize = 90;
constexpr qreal TextWidth = Screen::Width - 2 * Screen::SideMargin;
constexpr qreal SectionGap = 10;
constexpr QColor StepperBlue{Theme::Blue};
constexpr QColor StepperGrey{Theme::HintText};
constexpr QColor PriceRed{0xff, 0x59, 0x59};
const TextStyle ExplanationStyle{
    .size = Theme::FootnoteSize, .color = Theme::SecondaryText, .lines = 0, .lineSpacing = 3};

/// A finger is wider than a character: a tap this near a link takes it.
constexpr qreal LinkSlack = 4;

} // namespace

/// An explanation whose web addresses and telephone numbers, and only they, answer a tap.
class UQGoodsDetailController::Explanation : public Label, public EmbeddedText {
public:
    explicit Explanation(const Frame& frame) : Label(frame, {}, ExplanationStyle) {}

    Callback<const QUrl&> onLink;

    void setExplanation(const QString& text)
    {
        static const QRegularExpression pattern(
            R"((https?://[^\s，。；、）)]+)|((?:\+?86[- ]?)?(?:1\d{10}|0\d{2,3}-?\d{7,8}|400-?\d{3}-?\d{4})))");
        setText(text);
        links.clear();
        for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
            const QUrl url = match.capturedLength(1)
                                 ? QUrl(match.captured(1))
                                 : QUrl("tel:" + match.captured(2).remove(' ').remove('-'));
            links.append({match.capturedStart(), match.capturedLength(), url});
            emphasize(match.capturedStart(), match.capturedLength(),
                      {.color = Theme::Blue, .underline = true});
        }
        setInteractive(!links.isEmpty());
    }

    bool wantsTap() const override { return !links.isEmpty(); }

    void tapped(QPointF point) override
    {
        for (const Link& link : links)
            for (const QRectF& rect : rectsOf(link.start, link.length))
                if (rect.adjusted(-LinkSlack, -LinkSlack, LinkSlack, LinkSlack).contains(point))
                    return onLink(link.url);
    }

    /// Each link where it begins, so that it can be found by its text.
    QList<EmbeddedText::Piece> textPieces() const override
    {
        QList<EmbeddedText::Piece> pieces;
        for (const Link& link : links)
            if (const QList<QRectF> rects = rectsOf(link.start, link.length); !rects.isEmpty())
                pieces.append({text().mid(link.start, link.length), rects.first().toAlignedRect()});
        return pieces;
    }

private:
    struct Link {
        qsizetype start = 0;
        qsizetype length = 0;
        QUrl url;
    };
    QList<Link> links;
};

QString UQGoodsDetailController::getDownCountString(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const qint64 hours = seconds % 86400 / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    return QString("%1天%2时%3分%4秒")
        .arg(days, 2, 10, QChar('0'))
        .arg(hours, 2, 10, QChar('0'))
        .arg(minutes, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

void UQGoodsDetailController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("商品详情");
    scrollView = add<ScrollView>(Screen::BelowNavBar);
    scrollView->setBackgroundColor(Qt::white);
    icon = scrollView->add<ImageView>({0, 0, Screen::Width, PictureHeight}, Picture(), ContentMode::Fill);
    icon->setBackgroundColor(Qt::white);
    isEndImageView =
        scrollView->add<ImageView>({Screen::Width - StampSize - Screen::SideMargin,
                                    PictureHeight - StampSize - Screen::SideMargin, StampSize, StampSize});
    isEndImageView->hide();
    goodsNameLabel = scrollView->add<Label>({}, QString(),
                                            TextStyle{.size = Theme::HeadingSize, .bold = true, .lines = 2});
    goodsPriceLabel =
        scrollView->add<Label>({}, QString(), TextStyle{.size = Theme::BodySize, .color = PriceRed});
    pointsInfoLabel = scrollView->add<Label>({}, QString(),
                                             TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    leftInfoLabel =
        scrollView->add<Label>({}, QString(), TextStyle{.size = Theme::CaptionSize, .color = Theme::Orange});
    const TextStyle caption{.size = Theme::BodySize, .bold = true};
    goodsInfoCaption = scrollView->add<Label>(Frame(), "兑换说明", caption);
    buyInfoCaption = scrollView->add<Label>(Frame(), "商品说明", caption);
    goodsInfoLabel = scrollView->add<Explanation>(Frame());
    buyInfoLabel = scrollView->add<Explanation>(Frame());
    for (Explanation* explanation : {goodsInfoLabel, buyInfoLabel})
        explanation->onLink = {this, &UQGoodsDetailController::clickLink};

    bottomView = add<View>({0, Screen::Height, Screen::Width, BottomHeight});
    bottomView->setBackgroundColor(Qt::white);
    bottomView->add<Hairline>({0, 0, Screen::Width, Hairline::Thickness});
    const qreal stepperTop = (BottomHeight - StepperSize) / 2;
    reduceButton = bottomView->add<Button>({Screen::SideMargin, stepperTop, StepperSize, StepperSize}, "－",
                                           TextStyle{.size = Theme::TitleSize, .color = StepperBlue});
    goodsNumLabel =
        bottomView->add<Label>({Screen::SideMargin + StepperSize, stepperTop, 44, StepperSize}, "1",
                               TextStyle{.size = Theme::LeadSize, .align = Qt::AlignHCenter});
    addButton =
        bottomView->add<Button>({Screen::SideMargin + StepperSize + 44, stepperTop, StepperSize, StepperSize},
                                "＋", TextStyle{.size = Theme::TitleSize, .color = StepperBlue});
    for (Button* button : {reduceButton, addButton}) {
        button->setTitleColor(StepperGrey, Button::Disabled);
        button->outlined(Theme::LightLine, 4);
    }
    reduceButton->setEnabled(false);
    reduceButton->setOnTap({this, [this] { changeQuantity(-1); }});
    addButton->setOnTap({this, [this] { changeQuantity(1); }});
    auto* buyButton = bottomView->add<Button>({Screen::Width - BuyWidth, 0, BuyWidth, BottomHeight},
                                              "我要兑购", Theme::ActionTitle);
    buyButton->filled(Theme::Orange);
    buyButton->setOnTap({this, &UQGoodsDetailController::buy});

    layOutContent();
    downloadGoodsDetail();
}

void UQGoodsDetailController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    PublicStatistics::beginLogPageView(StatisticsArea::Shop, "10", goodsId);
}

void UQGoodsDetailController::viewDidDisappear()
{
    ZVSuperViewController::viewDidDisappear();
    PublicStatistics::endLogPageView(StatisticsArea::Shop, "10", goodsId);
}

void UQGoodsDetailController::didLeaveStack()
{
    ZVSuperViewController::didLeaveStack();
    stop();
}

void UQGoodsDetailController::downloadGoodsDetail()
{
    showLoadingView();
    UQPointsShopRequest::getGoodsDetailInfo(goodsId,
                                            {this,
                                             [this](const UQGoodsDetailModel& goods) {
                                                 removeLoadingView();
                                                 goodsDetailModel = goods;
                                                 initView();
                                             }},
                                            {this, [this] { removeLoadingView(); }});
}

void UQGoodsDetailController::initView()
{
    const UQGoodsDetailModel& goods = goodsDetailModel;
    goodsNameLabel->setText(goods.goodsName);
    icon->setImageWithURL(goods.imgUrl.toString(),
                          ComponentsFactory::drawOriginalWhiteImage(icon->frame().size()));
    UQShopCell::showPrice(*goodsPriceLabel, goods);
    pointsInfoLabel->setText(UQShopCell::deductionText(goods));
    goodsInfoLabel->setExplanation(goods.exchangeExplanation);
    buyInfoLabel->setExplanation(goods.commodityExplanation);
    initGoodsLimitInfo();
    addImages();
    layOutContent();
}

void UQGoodsDetailController::initGoodsLimitInfo()
{
    const UQGoodsDetailModel& goods = goodsDetailModel;
    const auto mark = [this](const QString& picture) {
        isEndImageView->show();
        isEndImageView->setPicture(picture.isEmpty() ? Picture() : Picture(picture));
    };
    leftInfoLabel->setText({});
    if (goods.isOffSale())
        return mark("icon_yixiajia");
    if (goods.restraintEnd) {
        mark(UQShopCell::endMark(goods.restraint));
        if (goods.restraint == UQGoodsDetailModel::LimitedTime)
            leftInfoLabel->setText("剩余：" + getDownCountString(0));
        else if (goods.restraint == UQGoodsDetailModel::LimitedQuantity)
            leftInfoLabel->setText("剩余：0");
        return;
    }
    isEndImageView->hide();
    if (goods.restraint == UQGoodsDetailModel::LimitedTime)
        startCountDown();
    else if (goods.restraint == UQGoodsDetailModel::LimitedQuantity)
        leftInfoLabel->setText(QString("剩余：%1").arg(goods.numerical));
    // The bar with the quantity and the buy button rises into view.
    bottomView->setTop(Screen::Height - BottomHeight);
    scrollView->setHeight(Screen::Height - Screen::NavBarHeight - BottomHeight);
}

void UQGoodsDetailController::startCountDown()
{
    downCountTime = goodsDetailModel.numerical;
    leftInfoLabel->setText("剩余：" + getDownCountString(std::max<qint64>(downCountTime, 0)));
    timer.repeat(1s, {this, &UQGoodsDetailController::downCount});
}

void UQGoodsDetailController::downCount()
{
    if (--downCountTime < 0)
        return stop();
    leftInfoLabel->setText("剩余：" + getDownCountString(downCountTime));
}

void UQGoodsDetailController::changeQuantity(int step)
{
    goodsNum = std::clamp(goodsNum + step, 1, MaxQuantity);
    goodsNumLabel->setText(QString::number(goodsNum));
    reduceButton->setEnabled(goodsNum > 1);
    addButton->setEnabled(goodsNum < MaxQuantity);
}

void UQGoodsDetailController::buy()
{
    Analytics::event("jfscwydgdj", "积分商城“我要兑购”点击量");
    const routes::OrderConfirm order{.goodsId = goodsDetailModel.goodsId,
                                     .goodsNum = goodsNum,
                                     .isNeedAddressInfo = goodsDetailModel.isNeedAddressInfo(),
                                     .isPayWithPoints = goodsDetailModel.isPayWithPoints()};
    PublicConfig::authenticateRun({this, [order] { routes::push(order); }});
}

void UQGoodsDetailController::clickLink(const QUrl& link)
{
    if (link.scheme() == "tel") {
        return void(showAlert(
            "温馨提示", "确定拨打电话",
            {AlertAction::cancel("取消"), {"确定", {this, [link] { Device::openOutside(link); }}}}));
    }
    routes::push(routes::Web{.url = link.toString(), .needHideShare = true});
}

void UQGoodsDetailController::addImages()
{
    for (const QString& address : goodsDetailModel.imgList) {
        auto* picture = scrollView->add<ImageView>({0, 0, Screen::Width, 0}, Picture(), ContentMode::Fill);
        pictures.append(picture);
        picture->setImageWithURL(
            address, {}, {picture, [this, picture](const QImage& image) {
                              if (image.isNull() || image.width() == 0 || image.height() == 0)
                                  return;
                              picture->setHeight(qreal(image.height()) * Screen::Width / image.width());
                              layOutContent();
                          }});
    }
}

void UQGoodsDetailController::layOutContent()
{
    qreal y = PictureHeight + SectionGap;
    const auto place = [&y](Label* label, qreal gap) {
        if (label->text().isEmpty())
            return label->setFrame({Screen::SideMargin, y, TextWidth, 0});
        label->setFrame({Screen::SideMargin, y, TextWidth, label->sizeThatFits(TextWidth).height()});
        y = label->bottom() + gap;
    };
    place(goodsNameLabel, 6);
    place(goodsPriceLabel, 4);
    place(pointsInfoLabel, 4);
    place(leftInfoLabel, 4);
    y += SectionGap;
    for (auto [caption, text] :
         {std::pair{goodsInfoCaption, goodsInfoLabel}, std::pair{buyInfoCaption, buyInfoLabel}}) {
        caption->setHidden(text->text().isEmpty());
        if (!text->text().isEmpty())
            place(caption, 4);
        place(text, SectionGap);
    }
    for (ImageView* picture : pictures) {
        picture->setTop(y);
        y = picture->bottom() + 1;
    }
    scrollView->setContentHeight(y + SectionGap);
}
