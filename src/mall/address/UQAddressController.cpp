#include "mall/address/UQAddressController.h"

#include "Common/json/Readers.h"
#include "api/PointsShopCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/ListView.h"
#include "services/PublicStatistics.h"

namespace {

constexpr qreal RowHeight = 50;
constexpr qreal Gap = 8;
constexpr qreal MarkSize = 20;
constexpr qreal ButtonHeight = 44;
constexpr qreal BottomHeight = ButtonHeight + 2 * Gap;

/// An address: receiver and number above, the address below, and the mark of the chosen one or an
/// arrow.
class UQAddressCell : public View {
public:
    explicit UQAddressCell(const Frame& frame)
        : View(frame),
          icon(add<ImageView>({Screen::SideMargin, (RowHeight - MarkSize) / 2, MarkSize, MarkSize})),
          arrowIcon(add<ImageView>({Screen::Width - Screen::SideMargin - 14, (RowHeight - 14) / 2, 14, 14},
                                   Picture("order_arrow"))),
          userInfoLabel(add<Label>({}, QString(), TextStyle{.size = Theme::BodySize})),
          addressInfoLabel(
              add<Label>({}, QString(), TextStyle{.size = Theme::CaptionSize, .color = Theme::SecondaryText}))
    {
        setBackgroundColor(Qt::white);
    }

    void initCell(const UQAddressModel& address, bool editing, bool chosen)
    {
        userInfoLabel->setText(address.name + " " + address.phone);
        addressInfoLabel->setText(address.getAddressString());
        icon->setHidden(editing);
        icon->setPicture(chosen ? "pointSelect" : "pointUnSelect");
        arrowIcon->setHidden(!editing);
        const qreal left = editing ? 10 : Screen::SideMargin + MarkSize + 10;
        const qreal width = Screen::Width - left - 34;
        userInfoLabel->setFrame({left, 6, width, 20});
        addressInfoLabel->setFrame({left, 26, width, 18});
    }

private:
    ImageView* const icon;
    ImageView* const arrowIcon;
    Label* const userInfoLabel;
    Label* const addressInfoLabel;
};

} // namespace

void UQAddressController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("地址");
    tableBackColor = Theme::GroupedBackground;
    tableView = addTable(
        {0, Screen::NavBarHeight, Screen::Width, Screen::Height - Screen::NavBarHeight - BottomHeight});
    tableView->rowHeight = RowHeight;
    tableView->showsSeparators = false;
    tableView->sectionCount = [this] { return int(addressList.size()); };
    tableView->rowCount = [](int) { return 1; };
    tableView->headerHeightFor = [](int) { return Gap; };
    tableView->rowFor = [this](RowIndex index) {
        auto* cell = tableView->reuse<UQAddressCell>();
        const UQAddressModel& address = addressList[index.section];
        cell->initCell(address, isEditAddress, addressId == intOf(address.addressid));
        return cell;
    };
    tableView->onSelect = {this, &UQAddressController::openAddress};
    if (isEditAddress) {
        tableView->onDelete = {this, &UQAddressController::delegateAddress};
        tableView->deleteTitle = "删除";
    }

    auto* bottom = add<View>({0, Screen::Height - BottomHeight, Screen::Width, BottomHeight});
    bottom->setBackgroundColor(Theme::GroupedBackground);
    auto* addAddressButton =
        bottom->add<Button>({Screen::SideMargin, Gap, Screen::Width - 2 * Screen::SideMargin, ButtonHeight},
                            "新增收货地址", Theme::ActionTitle);
    addAddressButton->filled(Theme::Blue, 4);
    addAddressButton->setOnTap(
        {this, [this] {
             routes::push(routes::EditAddress{.didSaveAddress = {this, [this] { downloadAddress(); }}});
         }});
    downloadAddress();
}

void UQAddressController::viewWillAppear()
{
    UQTableListSuperVC::viewWillAppear();
    PublicStatistics::beginLogPageView(StatisticsArea::Shop, "23");
}

void UQAddressController::viewWillDisappear()
{
    UQTableListSuperVC::viewWillDisappear();
    PublicStatistics::endLogPageView(StatisticsArea::Shop, "23");
}

void UQAddressController::downloadAddress()
{
    showLoadingView();
    UQPointsShopRequest::getMyAddressList({this,
                                           [this](const QList<UQAddressModel>& addresses) {
                                               removeLoadingView();
                                               addressList = addresses;
                                               showEmptyPrompt();
                                               tableView->reloadData();
                                           }},
                                          {this, [this] { removeLoadingView(); }});
}

void UQAddressController::showEmptyPrompt()
{
    if (addressList.isEmpty())
        showNoDataPrompt(tableView, "暂无数据!");
    else
        removeNoDataPrompt();
}

void UQAddressController::openAddress(RowIndex index)
{
    const UQAddressModel address = addressList.value(index.section);
    if (!isEditAddress) {
        didSelecteAddress(address);
        return close();
    }
    const QJsonValue id = address.addressid;
    routes::push(routes::EditAddress{.addressInfo = address,
                                     .didUpdateAddress = {this, [this, id](const UQAddressModel& changed) {
                                                              for (UQAddressModel& shown : addressList)
                                                                  if (shown.addressid == id)
                                                                      shown = changed;
                                                              tableView->reloadData();
                                                          }}});
}

void UQAddressController::delegateAddress(RowIndex index)
{
    const UQAddressModel address = addressList.value(index.section);
    showLoadingView();
    UQPointsShopRequest::deleteAddress(address,
                                       {this,
                                        [this, id = address.addressid] {
                                            removeLoadingView();
                                            const auto at = std::ranges::find(addressList, id,
                                                                              &UQAddressModel::addressid);
                                            if (at == addressList.end())
                                                return;
                                            const int section = int(at - addressList.begin());
                                            addressList.erase(at);
                                            showEmptyPrompt();
                                            tableView->removeRow({section, 0});
                                        }},
                                       {this, [this] {
                                            removeLoadingView();
                                            tableView->reloadData();
                                        }});
}
