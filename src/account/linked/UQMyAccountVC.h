#pragma once

#include "account/linked/AccountRecords.h"
#include "ui/page/ZVSuperViewController.h"

/// The accounts through which the user can log in: the mobile number and WeChat.
class UQMyAccountVC : public ZVSuperViewController {
public:
    /// Asks whether to unbind an account. The server has no call for it, so both answers only close the
    /// alert.
    static void confirmLogout();

protected:
    void viewDidLoad() override;

private:
    void select(const UQAccoutModel& account);

    QList<UQAccoutModel> arrayData;
};
