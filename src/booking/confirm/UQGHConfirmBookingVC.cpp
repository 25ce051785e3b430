#include "booking/confirm/UQGHConfirmBookingVC.h"

#include "Common/Notifications.h"
#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "api/BookingCalls.h"
#include "api/MedicalRecordCalls.h"
#include "booking/BookingLook.h"
#include "booking/summary/BookingActionBar.h"
#include "platform/controls/Alert.h"
#include "platform/controls/ImageView.h"
#include "routes/WebRoutes.h"
#include "ui/Theme.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int MostPatients = 5;
constexpr qreal ChoiceHeight = 54;
constexpr qreal Margin = 18;
constexpr qreal FactsTop = 78;
constexpr qreal FactPitch = 26;
constexpr qreal FactsBottom = 210;
constexpr qreal ChoicesTop = 220;
const QString NewPatient = "新建就诊人";

/// Returns the label of the row's value. A row with an action shows an arrow.
Label* addChoice(View* panel, int index, const QString& caption, const Action& action = {})
{
    const TextStyle captionStyle{.size = Theme::HeadingSize, .color = BookingLook::Caption};
    auto* row = panel->add<View>({0, index * ChoiceHeight, Screen::Width, ChoiceHeight});
    BookingLook::addLine(row, 0);
    row->add<Label>({Margin, 0, 80, ChoiceHeight}, caption, captionStyle);
    if (action) {
        row->add<ImageView>({Screen::Width - 24, 22, 6, 10}, Picture("rightarrow"));
        row->setOnTap(action);
    }
    return row->add<Label>({100, 0, Screen::Width - 132, ChoiceHeight}, QString(), captionStyle);
}

void booked(const routes::ConfirmBooking& order, const QString& bookingId)
{
    order.bookSuccessBlock();
    Notifications::RequestMyNewRead.post();
    routes::push(routes::BookingSuccess{.Nid = bookingId, .stationId = order.stationId});
}

/// The slot may be the user's now, or still free: the user's bookings say which.
void unconfirmed()
{
    Notifications::RequestMyNewRead.post();
    UQAlertController::showAlert(
        "预约未能确认", "请在“我的预约”中查看是否已预约成功\n以免重复预约", "查看我的预约", {},
        {appLifetime(), [](int, const QString&) { routes::push(routes::MyBookings{}); }});
}

} // namespace

void UQGHConfirmBookingVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "确认预约";
    setCurrentTitle("预约挂号");
    setBackgroundColor(0xf8f7f2);
    layOutSummary();
    layOutChoices();
    bookBtn = addSubview(new BookingActionBar("确认预约", {this, &UQGHConfirmBookingVC::btnClick}))->button;
    choosePatient({});
    chooseVisitType(VisitType::First);
    requestInfo();
}

void UQGHConfirmBookingVC::layOutSummary()
{
    const UQGHBookingInputModel& model = order.model;
    const QString time = model.DisplayID.isEmpty()
                             ? model.BookingTime
                             : QString("%1号(%2)").arg(model.DisplayID, model.BookingTime);
    const std::pair<QString, QString> rows[] = {{"医院名称:", model.HospitalName},
                                                {"科室名称:", model.DepartmentName},
                                                {"医生姓名:", model.DoctorName},
                                                {"门诊时间:", time},
                                                {"诊查费:", model.price}};
    qreal y = FactsTop;
    for (const auto& [caption, value] : rows) {
        add<Label>({Margin, y, 70, 20}, caption,
                   TextStyle{.size = Theme::BodySize, .color = BookingLook::Caption});
        add<Label>({92, y, Screen::Width - 96, 20}, value,
                   TextStyle{.size = Theme::BodySize, .color = BookingLook::Value});
        y += FactPitch;
    }
    BookingLook::addLine(this, FactsBottom);
}

void UQGHConfirmBookingVC::layOutChoices()
{
    auto* panel = add<View>({0, ChoicesTop, Screen::Width, 3 * ChoiceHeight});
    panel->setBackgroundColor(Qt::white);
    selectNameLabel = addChoice(panel, 0, "就诊人:", {this, &UQGHConfirmBookingVC::peopleSelectClick});
    selectDiagnosisNameLabel =
        addChoice(panel, 1, "初、复诊:", {this, &UQGHConfirmBookingVC::diagnosesSelectClick});
    selectDiagnosisNameLabel->setTextColor(Qt::black);
    addChoice(panel, 2, "支付方式:")->setText("去医院支付");
    BookingLook::addLine(this, panel->bottom());
}

