#pragma once

#include "api/frame/Callbacks.h"
#include "models/HomePageBannerItem.h"
#include "models/UQServiceModel.h"
#include "platform/scroll/RowIndex.h"
#include "routes/WifiRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;

/// "加速上网": in a hospital its speed-up services and sponsors, elsewhere an explanation. With another
/// request and no sponsors it is "就医助手".
class UQSpeedInternetVC : public ZVSuperViewController {
public:
    explicit UQSpeedInternetVC(const routes::SpeedInternet& opener)
        : isSpeedUp(opener.showType == routes::SpeedInternet::ShowType::SpeedUp)
    {
    }

    void goBack() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    using ServicesCall = void (*)(OnRecords<UQServiceModel>, OnError);

    void layoutTable();
    void initOutsideHospitalView();
    void example();
    void hiddenExample();

    void requestServices(ServicesCall call);
    void requestForAds();
    View* rowAt(RowIndex index);
    void select(RowIndex index);

    const bool isSpeedUp;
    ListView* tableView = nullptr;
    View* outsideHospitalView = nullptr;
    QPointer<View> internetExampleView;
    QList<UQServiceModel> datas;
    QList<HomePageBannerItem> ads;
};
