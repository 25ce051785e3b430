/// A full-screen notice that explodes when it goes.
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"

/// A notice over the whole screen: two strips meet, a sparkle circles and a button grows. After two
/// seconds, or at a tap, it explodes and posts Notifications::ShowNavBar.
class ZVNoticeView : public View {
public:
    /// Shows the notice on the host; while one is up, answers that one.
    static ZVNoticeView* showNoticeView(View* host);

private:
    ZVNoticeView();

    void slideStripsIn();
    void emitterAnimation();
    void showButton();
    void stopImaViewAnima();

    ImageView* const left_image_view;
    ImageView* const right_image_view;
    Button* const sure_button;
    ImageView* const imageView;
    Timer lifetime;
};
