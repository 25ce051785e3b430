#include "records/reports/ZVFilterView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/core/UserDefaults.h"
#include "platform/pages/Window.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

#include <QJsonArray>

namespace {

constexpr char StoreKey[] = "filterArray";
constexpr int MostPatients = 3;
constexpr qreal W = Screen::Width;
constexpr qreal RowHeight = 55;
constexpr qreal DropDownHeight = 93;
constexpr qreal Margin = 16;
constexpr qreal FieldLeft = 90;
constexpr qreal FieldTop = 4;
constexpr qreal FieldHeight = RowHeight - 5;
constexpr qreal ButtonInset = 10;
constexpr qreal ButtonHeight = 38;
constexpr qreal ButtonRowHeight = ButtonHeight + 2 * ButtonInset;

TextField* addInput(View& form, qreal top, const ZVFilterModel& row)
{
    form.add<Label>({Margin, top + FieldTop, 60, FieldHeight}, row.promptValue);
    auto* field = form.add<TextField>({FieldLeft, top + FieldTop, W - 140, FieldHeight}, row.placeOrderName);
    field->setShowsClearButton(true);
    return field;
}

} // namespace

ZVFilterView::ZVFilterView(const Frame& frame, const ZVFilterModel& nameRow, const ZVFilterModel& numberRow)
    : View(frame)
{
    setBackgroundColor({249, 250, 251});
    nameField = addInput(*this, 0, nameRow);
    dropDownButton = add<Button>({W - 48, FieldTop, 40, FieldHeight}, Picture(), "常用就诊人");
    dropDownButton->setOnTap({this, [this] { setDropDownOpen(dropDown->isHidden()); }});
    dropDown = add<View>({0, RowHeight, W, DropDownHeight});
    dropDown->setBackgroundColor(Qt::white);

    lowerRows = add<View>({0, 0, W, RowHeight + ButtonRowHeight});
    lowerRows->add<Hairline>({0, 0, W, Hairline::Thickness});
    numberField = addInput(*lowerRows, 0, numberRow);
    lowerRows->add<Hairline>({0, RowHeight - Hairline::Thickness, W, Hairline::Thickness});
    lowerRows
        ->add<Button>({ButtonInset, RowHeight + ButtonInset, W - 2 * ButtonInset, ButtonHeight}, "查询",
                      TextStyle{.size = Theme::HeadingSize, .color = Qt::white, .bold = true})
        ->filled({55, 130, 224}, 4)
        ->setOnTap({this, &ZVFilterView::searchBtnClick});
    setDropDownOpen(false);
}

void ZVFilterView::setDropDownOpen(bool open)
{
    if (open)
        fillDropDown();
    dropDown->setVisible(open);
    dropDownButton->setPicture(open ? "buttom_sf" : "buttom_xl");
    dropDownButton->setHidden(getArrayToLocal().isEmpty());
    lowerRows->setTop(open ? dropDown->bottom() : RowHeight);
}

void ZVFilterView::fillDropDown()
{
    constexpr qreal TileWidth = 70;
    dropDown->removeAllSubviews();
    const QList<Patient> patients = getArrayToLocal();
    qreal x = (W - patients.size() * TileWidth) / 2;
    for (const Patient& patient : patients) {
        auto* tile = dropDown->add<Button>({x, 6, TileWidth, 84}, patient.trueName,
                                           TextStyle{.size = Theme::BodySize});
        tile->setPicture("man1");
        tile->setPicturePlace(Button::PicturePlace::Above, 8);
        tile->setOnTap({this, [this, patient] {
                            nameField->setText(patient.trueName);
                            numberField->setText(patient.cid);
                            setDropDownOpen(false);
                        }});
        x += TileWidth;
    }
}

void ZVFilterView::searchBtnClick()
{
    Window::current().endEditing();
    const Patient patient{nameField->text(), numberField->text()};
    if (patient.trueName.isEmpty() || patient.cid.isEmpty())
        return toast("姓名和门诊号都不能为空，请核实!");
    saveToLocal(patient);
    setDropDownOpen(!dropDown->isHidden());
    filterSearch(patient);
}

QList<ZVFilterView::Patient> ZVFilterView::getArrayToLocal()
{
    QList<Patient> patients;
    for (const QJsonValue entry : UserDefaults::value(StoreKey).toArray())
        patients.append(Patient::from(entry));
    return patients;
}

void ZVFilterView::saveToLocal(const Patient& patient)
{
    QList<Patient> patients = getArrayToLocal();
    if (const auto known = std::ranges::find(patients, patient.cid, &Patient::cid); known != patients.end()) {
        *known = patients.first();
        patients.first() = patient;
    } else {
        patients.prepend(patient);
    }

    QJsonArray stored;
    for (const Patient& each : patients.mid(0, MostPatients))
        stored.append(each.json());
    UserDefaults::set(StoreKey, stored);
}
