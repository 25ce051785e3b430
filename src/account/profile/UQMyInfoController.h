#pragma once

#include "account/profile/ProfilePage.h"

/// The user's avatar and nickname, and the way to the delivery addresses.
class UQMyInfoController : public ProfilePage {
protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    View* addRow(qreal top, const QString& title, const Action& action);

    Label* nickLabel = nullptr;
};
