#include "sandbox/booking/Bookings.h"
#include "sandbox/points/Tasks.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int mostPatients = 5;

/// Whether the last character of an 18-character identity number is the check character of the others.
bool hasRightCheckCharacter(const QString& idNumber)
{
    constexpr std::array weights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr std::string_view checkCharacters = "10X98765432";
    int sum = 0;
    for (qsizetype i = 0; i < std::ssize(weights); ++i)
        sum += idNumber[i].digitValue() * weights[i];
    return idNumber.back().toUpper() == checkCharacters[sum % 11];
}

QJsonObject checkedPatient(const Request& r)
{
    if (r["name"].trimmed().isEmpty())
        throw refuse("请填写就诊人姓名");
    if (!QRegularExpression(R"(^\d{17}[\dXx]$)").match(r["id_no"]).hasMatch())
        throw refuse("请填写18位身份证号");
    if (!hasRightCheckCharacter(r["id_no"]))
        throw refuse("身份证号码有误");
    if (!QRegularExpression(R"(^1\d{10}$)").match(r["phone"]).hasMatch())
        throw refuse("请填写正确的手机号码");
    return r.pick({"name", "card_no", "id_no", "sex", "phone", "address"});
}

Reply create(Request& r)
{
    Table patients = myPatients(r);
    const QJsonObject patient = checkedPatient(r);
    if (patients.contains("id_no", r["id_no"]))
        return refuse("该就诊人已存在");
    if (patients.all().size() >= mostPatients)
        return refuse("最多可添加5位就诊人");
    finishTask(r, Task::HealthRecord);
    return ok(patients.append(merged(patient, {{"id", r.nextId()}})));
}

Reply change(Request& r)
{
    return myPatients(r).update("id", r["id"], checkedPatient(r)) ? ok() : refuse("就诊人不存在");
}

const Topic patients([](Server& server) {
    server.on("hos/listHealthRecords.html", [](Request& r) { return ok(myPatients(r).all()); });
    server.on("hos/createHealthRecords.html", create);
    server.on("hos/changeHealthRecords.html", change);
    server.serve("h5/user/createHealthRecord.html", "booking/new-patient.html");
});

} // namespace

bool hasSampleHistory(const Request& request)
{
    return Accounts::hasSampleHistory(request.user());
}

Table myPatients(Request& request)
{
    return request.myTable("booking/patients", "booking/patients.json");
}

} // namespace sandbox
