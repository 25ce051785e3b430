#include "mall/address/UQEditAddressController.h"

#include "Common/text/Validation.h"
#include "api/PointsShopCalls.h"
#include "mall/address/UQSelectAddressView.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/TextField.h"
#include "platform/controls/TextView.h"
#include "services/PublicStatistics.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal RowHeight = 50;
constexpr qreal CaptionWidth = 80;
constexpr qreal StreetHeight = 80;
constexpr qreal Gap = 10;
constexpr qreal PhoneLength = 11;
constexpr qreal FieldLeft = Screen::SideMargin + CaptionWidth;
constexpr qreal FieldWidth = Screen::Width - FieldLeft - Screen::SideMargin;
/// Where a text field sets its first character; the region and the street line up with it.
constexpr qreal EditorIndent = 2;
constexpr QMarginsF StreetInsets(EditorIndent, 6, EditorIndent, 6);
const TextStyle Caption{.size = Theme::BodySize};
const TextStyle FieldText{.size = Theme::BodySize};

View* addRow(View* parent, qreal top, qreal height, const QString& caption, bool ruled = true)
{
    auto* row = parent->add<View>({0, top, Screen::Width, height});
    row->setBackgroundColor(Qt::white);
    row->add<Label>({Screen::SideMargin, 0, CaptionWidth, RowHeight}, caption, Caption);
    if (ruled)
        row->add<Hairline>(
            {Screen::SideMargin, height - Hairline::Thickness, Screen::Width, Hairline::Thickness});
    return row;
}

} // namespace

UQEditAddressController::UQEditAddressController(const routes::EditAddress& route)
    : addressInfo(route.addressInfo.value_or(UQAddressModel{})),
      isAddNewAddress(!route.addressInfo),
      didSaveAddress(route.didSaveAddress),
      didUpdateAddress(route.didUpdateAddress)
{
}

QString UQEditAddressController::isDataComplete(const UQAddressModel& address)
{
    if (address.name.trimmed().isEmpty())
        return "请输入收货人";
    if (address.phone.isEmpty())
        return "请输入手机号码";
    if (!PublicConfig::isMobileNumber(address.phone))
        return "请输入正确的手机号码";
    if (address.province.isEmpty())
        return "请选择地区";
    if (address.street.trimmed().isEmpty())
        return "请输入详细地址";
    return {};
}

void UQEditAddressController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle(isAddNewAddress ? "新增地址" : "编辑地址");
    setBackgroundColor(Theme::GroupedBackground);
    // An action of the form, not a hint: set as dark as the text that it saves.
    setRightBy("确定", {this, &UQEditAddressController::commit})->setTitleColor(Theme::Text);

    qreal y = Screen::NavBarHeight + Gap;
    View* row = addRow(this, y, RowHeight, "收货人");
    nameTextField = row->add<TextField>({FieldLeft, 0, FieldWidth, RowHeight}, "请输入收货人姓名", FieldText);
    nameTextField->setText(addressInfo.name);
    nameTextField->onChange = {this, [this](const QString& text) { addressInfo.name = text; }};

    row = addRow(this, y += RowHeight, RowHeight, "手机号码");
    phoneTextField = row->add<TextField>({FieldLeft, 0, FieldWidth, RowHeight}, "请输入手机号码", FieldText);
    phoneTextField->setDigitsOnly(true);
    phoneTextField->setMaxLength(PhoneLength);
    phoneTextField->setText(addressInfo.phone);
    phoneTextField->onChange = {this, [this](const QString& text) { addressInfo.phone = text; }};

    row = addRow(this, y += RowHeight, RowHeight, "所在地区");
    addressTextField = row->add<Label>({FieldLeft + EditorIndent, 0, FieldWidth - 20, RowHeight},
                                       addressInfo.getString(), FieldText);
    row->add<ImageView>({Screen::Width - Screen::SideMargin - 14, (RowHeight - 14) / 2, 14, 14},
                        Picture("order_arrow"));
    row->setOnTap({this, &UQEditAddressController::selectAddress});

    row = addRow(this, y += RowHeight, StreetHeight + Gap, "详细地址", false);
    streetTextView =
        row->add<TextView>({FieldLeft, Gap, FieldWidth, StreetHeight}, "请输入街道、楼牌号等", FieldText);
    streetTextView->setInsets(StreetInsets);
    streetTextView->setText(addressInfo.street);
    streetTextView->onChange = {this, [this](const QString& text) { addressInfo.street = text; }};
}

void UQEditAddressController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    PublicStatistics::beginLogPageView(StatisticsArea::Shop, "23");
}

void UQEditAddressController::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    PublicStatistics::endLogPageView(StatisticsArea::Shop, "23");
}

void UQEditAddressController::selectAddress()
{
    nameTextField->endEditing();
    phoneTextField->endEditing();
    streetTextView->endEditing();
    if (!regionsRead) {
        addressList = applicationRegions();
        regionsRead = true;
    }
    if (addressList.isEmpty())
        return toast("暂无地区可选");
    auto* picker = new UQSelectAddressView(
        addressList, findRegion(addressList, addressInfo.province, addressInfo.city, addressInfo.area));
    picker->didClickConfirmButton = {
        this, [this](const UQProvinceModel& province, const UQCityModel& city, const UQAreaModel& area) {
            addressInfo.province = province.provinceName;
            addressInfo.city = city.cityName;
            addressInfo.area = area.areaName;
            addressInfo.postCode = area.zipCode;
            addressTextField->setText(addressInfo.getString());
        }};
    picker->present();
}

void UQEditAddressController::commit()
{
    nameTextField->endEditing();
    phoneTextField->endEditing();
    streetTextView->endEditing();
    if (const QString problem = isDataComplete(addressInfo); !problem.isEmpty())
        return toast(problem);
    showLoadingView();
    const auto saved = [this] {
        removeLoadingView();
        if (isAddNewAddress)
            didSaveAddress(addressInfo);
        else
            didUpdateAddress(addressInfo);
        close();
    };
    const auto failed = [this] { removeLoadingView(); };
    if (isAddNewAddress)
        UQPointsShopRequest::addNewAddress(addressInfo, {this, saved}, {this, failed});
    else
        UQPointsShopRequest::updateAddress(addressInfo, {this, saved}, {this, failed});
}
