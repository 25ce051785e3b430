#pragma once

#include "models/CirclePeopleRecords.h"
#include "routes/CirclesRoutes.h"
#include "ui/lists/UQTableListSuperVC.h"

class ListView;

/// The managers of one circle, each with the badge of their role, to follow or to visit.
class UQCircleManagerListVC : public UQTableListSuperVC {
public:
    explicit UQCircleManagerListVC(const routes::CircleManagers& route) : typeId(route.typeId) {}

protected:
    void viewDidLoad() override;

private:
    void loadManagerList();
    void didTapWatchButton(const UQTopManModel& manager);

    const qint64 typeId;
    QList<UQTopManModel> list;
    ListView* collectionView = nullptr;
};