void UQGHConfirmBookingVC::requestInfo()
{
    const auto arrived = [this](const QList<ZVMyFilingModel>& patients) { patientsArrived(patients); };
    HTTPRequest::getHealThRecords({patientsRequest.renew(), arrived}, {});
}

void UQGHConfirmBookingVC::patientsArrived(const QList<ZVMyFilingModel>& patients)
{
    arrayPeople = patients;

    if (const auto created = getBy(std::exchange(createRecordId, {})))
        choosePatient(created);
    else if (patient)
        choosePatient(getBy(patient->Id));
    else if (!arrayPeople.isEmpty())
        choosePatient(arrayPeople.first());
    else
        choosePatient({});
}

std::optional<ZVMyFilingModel> UQGHConfirmBookingVC::getBy(const QString& id) const
{
    const auto found = std::ranges::find(arrayPeople, id, &ZVMyFilingModel::Id);
    return id.isEmpty() || found == arrayPeople.end() ? std::nullopt : std::optional(*found);
}

void UQGHConfirmBookingVC::choosePatient(const std::optional<ZVMyFilingModel>& chosen)
{
    patient = chosen;
    selectNameLabel->setText(patient ? patient->TrueName : NewPatient);
    selectNameLabel->setTextColor(patient ? QColor(Qt::black) : Theme::Blue);
    bookBtn->setEnabled(patient.has_value());
}

void UQGHConfirmBookingVC::peopleSelectClick()
{
    if (arrayPeople.isEmpty())
        return addInfo();

    QList<AlertAction> actions;
    for (const ZVMyFilingModel& each : std::as_const(arrayPeople))
        actions += AlertAction{each.TrueName, {this, [this, each] {
                                                   createRecordId.clear();
                                                   choosePatient(each);
                                               }}};
    if (arrayPeople.size() < MostPatients)
        actions += AlertAction{NewPatient, {this, &UQGHConfirmBookingVC::addInfo}};
    showActionSheet({}, actions << AlertAction::cancel());
}

void UQGHConfirmBookingVC::addInfo()
{
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    const QString address = Address::make(
        Base::H5, "user/createHealthRecord.html",
        {{"user_id", user.my_User_id}, {"token", user.my_token}, {"platform_os", "2"}, {"from_native", "1"}});
    routes::push(routes::Web{.url = address,
                             .title = "我的健康",
                             .needHideShare = true,
                             .createHealthRecordSucBlock = {this, [this](const QString& id) {
                                                                createRecordId = id;
                                                                requestInfo();
                                                            }}});
}

void UQGHConfirmBookingVC::chooseVisitType(VisitType type)
{
    visitType = type;
    selectDiagnosisNameLabel->setText(type == VisitType::First ? "初诊" : "复诊");
}

void UQGHConfirmBookingVC::diagnosesSelectClick()
{
    showActionSheet({}, {{"初诊", {this, [this] { chooseVisitType(VisitType::First); }}},
                         {"复诊", {this, [this] { chooseVisitType(VisitType::Return); }}},
                         AlertAction::cancel()});
}

void UQGHConfirmBookingVC::btnClick()
{
    if (!patient || isLoadingViewShown())
        return;
    // From here on, a late list must not put another name over the booking that is under way.
    patientsRequest.drop();
    showLoadingView("努力加载中...");

    // The slot is booked whether or not the user waits for it, so the answer outlives this page.
    const Action stopWaiting{this, [this] { removeLoadingView(); }};
    const OnText answered{appLifetime(), [stopWaiting, order = order](const QString& bookingId) {
                              stopWaiting();
                              booked(order, bookingId);
                          }};
    const OnError failed{appLifetime(), [stopWaiting](const RequestError& error) {
                             stopWaiting();
                             if (error.mayHaveBeenDone())
                                 return unconfirmed();
                             if (error.isAnswer())
                                 toast(error.message());
                         }};
    HTTPRequest::GH_confirmSubcribe(order.model.Nid, patient->Id, QString::number(int(visitType)), answered,
                                    failed);
}
