#include "sandbox/booking/Directory.h"

namespace sandbox::directory {
namespace {

// A department's code is its hospital's id and its speciality's; a doctor's adds the rank.
constexpr int hospitalDigits = 4;
constexpr int rankDigits = 2;

const QString surnames = "陈林王周沈吴徐郑何叶方许孙顾韩唐钱姚陆蒋宋梁程";
const QStringList menNames = {"建平", "志远", "明轩", "国栋", "海峰", "文博",
                              "立新", "振华", "晓东", "嘉树", "致和"};
const QStringList womenNames = {"静怡", "雅琴", "慧敏", "晓岚", "婉清", "丽华",
                                "思源", "若兰", "佩玲", "书瑶", "映雪"};

template <class Item, class Test>
std::optional<Item> firstOf(const QList<Item>& items, Test matches)
{
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? std::nullopt : std::optional(*found);
}

Doctor doctorAt(const Request& request, const Department& department, int rank)
{
    const Speciality& speciality = department.speciality;
    const int seed = department.hospital.id.toInt() * 31 + speciality.id.toInt() * 7 + rank;
    const bool isMan = seed % 2 == 0;
    const int seniority = std::min(rank / 3, 2);

    Doctor doctor{.code = department.code + QString("%1").arg(rank, rankDigits, 10, QChar('0')),
                  .department = department,
                  .rank = rank};
    doctor.name =
        surnames[seed * 5 % surnames.size()] + (isMan ? menNames : womenNames)[seed % menNames.size()];
    doctor.post = QStringList{"主任医师", "副主任医师", "主治医师"}[seniority];
    doctor.photo =
        QString("%1/pictures/doctor/%2?sex=%3").arg(request.address(), doctor.code, isMan ? "1" : "2");

    QStringList treats = speciality.treats;
    std::ranges::rotate(treats, treats.begin() + rank % treats.size());
    doctor.skill = treats.join("、") + "的诊断与治疗";
    doctor.description =
        QString("%1，%2%3%4，医学%5。从事临床工作%6年，在%7和%8的规范化诊疗方面积累了丰富经验，"
                "重视与患者沟通，善于为每位患者制定个体化的治疗和随访方案。")
            .arg(doctor.name, department.hospital.name, speciality.name, doctor.post,
                 seniority == 2 ? "硕士" : "博士", QString::number(26 - seniority * 8 + seed % 5), treats[0],
                 treats[1]);
    // The outpatient clinic is open from Monday to Friday, and on Saturday mornings for ordinary visits.
    doctor.weekdays = QList<QList<int>>{{1, 3, 5}, {2, 4}, {1, 2, 4}, {3, 5}}[rank % 4];
    doctor.worksMornings = rank % 3 != 1;
    if (seniority == 2 && doctor.worksMornings && rank % 2 == 1)
        doctor.weekdays += 6;
    return doctor;
}

} // namespace

QString Doctor::visitingTime() const
{
    QStringList days;
    for (const int day : weekdays)
        days += "周" + QString("一二三四五六日").mid(day - 1, 1);
    return days.join("、") + (worksMornings ? " 上午" : " 下午");
}

QJsonArray provinces(const Request& request)
{
    return request.list("booking/provinces.json");
}

QList<City> cities(const Request& request)
{
    QList<City> all;
    for (const QJsonValue province : provinces(request))
        for (const QJsonValue city : province["city_list"].toArray())
            all +=
                City{text(city["code"]), text(city["name"]), text(province["code"]), text(province["name"])};
    return all;
}

std::optional<City> cityNamed(const Request& request, const QString& name)
{
    return firstOf(cities(request),
                   [&](const City& city) { return !name.isEmpty() && city.name.startsWith(name); });
}

QList<Hospital> hospitals(const Request& request)
{
    const QList<City> known = cities(request);
    QList<Hospital> all;
    for (const QJsonValue row : request.list("booking/hospitals.json")) {
        const auto isItsCity = [&](const City& city) { return city.code == text(row["city"]); };
        all += Hospital{.id = text(row["id"]),
                        .name = text(row["name"]),
                        .level = text(row["level"]),
                        .city = firstOf(known, isItsCity).value(),
                        .address = text(row["address"]),
                        .phone = text(row["phone"]),
                        .logo = request.address() + "/pictures/hospital/" + text(row["id"]),
                        .booksOnWeb = row["booksOnWeb"].toBool()};
    }
    return all;
}

QList<Hospital> hospitalsIn(const Request& request, const QString& cityCode)
{
    QList<Hospital> all = hospitals(request);
    all.removeIf([&](const Hospital& hospital) { return hospital.city.code != cityCode; });
    return all;
}

std::optional<Hospital> hospitalWithId(const Request& request, const QString& id)
{
    return firstOf(hospitals(request), [&](const Hospital& hospital) { return hospital.id == id; });
}

QList<Speciality> specialities(const Request& request)
{
    QList<Speciality> all;
    for (const QJsonValue group : request.list("booking/departments.json"))
        for (const QJsonValue row : group["list"].toArray())
            all += Speciality{text(row["id"]), text(row["name"]), text(group["id"]), text(group["name"]),
                              text(row["treats"]).split("、")};
    return all;
}

Department departmentOf(const Hospital& hospital, const Speciality& speciality)
{
    return {hospital.id + speciality.id, hospital, speciality};
}

std::optional<Department> departmentWithCode(const Request& request, const QString& code)
{
    const auto hospital = hospitalWithId(request, code.left(hospitalDigits));
    const auto speciality =
        firstOf(specialities(request), [&](const Speciality& s) { return s.id == code.mid(hospitalDigits); });
    if (!hospital || !speciality)
        return {};
    return departmentOf(*hospital, *speciality);
}

QList<Doctor> doctorsOf(const Request& request, const Department& department)
{
    const int id = department.speciality.id.toInt();
    const int count = id % 100 == 1 ? 14 : 4 + (id + department.hospital.id.toInt()) % 5;
    QList<Doctor> doctors;
    for (int rank = 0; rank < count; ++rank)
        doctors += doctorAt(request, department, rank);
    return doctors;
}

std::optional<Doctor> doctorWithCode(const Request& request, const QString& code)
{
    const auto department =
        departmentWithCode(request, code.left(std::max<int>(0, code.size() - rankDigits)));
    if (!department)
        return {};
    return firstOf(doctorsOf(request, *department),
                   [&](const Doctor& doctor) { return doctor.code == code; });
}

} // namespace sandbox::directory
