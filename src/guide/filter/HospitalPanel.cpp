#include "guide/filter/HospitalPanel.h"

#include "guide/directory/OfficeStaffRequest.h"

void HospitalPanel::willOpen()
{
    const Listing wanted{myOfficeData.cityName, myOfficeData.stationId};
    if (listed == wanted)
        return;
    // Should the load fail, another city's hospitals must not be left to pick from.
    if (listed && listed->cityName != wanted.cityName) {
        choices = {};
        listed.reset();
        reloadLists();
    }

    const auto loaded = [this, wanted](const QList<FilterRow>& hospitals) {
        stopLoading();
        listed = wanted;
        choices.rows = hospitals;
        choices.mark = rowWith(choices.rows, &FilterRow::name, myOfficeData.hospitalName);
        showMarks();
    };
    const QObject* request = startLoading();
    OfficeStaffRequest::getHosByCityCodeRequestcityCode(
        wanted.cityName.isEmpty() ? OfficeStaffRequest::DefaultCity : wanted.cityName, {request, loaded},
        showingFailure(request));
}

void HospitalPanel::write(const FilterRow& hospital)
{
    myOfficeData.hospitalName = hospital.name;
    myOfficeData.stationId = hospital.id;
}
