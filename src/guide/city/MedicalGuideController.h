#pragma once

#include "guide/GuidePage.h"
#include "guide/city/CityGuideSections.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"

/// The hospitals of one city that have a guide.
class MedicalGuideController : public GuidePage {
public:
    explicit MedicalGuideController(const routes::CityGuide& route) : handedIn(route.myData) {}

protected:
    void viewDidLoad() override;

private:
    void setupList();
    void setupCityButton();
    qreal heightOf(RowIndex index) const;
    View* rowFor(RowIndex index);

    void getHospitalList();
    void reloadView();
    void openHospital(RowIndex index);
    void buttonOnClickCity();
    void finishSelect(const routes::PickCity::Place& place);
    /// The city of reloads and searches; for the empty name the server picks one.
    QString cityToAsk() const;
    /// The city that the button shows.
    QString cityToShow() const;

    const std::optional<MedicalGuideHospitalModel> handedIn;
    MedicalGuideHospitalModel myData;
    std::optional<routes::PickCity::Place> myCurrentCityData;
    QList<CityGuideSection> itemArray;
    ListView* myTableView = nullptr;
};
