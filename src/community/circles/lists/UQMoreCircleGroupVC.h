#pragma once

#include "routes/CirclesRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class Label;
class ListView;
class UQCircleViewController;

/// All circles: a strip of circle types beside the chosen type's circles, with the place they are near.
class UQMoreCircleGroupVC : public ZVSuperViewController {
public:
    explicit UQMoreCircleGroupVC(const routes::AllCircles& route)
        : picking(route.picking), hasPostButton(route.hasPostButton)
    {
    }

protected:
    void viewDidLoad() override;
    void reLoadView() override;

private:
    bool isPicking() const { return picking.isSelectForCircle; }
    void downloadCircleTypeList();
    void showTypes(const QList<UQCircleTypeModel>& types);
    Page* makeChild(int index);
    void select(int index);
    void changeAddress();
    void finishSelect(const routes::PickCity::Place& place);
    void updateAddressInfo();
    void searchBtnClick();
    void postTopic();

    const routes::AllCircles::Picking picking;
    const bool hasPostButton;
    QList<UQCircleTypeModel> circleList;
    /// One per strip entry, made when the entry is first chosen.
    QList<QPointer<Page>> viewControllerList;
    int currentSelectIndex = 0;
    routes::PickCity::Place place;
    /// The picker comes back as it was left: its list, and the rows it highlighted.
    const std::shared_ptr<routes::PickCity::State> pickerState = std::make_shared<routes::PickCity::State>();

    ListView* collectionView = nullptr;
    View* contentView = nullptr;
    Label* addressName = nullptr;
    QPointer<Page> searchVC;
};
