#pragma once

#include "mall/address/RegionFile.h"
#include "models/MallRecords.h"
#include "routes/MallRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class TextField;
class TextView;

/// "新增地址" or "编辑地址": receiver, mobile number, region and street.
class UQEditAddressController : public ZVSuperViewController {
public:
    explicit UQEditAddressController(const routes::EditAddress& route);

    /// The text of the first failing check; empty when the address may be sent.
    static QString isDataComplete(const UQAddressModel& address);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void selectAddress();
    void commit();

    UQAddressModel addressInfo;
    const bool isAddNewAddress;
    const Callback<const UQAddressModel&> didSaveAddress;
    const Callback<const UQAddressModel&> didUpdateAddress;
    QList<UQProvinceModel> addressList;
    bool regionsRead = false;

    TextField* nameTextField = nullptr;
    TextField* phoneTextField = nullptr;
    Label* addressTextField = nullptr;
    TextView* streetTextView = nullptr;
};
