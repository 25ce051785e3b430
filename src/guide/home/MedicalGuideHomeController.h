#pragma once

#include "guide/GuidePage.h"
#include "guide/MedicalGuideRecords.h"
#include "models/GuideHospitalRecords.h"
#include "platform/scroll/GridView.h"
#include "routes/GuideRoutes.h"

class MedicalGuideHospitalCell;

/// One hospital's guide: its card, and its categories in groups.
class MedicalGuideHomeController : public GuidePage {
public:
    explicit MedicalGuideHomeController(const routes::HospitalGuide& route)
        : stationId(route.stationId), didEnter(route.didEnter)
    {
    }

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    void getHomeData();
    void showGuide(const MedicalGuideHome& guide);
    void openCategory(RowIndex index);

    const QString stationId;
    const Action didEnter;
    QList<MedicalGuideHomeGroupModel> myGroupList;
    GridView* myCollection = nullptr;
    MedicalGuideHospitalCell* card = nullptr;
};
