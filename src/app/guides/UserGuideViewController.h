#pragma once

#include "platform/pages/Page.h"

class PicturePages;

/// A guide of three pictures that leaves by being wiped away.
class UserGuideViewController : public Page {
public:
    /// Wipes the last picture away, so that what lies beneath shows. Only the first call counts.
    void startDisappearAnimation(const Action& completion);

    /// The button on the last picture was tapped.
    Action enterAction;

protected:
    void viewDidLoad() override;

private:
    PicturePages* scrollView = nullptr;
    bool is_animation = false;
};
