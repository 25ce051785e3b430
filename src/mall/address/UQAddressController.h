#pragma once

#include "models/MallRecords.h"
#include "routes/MallRoutes.h"
#include "ui/lists/UQTableListSuperVC.h"

/// "地址": the user's delivery addresses. Opened to edit them, a tap opens one and a swipe deletes it;
/// opened for an order, a tap chooses one and goes back.
class UQAddressController : public UQTableListSuperVC {
public:
    explicit UQAddressController(const routes::DeliveryAddresses&) : isEditAddress(true) {}
    explicit UQAddressController(const routes::ChooseAddress& route)
        : isEditAddress(false), addressId(route.addressId), didSelecteAddress(route.didSelecteAddress)
    {
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void downloadAddress();
    void showEmptyPrompt();
    void openAddress(RowIndex index);
    void delegateAddress(RowIndex index);

    const bool isEditAddress;
    const int addressId = 0;
    const Callback<const UQAddressModel&> didSelecteAddress;
    QList<UQAddressModel> addressList;
    ListView* tableView = nullptr;
};
