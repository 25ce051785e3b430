#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"

class SmearCanvas;

/// Shows a screenshot, lets the user paint over what is private, and shares it.
class ScreenshotEditor : public View {
public:
    ScreenshotEditor(const Frame& frame, const QImage& screenshot);

    Action onBack;

private:
    enum class Mode { Unedited, Smearing, Result };

    void layoutBar();
    void layoutSegment();
    void setMode(Mode newMode);
    void smear();
    void share(int index);

    const QImage jpImage;
    Mode mode = Mode::Unedited;
    ImageView* orgView;
    SmearCanvas* canvas;
    Button* smearButton;
    View* segment = nullptr;
    Button* uneditedButton = nullptr;
    Button* resultButton = nullptr;
};
