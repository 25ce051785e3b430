#include "points/bird/UQMyRichesVC.h"

#include "Common/Notifications.h"
#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "Common/text/Quantities.h"
#include "api/EarlyBirdCalls.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "ui/overlays/Messages.h"

#include <cmath>

namespace {

constexpr int PageSize = 20;
constexpr qreal RowHeight = 34;
constexpr qreal HeaderHeight = 220;
constexpr qreal RingSize = 130;
constexpr qreal MoneySize = 120;
constexpr qreal RingTop = 20;
constexpr qreal ButtonWidth = 90;
constexpr qreal ButtonHeight = 23;
constexpr QColor Ring{0x32, 0x9e, 0xe2, 0x80};
constexpr QColor Enabled{Theme::Blue};
constexpr QColor DisabledGrey{Theme::HintText};
constexpr QColor Done{Theme::SecondaryText};
constexpr QColor Pending{0xfc, 0x85, 0x05};

QString moneyText(double money)
{
    return QString::number(money, 'g', 12);
}

/// The three columns that both rows share.
class RichesRow : public View {
public:
    explicit RichesRow(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Qt::white);
        const TextStyle style{.size = Theme::FootnoteSize, .color = Theme::SecondaryText};
        timeLabel = add<Label>({Screen::SideMargin, 0, 110, RowHeight}, QString(), style);
        middle = add<Label>(
            {130, 0, Screen::Width - 130 - Screen::SideMargin - 64, RowHeight}, QString(),
            TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText, .minimumSize = 10});
        right = add<Label>({Screen::Width - Screen::SideMargin - 60, 0, 60, RowHeight}, QString(),
                           TextStyle{.size = Theme::FootnoteSize, .color = Done, .align = Qt::AlignRight});
        add<Hairline>({0, RowHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness},
                      Theme::PaleLine);
    }

protected:
    Label* timeLabel;
    Label* middle;
    Label* right;
};

/// A prize.
class UQMyRichesCell : public RichesRow {
public:
    using RichesRow::RichesRow;

    void initCell(const UQBirdTreasureModel& record)
    {
        timeLabel->setText(record.date);
        middle->setText(record.content);
        right->setText(moneyText(record.money));
    }
};

/// A withdrawal: its money once it is paid, else its state.
class UQMyRiches2Cell : public RichesRow {
public:
    explicit UQMyRiches2Cell(const Frame& frame) : RichesRow(frame)
    {
        icon = add<ImageView>({middle->left(), (RowHeight - 16) / 2, 16, 16}, Picture("birdWithdrawal"));
        middle->setFrame(middle->frame().adjusted(20, 0, 0, 0));
    }

    void initCell(const UQBirdTreasureModel& record)
    {
        timeLabel->setText(record.date);
        middle->setText(record.account);
        const bool done = record.payStatus == 1;
        right->setTextColor(done ? Done : Pending);
        right->setText(done ? moneyText(record.money) : record.payStatusName);
    }

private:
    ImageView* icon;
};

} // namespace

void UQMyRichesVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("我的财富");
    setRightBy("规则", {this, &UQMyRichesVC::showInfo});
    tableView = addTable();
    tableView->showsSeparators = false;
    tableView->rowHeight = RowHeight;
    tableView->rowCount = [this](int) { return int(records.items().size()); };
    tableView->rowFor = [this](RowIndex index) -> View* {
        const UQBirdTreasureModel& record = records.items()[index.row];
        if (record.type == 2) {
            auto* cell = tableView->reuse<UQMyRiches2Cell>();
            cell->initCell(record);
            return cell;
        }
        auto* cell = tableView->reuse<UQMyRichesCell>();
        cell->initCell(record);
        return cell;
    };
    buildHeader(tableView->setHeaderView(new View({0, 0, Screen::Width, HeaderHeight})));

    // A failed page is told of, and the next fetch asks for the same page again.
    records.attach(tableView,
                   {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                    .emptyOffset = HeaderHeight / 2,
                    .showsFailedView = false,
                    .toast = FailureToast::Never},
                   [this](const auto& page) { request(page); });
    Notifications::TakeCashAdded.observe({this, [this] {
                                              getMyRestTreasure();
                                              records.refresh();
                                          }});
    getMyRestTreasure();
    records.refresh();
}

void UQMyRichesVC::buildHeader(View* header)
{
    header->setBackgroundColor(Qt::white);
    auto* ring = header->add<View>({(Screen::Width - RingSize) / 2, RingTop, RingSize, RingSize});
    ring->setCornerRadius(RingSize / 2);
    ring->setBorder(Ring, 5);
    auto* money =
        ring->add<View>({(RingSize - MoneySize) / 2, (RingSize - MoneySize) / 2, MoneySize, MoneySize});
    money->setCornerRadius(MoneySize / 2);
    money->setBackgroundColor(Theme::PaleBlue);
    money->add<Label>(
        {0, 30, MoneySize, 18}, "余额(元)",
        TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignCenter});
    moneyLabel =
        money->add<Label>({0, 50, MoneySize, 30}, NoFigure,
                          TextStyle{.size = 24, .color = Enabled, .bold = true, .align = Qt::AlignCenter});
    moneyLabel->setAccessibleName("余额");
    takeMoneyButton = header->add<Button>(
        {(Screen::Width - ButtonWidth) / 2, ring->bottom() + 16, ButtonWidth, ButtonHeight}, "提现",
        TextStyle{.size = Theme::FootnoteSize, .color = Qt::white});
    takeMoneyButton->filled(DisabledGrey, ButtonHeight / 2);
    takeMoneyButton->setEnabled(false);
    takeMoneyButton->setOnTap({this, &UQMyRichesVC::takeMoney});
    header->add<Label>({Screen::SideMargin, HeaderHeight - 26, Screen::Width, 20}, "收支明细",
                       TextStyle{.size = Theme::BodySize, .bold = true});
}

void UQMyRichesVC::getMyRestTreasure()
{
    showLoading("努力加载中...", this);
    UQHomeRequest::getMyRestTreasure({this,
                                      [this](double rest) {
                                          hideAllHuds(this);
                                          // A negative balance is no balance to withdraw from.
                                          const bool real = std::isfinite(rest) && rest >= 0;
                                          moneyLabel->setText(real ? moneyText(rest) : QString(NoFigure));
                                          const bool canTake = real && rest != 0;
                                          takeMoneyButton->setEnabled(canTake);
                                          takeMoneyButton->filled(canTake ? Enabled : DisabledGrey,
                                                                  ButtonHeight / 2);
                                      }},
                                     {this, [this](const RequestError&) { hideAllHuds(this); }});
}

void UQMyRichesVC::request(const PageLoad<UQBirdTreasureModel>& page)
{
    UQHomeRequest::getMyTreasureList({{"pageNo", page.number}, {"pageSize", page.size}}, page.success,
                                     page.failure);
}

void UQMyRichesVC::takeMoney()
{
    routes::push(routes::Withdraw{});
}

void UQMyRichesVC::showInfo()
{
    QString address = Address::make(Base::H5, "health_info.html", {{"id", 11218}, {"platform_os", "null"}});
    // The rules page is served over plain HTTP.
    if (address.startsWith("https://"))
        address.replace(0, 5, "http");
    routes::push(routes::Web{.url = address, .title = "规则说明", .needHideShare = true});
}
