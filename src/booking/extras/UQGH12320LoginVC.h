/// The login page of the 12320 health hotline, for booking through it.
#pragma once

#include "ui/lists/UQTableListSuperVC.h"

class TextField;

/// The account and password fields for the 12320 health hotline. The server has no call that takes them.
class UQGH12320LoginVC : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;

private:
    TextField* addField(qreal top, const QString& placeholder);
};
