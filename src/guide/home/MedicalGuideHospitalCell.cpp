#include "guide/home/MedicalGuideHospitalCell.h"

#include "guide/hospitals/GuideSearchButton.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Hairline.h"
#include "platform/device/Outside.h"
#include "ui/Theme.h"

#include <QRegularExpression>

namespace {

constexpr qreal PictureHeight = 150;
constexpr qreal NameHeight = 55;
constexpr qreal SearchHeight = 45;
constexpr qreal AddressWidth = Screen::Width - 110;
constexpr qreal AddressLeft = 38;
/// One or two lines of address fit a strip of this height; more grow it.
constexpr qreal AddressStripHeight = 50;
constexpr qreal AddressTallest = 40;
constexpr qreal AddressFoot = 15;
constexpr qreal PinSize = 15;
constexpr qreal PinTop = 17;
constexpr qreal NameRight = 80;
constexpr qreal CallSize = 38;
constexpr qreal CallTop = 9;
constexpr qreal CallGlyphSize = 20;
constexpr qreal SearchButtonHeight = 32;

qreal addressStripHeight(const QString& address)
{
    if (address.isEmpty())
        return 0;
    const qreal text = textHeight(address, 14, AddressWidth);
    return text < AddressTallest ? AddressStripHeight : text + AddressFoot;
}

/// The first number in the text, with nothing but what a telephone dials; empty when there is none.
QString diallingCharacters(const QString& phone)
{
    static const QRegularExpression number(R"(\+?\(?[0-9][0-9 ()\-]*)");
    static const QRegularExpression grouping(R"([ ()\-])");
    return number.match(phone).captured().remove(grouping);
}

} // namespace

MedicalGuideHospitalCell::MedicalGuideHospitalCell(const Frame& frame)
    : View(frame),
      imgTop(add<ImageView>({0, 0, Screen::Width, PictureHeight}, "background_hospital", ContentMode::Fill)),
      lblHospital(add<Label>({Screen::SideMargin, PictureHeight, Screen::Width - NameRight, NameHeight},
                             QString(), TextStyle{.size = Theme::LargeSize, .lines = 2})),
      btnCall(add<Button>(
          {Screen::Width - Screen::SideMargin - CallSize, PictureHeight + CallTop, CallSize, CallSize},
          Picture::glyph(0xE685, CallGlyphSize, Theme::Blue), "联系医院")),
      addressView(add<View>({0, PictureHeight + NameHeight, Screen::Width, 0})),
      lblAddress(addressView->add<Label>(
          {AddressLeft, 0, AddressWidth, 0}, QString(),
          TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText, .lines = 0})),
      btnSearch(add<GuideSearchButton>(
          {Screen::SideMargin, 0, Screen::Width - 2 * Screen::SideMargin, SearchButtonHeight}))
{
    setBackgroundColor(Qt::white);
    addressView->add<Hairline>(
        {Screen::SideMargin, 0, Screen::Width - 2 * Screen::SideMargin, Hairline::Thickness},
        Theme::LightLine);
    addressView->add<ImageView>({Screen::SideMargin, PinTop, PinSize, PinSize},
                                Picture::glyph(0xE61F, PinSize, Theme::Placeholder));
    btnCall->filled(Theme::PaleBlue, CallSize / 2)
        ->setOnTap({this, &MedicalGuideHospitalCell::buttonOnClickCall});
    btnCall->hide();
    btnSearch->setOnTap({this, [this] { onSearch(); }});
    showAddress({});
}

void MedicalGuideHospitalCell::setData(const MedicalGuideHomeHeaderModel& hospital)
{
    imgTop->setImageWithURL(hospital.station_logo, "background_hospital");
    if (hospital.station_name.isEmpty())
        lblHospital->setText("无医院信息");
    else if (hospital.station_level.isEmpty())
        lblHospital->setText(hospital.station_name);
    else
        lblHospital->setPieces(
            {{hospital.station_name},
             {" (" + hospital.station_level + ") ", {.size = Theme::BodySize, .color = Theme::HintText}}});
    numberToDial = diallingCharacters(hospital.station_phone);
    btnCall->setHidden(numberToDial.isEmpty());
    showAddress(hospital.station_address);
}

void MedicalGuideHospitalCell::showAddress(const QString& address)
{
    const qreal height = addressStripHeight(address);
    lblAddress->setText(address);
    lblAddress->setHeight(height);
    addressView->setHeight(height);
    addressView->setHidden(address.isEmpty());
    btnSearch->setTop(addressView->bottom());
    setHeight(addressView->bottom() + SearchHeight);
}

void MedicalGuideHospitalCell::buttonOnClickCall()
{
    // No slashes: behind them QUrl would take a short number such as "120" for a host.
    const auto dial = [this] { Device::openOutside(QUrl("tel:" + numberToDial)); };
    showAlert("是否联系医院", {}, {AlertAction::cancel(), {"拨打", {this, dial}}});
}
