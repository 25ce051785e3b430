#pragma once

#include "ui/page/ZVSuperViewController.h"

class ImageView;

/// Invites other patients to the plans: a QR code of the plans' web page for someone standing by, and
/// the same page sent to WeChat or QQ. It is the same for every plan and every user.
class UQRecoveredPlanShareVC : public ZVSuperViewController {
public:
    /// The page that the code holds, with no query of its own.
    static QString shareAddress();

protected:
    void viewDidLoad() override;

private:
    void onShare(int tag);
    void layoutButtons(View* panel);

    View* topView = nullptr;
    View* buttonsView = nullptr;
    ImageView* codeImageView = nullptr;
};
