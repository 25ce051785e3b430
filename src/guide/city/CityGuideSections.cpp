#include "guide/city/CityGuideSections.h"

QList<CityGuideSection> sectionsOf(const MedicalGuideHospitalModel& city)
{
    QList<CityGuideSection> sections;
    if (!city.vlist.isEmpty())
        sections.append({"最近浏览", city.vlist});
    else if (!city.info.station_id.isEmpty())
        sections.append({{}, {city.info}});

    const bool isBlank = sections.isEmpty() && city.commlist.isEmpty();
    sections.append({isBlank ? "" : "附近医院", city.commlist});
    return sections;
}
