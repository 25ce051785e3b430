#include "wallet/coupons/MyCouponHealthCell.h"

#include "Common/json/Readers.h"

#include "ui/controls/Ornaments.h"
#include "wallet/WalletLook.h"

namespace {

constexpr qreal TicketTop = 8;
constexpr qreal TicketInset = 10;
constexpr qreal TicketRadius = 3;
constexpr qreal StubWidth = 88;
constexpr qreal NotchSize = 10;
constexpr qreal CornerSize = 15;
constexpr qreal MoneyHeight = 22;
constexpr qreal MoneySize = 22;
constexpr qreal ConditionHeight = 12;
constexpr qreal TextInset = 15;
constexpr qreal TitleHeight = 15;
constexpr qreal TimeGap = 5;
constexpr qreal TimeWidth = 200;
constexpr qreal TimeHeight = 16;
constexpr qreal TimeRadius = 8;
constexpr qreal TimePadding = 24;
constexpr qreal TimeMeasureSize = 14;
/// What the validity label may take of the screen's width.
constexpr qreal TimeLimit = Screen::Width - 128 - 10;

constexpr QColor Spent{204, 204, 204};
constexpr QColor SpentMark{252, 133, 5};

} // namespace

MyCouponHealthCell::MyCouponHealthCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    auto* ticket = add<View>(
        {TicketInset, TicketTop, bounds().width() - 2 * TicketInset, bounds().height() - TicketTop});
    ticket->setBackgroundColor(Qt::white);
    ticket->setCornerRadius(TicketRadius);

    auto* stub =
        ticket->add<View>({ticket->bounds().width() - StubWidth, 0, StubWidth, ticket->bounds().height()});
    stub->add<ZXDashedLine>({0, 0, 1, stub->bounds().height()}, Qt::Vertical);
    imgCorner = stub->add<ImageView>({StubWidth - CornerSize, 0, CornerSize, CornerSize}, Picture("quan_a"));
    const qreal middle = stub->bounds().height() / 2;
    lblMoney = stub->add<Label>({0, middle - MoneyHeight, StubWidth, MoneyHeight}, "10元",
                                TextStyle{.size = MoneySize,
                                          .color = WalletLook::Blue,
                                          .align = Qt::AlignCenter,
                                          .minimumSize = Theme::BodySize});
    lblcontent = stub->add<Label>({0, middle, StubWidth, ConditionHeight}, "满30可用",
                                  TextStyle{.size = Theme::CaptionSize,
                                            .color = WalletLook::Blue,
                                            .align = Qt::AlignCenter,
                                            .minimumSize = Theme::TinySize});
    for (const qreal top : {-NotchSize / 2, ticket->bounds().height() - NotchSize / 2}) {
        auto* notch = ticket->add<View>({stub->left() - NotchSize / 2, top, NotchSize, NotchSize});
        notch->setBackgroundColor(Theme::GroupedBackground);
        notch->setCornerRadius(NotchSize / 2);
    }

    const qreal ticketMiddle = ticket->bounds().height() / 2;
    lblTitle = ticket->add<Label>(
        {TextInset, ticketMiddle - TitleHeight, stub->left() - 2 * TextInset, TitleHeight},
        "健康金10元提现卡", TextStyle{.size = Theme::BodySize, .color = WalletLook::Title});
    lblTime = ticket->add<Label>(
        {TextInset, ticketMiddle + TimeGap, TimeWidth, TimeHeight}, "有效期017年12月31日",
        TextStyle{.size = Theme::CaptionSize, .color = WalletLook::Blue, .align = Qt::AlignCenter});
    lblTime->setCornerRadius(TimeRadius);
    lblTime->setBorder(WalletLook::Blue, 1);
}

void MyCouponHealthCell::setData(const ExchangeCard& card)
{
    const bool spent = card.looksSpent();
    const QColor mark = spent ? SpentMark : WalletLook::Blue;
    lblTime->setText(spent ? (card.is_used == 1 ? "已使用" : "已过期") : card.end_time);
    lblTime->setTextColor(mark);
    lblTime->setBorder(mark, 1);
    lblMoney->setTextColor(spent ? Spent : WalletLook::Blue);
    lblcontent->setTextColor(spent ? Spent : WalletLook::Blue);
    lblTitle->setTextColor(spent ? Spent : WalletLook::Title);
    imgCorner->setPicture(spent ? "quan_b" : "quan_a");

    lblTitle->setText(card.prize_name);
    // The server's own texts, unless they are no amount; a condition that is none says nothing.
    const bool hasLimit = priceCentsOf(card.limit_money).has_value();
    lblcontent->setText(hasLimit ? QString("满%1可用").arg(card.limit_money.trimmed()) : QString());
    const bool hasValue = priceCentsOf(card.exchange_money).has_value();
    lblMoney->setText(hasValue ? card.exchange_money.trimmed() + "元" : QString(NoFigure));

    Label measure({}, lblTime->text(), TextStyle{.size = TimeMeasureSize});
    const qreal measured = std::min(measure.sizeThatFits(TimeLimit).width(), TimeLimit);
    lblTime->setWidth(measured + TimePadding < TimeLimit ? measured + TimePadding : measured);
}
