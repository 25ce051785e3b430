#pragma once

#include "platform/view/EmbeddedText.h"
#include "platform/view/View.h"
#include "platform/web/WebBridge.h"

class WebPage;
class WebProfile;

/// A web page, tapped and dragged as on a phone. It loads only http and https and reaches no local file.
/// The engine is loaded and started with the first page.
class WebView : public View, public EmbeddedText {
public:
    /// An address, of any scheme, that the page or one of its frames is about to load.
    struct Navigation {
        QUrl url;
        bool isMainFrame = true;
        bool isByUser = false; ///< a tap in the page caused it
        bool isRefused = false;
        bool wantsInitiator = false;
        /// Given when the owner has asked for it: the origin of the document that started the navigation,
        /// which may be a frame's, or that asked for the new window that it is; the empty address when the
        /// application did. An opaque origin is "null".
        std::optional<QUrl> initiator;

        void refuse() { isRefused = true; }
        /// The owner is asked once more, with the initiator, when the engine knows it; the address is not
        /// loaded.
        void askWithInitiator() { wantsInitiator = true; }
    };

    explicit WebView(const Frame& frame = {});
    ~WebView() override;

    /// Its pages are made in this profile rather than the run's usual one. Set before the first load.
    void setProfile(WebProfile& profile) { ownProfile = &profile; }

    void load(const QUrl& url);
    /// Shows HTML of up to about 2 MB, less for text outside ASCII; more fails. Neither it nor the pages it
    /// leads to get the bridge.
    void loadHtml(const QString& html, const QUrl& baseUrl = {});
    void reload();
    void stopLoading();
    bool isLoading() const;
    bool canGoBack() const;
    void goBack();

    QUrl url() const;
    /// Empty when the page has none.
    QString title() const;

    /// Whether the user has tapped the page in the last few seconds, with a tap that no earlier call has
    /// taken: a page may do once per tap what only the user should start.
    bool takeTap();

    /// Runs a script in the page. The result is null when it fails, or when nothing has been loaded.
    void runScript(const QString& script, Callback<const QJsonValue&> result = {});

    /// Without scrolling of its own, drags go to the scroll view around it.
    void setScrollEnabled(bool enabled) { scrolls = enabled; }

    Callback<Navigation&> onNavigation;
    Action onLoadStart;
    Action onLoadFinish;
    /// Also when the address given to load() is refused.
    Action onLoadFail;
    /// Why the last load failed, in words fit to show.
    const QString& loadError() const { return failure; }
    Callback<const QString&> onTitleChange;
    /// The page's height in points, which is never less than the view's.
    Callback<qreal> onContentHeightChange;

    WebBridge bridge;

    QList<Piece> textPieces() const override { return pieces; }

    bool wantsTap() const override { return true; }
    void tapped(QPointF point) override;
    bool touchedDown() override;
    bool wantsDrag(const Drag&) const override { return scrolls && surface; }
    void dragBegan(const Drag& drag) override;
    void dragMoved(const Drag& drag) override;
    void dragEnded(const Drag& drag) override;

protected:
    void layoutSubviews() override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WebPage;

    /// Null when the engine cannot be loaded.
    WebPage* startedPage();
    void failLoad(const QString& error);
    void click(QPointF point);
    void setEditing(bool editing);
    void beginScrolling(QPointF point, bool horizontal);
    void scrollTo(QPointF travel);
    void readTexts();
    void becameIdle();

    WebProfile* ownProfile = nullptr;
    std::unique_ptr<WebPage> page;
    QWidget* surface = nullptr;
    QString failure;

    bool scrolls = true;
    bool scrollsSideways = false;
    QPoint scrolled; ///< how far the finger has taken the page since it began to drag
    Animation glide;

    QList<Piece> pieces;
    bool isBeingRead = false;
    bool piecesAreFresh = false;
};
