#pragma once

#include "guide/directory/DirectoryRecords.h"
#include "guide/directory/OfficeStaffModel.h"
#include "guide/filter/OfficeStaffFilterView.h"
#include "platform/core/LatestRequest.h"
#include "routes/GuideRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

class OfficeErrorEmptyView;
class OfficeStaffFilterController;
class OfficeStaffPullFilterView;

/// The doctors of one department in a city, or in one of its hospitals.
class OfficeStaffControllerViewController : public ZVSuperViewController {
public:
    /// Closes an open panel first.
    void goBack() override;

protected:
    void viewDidLoad() override;

private:
    using Doctors = PageLoad<OfficeDoctorModel>;
    /// How a first page finds its city.
    enum class Lookup {
        ByChoice,
        ByLocation, ///< which also finds the hospital
        ByHospital, ///< a well-reviewed one, in whichever city
    };

    void setupList();
    void setupFilter();
    void freshFilter();

    void downloadDoctor(Lookup how);
    void requestFirstPage(const Doctors& page);
    void requestNextPage(const Doctors& page);
    void firstPageArrived(const DoctorsPage& result);
    void showEmptyState();
    void loadFailed(const RequestError& error);

    void OSFViewButtonOnClickEvent(FilterSection section);
    OfficeStaffFilterController* panelFor(FilterSection section);
    void hiddePull();
    void choiceMade();

    void buttonOnClickGood();
    void goodHospitalPicked(const routes::WellReviewedHospitals::Hospital& hospital);

    OfficeStaffModel myOfficeStaffData;
    /// The choice that the rows belong to. It lags behind when the list for a new one fails to load.
    OfficeStaffModel listedChoice;
    Lookup lookup = Lookup::ByChoice;
    PagedList<OfficeDoctorModel> myDoctorArr;
    LatestRequest firstPageLoad;

    std::optional<FilterSection> filterTag;
    std::map<FilterSection, OfficeStaffFilterController*> panels;
    OfficeStaffFilterView* myFilter = nullptr;
    ListView* myTableView = nullptr;
    OfficeErrorEmptyView* myErrorView = nullptr;
    OfficeStaffPullFilterView* myPullView = nullptr;
};
