#include "wallet/page/MyWalletViews.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "wallet/WalletLook.h"

namespace {

constexpr Frame BackButton{15, 24, 40, 40};
constexpr qreal MoneyTop = 65;
constexpr qreal MoneyHeight = 50;
constexpr qreal MoneySize = 50;
constexpr qreal TipSize = 13;
constexpr qreal AccountHeight = 13;
constexpr qreal AccountBottomGap = 20;

constexpr qreal ColumnInset = 15;
constexpr qreal CaptionTop = 11;
constexpr qreal CaptionHeight = 14;
constexpr qreal SubtitleHeight = 12;
constexpr qreal AmountTop = 37;
constexpr qreal AmountHeight = 22;
constexpr qreal AmountSize = 22;

constexpr qreal RowInset = 10;
constexpr qreal ArrowSize = 20;

constexpr qreal BottomButtonGap = 5;
constexpr qreal ButtonRadius = 3;
constexpr QColor HealthButton{252, 133, 5};

constexpr qreal FlowInset = 15;
constexpr qreal FlowNumberWidth = 120;

const QString NoAccount = "请设置支付宝账号";
const QString AccountFormat = "绑定支付宝账号：%1 >";

} // namespace

void MyWalletText::setNumberText(Label* label, std::optional<qint64> cents, const QString& tip, qreal size,
                                 qreal tipSize, const QColor& color, const QColor& tipColor)
{
    TextStyle style = label->textStyle();
    style.size = size;
    style.color = color;
    label->setTextStyle(style);
    if (!cents)
        return label->setText(NoFigure);
    const QString number = yuanText(*cents);
    label->setText(number + tip);
    label->emphasize(number.size(), tip.size(), Emphasis{.size = tipSize, .color = tipColor});
}

MyWalletTopView::MyWalletTopView(const Frame& frame) : View(frame)
{
    setBackgroundColor(WalletLook::Blue);
    auto* back = add<Button>(BackButton);
    back->setPicture("whiteback");
    back->setAccessibleName("返回");
    back->setOnTap({this, [this] { backCallback(); }});

    lblMoney = add<Label>({0, MoneyTop, bounds().width(), MoneyHeight}, QString(),
                          TextStyle{.color = Qt::white, .align = Qt::AlignCenter});
    MyWalletText::setNumberText(lblMoney, std::nullopt, "财富", MoneySize, TipSize, Qt::white, Qt::white);

    btnAlipay = add<Button>(
        {0, bounds().height() - AccountBottomGap - AccountHeight, bounds().width(), AccountHeight},
        "绑定支付宝账号：", TextStyle{.size = Theme::CaptionSize, .color = Qt::white});
    btnAlipay->setOnTap({this, [this] { onModifyAlipay(); }});
}

void MyWalletTopView::setData(const WalletSummary& summary)
{
    MyWalletText::setNumberText(lblMoney, summary.balanceCents, "财富", MoneySize, TipSize, Qt::white,
                                Qt::white);
    btnAlipay->setTitle(summary.account.isEmpty() ? NoAccount : AccountFormat.arg(summary.account));
}

MyWalletMidView::MyWalletMidView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    addColumn(0, "余额", 30, 50, "随时提取", lblLeftContent, lblLeftNumber);
    addColumn(bounds().width() / 2, "健康金", 45, bounds().width() / 2 - ColumnInset - 45, QString(),
              lblRightContent, lblRightNumber);
    add<Hairline>({bounds().width() / 2, 0, Hairline::Thickness, bounds().height()}, Theme::LightLine);
}

void MyWalletMidView::addColumn(qreal left, const QString& caption, qreal captionWidth, qreal subtitleWidth,
                                const QString& subtitle, Label*& content, Label*& number)
{
    const qreal columnWidth = bounds().width() / 2;
    add<Label>({left + ColumnInset, CaptionTop, captionWidth, CaptionHeight}, caption,
               TextStyle{.size = Theme::BodySize, .color = WalletLook::Title});
    content = add<Label>(
        {left + ColumnInset + captionWidth, CaptionTop + CaptionHeight - SubtitleHeight, subtitleWidth,
         SubtitleHeight},
        subtitle,
        TextStyle{.size = Theme::CaptionSize, .color = WalletLook::Faint, .minimumSize = Theme::TinySize});
    number = add<Label>({left, AmountTop, columnWidth, AmountHeight}, QString(),
                        TextStyle{.align = Qt::AlignCenter, .minimumSize = Theme::CaptionSize});
    MyWalletText::setNumberText(number, std::nullopt, "元", AmountSize, TipSize, WalletLook::Blue,
                                WalletLook::Blue);
}

