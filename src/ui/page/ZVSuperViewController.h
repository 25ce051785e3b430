#pragma once

#include "Common/http/RequestError.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/pages/Window.h"
#include "ui/Theme.h"

/// The base of nearly every page: a white top bar with title and back button, the loading overlay and
/// the load-failed view. Overrides of the life-cycle calls begin by calling this class's.
class ZVSuperViewController : public Page {
public:
    enum class BarStyle {
        HomeLogo = 0, ///< the logo at the left, no line
        Back = 3,     ///< the back button and the line
        Custom = 5,   ///< as the page has arranged it
        White = 6,    ///< what every page starts with
    };

    /// May be called before the page is built.
    void setCurrentTitle(const QString& title);
    const QString& currentTitle() const { return labelTitle; }

    /// Sets the status bar to suit this page. A page with a dark top sets `statusBarStyle`; one whose
    /// top changes as it scrolls overrides this.
    virtual void updateStatusBar();

    /// The back button does what Escape does.
    void backEvent() { goBack(); }
    /// While a page laid over this one is there, it goes back first.
    void goBack() override;
    bool allowsBackGesture() const override { return !held; }

    /// Lays a page, such as a search, over the whole of this one, and hands it Escape while it is there.
    Page* layOver(Page* page);

    /// How far the back arrow stands from the bar's left edge.
    static constexpr qreal BackArrowInset = 12;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

    // The bar
    void setNavgationViewStyle(BarStyle style);
    /// Makes the left button the back button, when there is a page to go back to.
    void setBackButtonState();
    /// The same on a page that goes back in its own way even as the first of its stack.
    void makeBackButton();
    /// Replaces the right button by one with a title, or with a picture.
    Button* setRightBy(const QString& title, Action action);
    Button* setRightBy(const Picture& picture, const QString& accessibleName, Action action);
    /// Gives the left button the look of a close button.
    void setLeftWithXX();
    void setHotNavIcon();
    void setHealthIcon();
    void hideLine() { lineLabel->hide(); }
    void showLine();

    /// A clear view that fills the page below the bar, made on first use.
    View* uqBgView();

    /// Covers the page below the bar with "努力加载中...". The text only names the overlay for assistive
    /// tools.
    void showLoadingView(const QString& text = {});
    void removeLoadingView();
    bool isLoadingViewShown() const { return mbBGView; }

    /// Covers the host, or the page below the bar, with the load-failed view; its button calls reLoadView().
    /// `text` says what failed; the empty text, that the network did.
    void loadFilaseView(View* host = nullptr, const QString& text = {});
    /// The same, saying of the failure what UQLoadFailseView::textFor() does.
    void loadFilaseView(const RequestError& error, View* host = nullptr);
    void clearFilaseView();
    /// Pages that can ask again override this, and clear the view at once or when the reply comes.
    virtual void reLoadView() { clearFilaseView(); }

    /// Shows a refusal's text; says nothing about other errors.
    void showNetworkErrorMsg(const RequestError& error);

    /// While held, the page stays: Escape, the back button and the edge drag do nothing. For a wait whose
    /// outcome must not be lost, such as that of a payment.
    void holdPage(bool hold) { held = hold; }

    /// When set, the time on this page is reported to the analytics service under this name.
    QString analyticsName;
    StatusBarStyle statusBarStyle = StatusBarStyle::Dark;

    View* navgationView = nullptr;
    Label* titleLabel = nullptr;
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;
    Hairline* lineLabel = nullptr;

private:
    void layoutNav();
    Button* replaceRightButton(Button* button, Action action);

    QString labelTitle;
    View* background = nullptr;
    QPointer<View> mbBGView;
    QPointer<View> failseView;
    QPointer<Page> laidOver;
    bool held = false;
};
