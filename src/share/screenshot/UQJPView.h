/// The offer to share a screenshot, and its editor.
#pragma once

#include "platform/pages/Window.h"

/// Offers to share a screenshot: first a prompt that leaves by itself, then the editor.
class UQJPView : public View {
public:
    /// Takes the screenshot and shows the prompt over the window. While one is showing, returns that.
    static UQJPView* instanceJPView();

    ~UQJPView() override;

    bool handleEscape() override;

private:
    explicit UQJPView(const QImage& screenshot);

    void layoutFirstView();
    View* addPromptBar();
    void firstViewClick();
    void layoutSendView();
    void dismiss();

    const QImage jpImage;
    /// It lies over the status bar, so it is the window's subview and not ours.
    QPointer<View> prompt;
    Timer autoClose;
    std::optional<StatusBarStyle> formerStyle;
};
