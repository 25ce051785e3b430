#pragma once

#include "platform/pages/Page.h"
#include "platform/view/TouchDispatcher.h"

enum class StatusBarStyle { Dark, Light };

class StatusBar;

/// The one window. From the bottom: the root page, presented pages, overlays, the status bar.
class Window : public View {
public:
    Window();
    ~Window() override;

    static Window& current();
    /// False in code that runs without a screen.
    static bool exists();

    Page* rootPage() const;
    /// Replaces the root page, which is deleted with all that it holds.
    void setRootPage(Page* page);

    /// Slides a page up over everything else; it goes with Page::close().
    void present(Page* page, bool animated = true);
    /// The topmost presented page, or else the root page.
    Page* frontPage() const;

    /// The layer for alerts, sheets and toasts. Touches that meet none of them reach the pages.
    View* overlays() const { return overlayLayer; }

    StatusBarStyle statusBarStyle() const;
    void setStatusBarStyle(StatusBarStyle style);
    void setStatusBarHidden(bool hidden);
    /// Lays a view over the status bar and everything else.
    void addAboveStatusBar(View* view) { addSubview(view); }

    /// Takes the input focus from whatever text input has it.
    void endEditing();

    /// Told, with true, when a text input gains the focus and, with false, when none has it any more.
    /// The keyboard takes no room on the screen.
    Signal<bool> keyboardShown;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Stage;

    void goBack();

    TouchDispatcher touches{*this};
    Stage* stage;
    View* overlayLayer;
    StatusBar* statusBar;
    bool editing = false;
};
