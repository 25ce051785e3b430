/// The settings page.
#pragma once

#include "ui/controls/MyInfoEntity.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;

/// The settings and, for a logged-in user, the way out.
class UQSetVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void makeEntries();
    void layoutLogoutButton(ListView& list);

    void confirmClearData();
    void confirmLogout();
    void logout();

    QList<MyInfoEntity> arrayData;
    View* logoutButton = nullptr;
};
