#pragma once

#include "guide/GuidePage.h"
#include "platform/scroll/ListView.h"
#include "routes/GuideRoutes.h"

/// The hospitals that are well reviewed nationwide for a department. Picking one closes the page.
class OfficeStaffGoodController : public GuidePage {
public:
    explicit OfficeStaffGoodController(const routes::WellReviewedHospitals& route) : opening(route) {}

protected:
    void viewDidLoad() override;

private:
    using Hospital = routes::WellReviewedHospitals::Hospital;

    void setupList();
    void getData();
    void showHospitals(const QList<Hospital>& hospitals);
    void pick(const Hospital& hospital);

    const routes::WellReviewedHospitals opening;
    QList<Hospital> myDataArr;
    ListView* myTableView = nullptr;
};