void MyWalletMidView::setData(const WalletSummary& summary)
{
    if (!summary.walletList)
        return;
    for (const WalletEntry& entry : *summary.walletList) {
        const bool isBalance = entry.wallet_type == 1;
        (isBalance ? lblLeftContent : lblRightContent)->setText(entry.wallet_title);
        MyWalletText::setNumberText(isBalance ? lblLeftNumber : lblRightNumber, entry.walletCents, "元",
                                    AmountSize, TipSize, WalletLook::Blue, WalletLook::Blue);
    }
}

MyWalletTaskMoreView::MyWalletTaskMoreView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal arrowLeft = bounds().width() - RowInset - ArrowSize;
    lblTitle = add<Label>({RowInset, 0, arrowLeft - 2 * RowInset, bounds().height()}, QString(),
                          TextStyle{.size = Theme::BodySize, .color = WalletLook::Title});
    add<ImageView>({arrowLeft, (bounds().height() - ArrowSize) / 2, ArrowSize, ArrowSize},
                   Picture("img_walletMore"));
    auto* button = add<Button>(bounds());
    button->setAccessibleName("健康金兑换卡");
    button->setOnTap({this, [this] { onMore(); }});
}

void MyWalletTaskMoreView::setData(const WalletSummary& summary)
{
    lblTitle->setText(summary.cardDesc);
}

MyWalletBottomView::MyWalletBottomView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal buttonWidth = (bounds().width() - 3 * RowInset) / 2;
    const Frame left{RowInset, BottomButtonGap, buttonWidth, bounds().height() - 2 * BottomButtonGap};
    const TextStyle title{.size = Theme::LeadSize, .color = Qt::white};
    btnBalance = add<Button>(left, "余额提现", title);
    btnBalance->setBackgroundColor(WalletLook::Blue);
    btnBalance->setCornerRadius(ButtonRadius);
    btnBalance->setOnTap({this, [this] { onLeft(); }});
    btnHealth = add<Button>(left.translated(buttonWidth + RowInset, 0), "使用兑换卡", title);
    btnHealth->setBackgroundColor(HealthButton);
    btnHealth->setCornerRadius(ButtonRadius);
    btnHealth->setOnTap({this, [this] { onRight(); }});
    add<Hairline>({0, 0, bounds().width(), Hairline::Thickness}, Theme::LightLine);
    setWithdrawable(false);
}

void MyWalletBottomView::setWithdrawable(bool withdrawable)
{
    btnBalance->setEnabled(withdrawable);
    btnBalance->setBackgroundColor(withdrawable ? WalletLook::Blue : Theme::Disabled);
}

MyWalletLogCell::MyWalletLogCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal textWidth = bounds().width() - 2 * FlowInset - FlowNumberWidth;
    lblTitle = add<Label>({FlowInset, 10, textWidth, 20}, QString(),
                          TextStyle{.size = Theme::LeadSize, .color = WalletLook::Title});
    lblTime = add<Label>({FlowInset, 34, textWidth, 16}, QString(),
                         TextStyle{.size = Theme::CaptionSize, .color = WalletLook::Faint});
    lblNumber = add<Label>(
        {bounds().width() - FlowInset - FlowNumberWidth, 0, FlowNumberWidth, bounds().height()}, QString(),
        TextStyle{.size = Theme::HeadingSize, .color = WalletLook::Blue, .align = Qt::AlignRight});
    add<Hairline>({FlowInset, bounds().height() - Hairline::Thickness, bounds().width() - FlowInset,
                   Hairline::Thickness},
                  Theme::LightLine);
}

void MyWalletLogCell::setData(const MyWalletModel& flow)
{
    lblTitle->setText(flow.title);
    lblTime->setText(flow.create_time);
    lblNumber->setText(flow.moneyStr);
}
