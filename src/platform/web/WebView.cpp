#include "platform/web/WebView.h"

#include "platform/core/Runtime.h"
#include "platform/pages/Window.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebProfile.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

constexpr Duration GlideDuration = 900ms;
/// With a cubic ease-out, the glide then starts at the finger's own speed.
constexpr qreal GlideSeconds = 0.3;
constexpr qreal SlowestFling = 100;
constexpr qreal PointsPerWheelUnit = 0.5;
/// The engine shows HTML as a percent-encoded data: address, and an address may not be longer than this.
constexpr qsizetype LongestAddress = 2 * 1024 * 1024;
constexpr qsizetype AddressPrefix = 64; ///< "data:", the type and the character set

bool fitsAnAddress(const QString& html)
{
    return QUrl::toPercentEncoding(html.toUtf8()).size() + AddressPrefix <= LongestAddress;
}

QList<EmbeddedText::Piece> piecesFrom(const QJsonArray& list)
{
    QList<EmbeddedText::Piece> pieces;
    for (const QJsonValue& each : list) {
        const QRectF rect(each["x"].toDouble(), each["y"].toDouble(), each["width"].toDouble(),
                          each["height"].toDouble());
        pieces.append({each["text"].toString(), rect.toRect(), each["isName"].toBool()});
    }
    return pieces;
}

} // namespace

WebView::WebView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    bridge.deliver = {this, [this](const QString& document, const QJsonObject& message) {
                          if (page)
                              page->ask("deliver", {document, QString(QJsonDocument(message).toJson())});
                      }};
    ReadingWanted.observe({this, [this] {
                               isBeingRead = true;
                               readTexts();
                           }});
}

WebView::~WebView() = default;

WebPage* WebView::startedPage()
{
    if (page)
        return page.get();
    WebContext* context = (ownProfile ? *ownProfile : shared<WebProfile>()).context();
    if (!context)
        return nullptr;
    page = std::make_unique<WebPage>(*this, *context);
    page->surface().setBackgroundColor(backgroundColor());
    page->onIdle = {this, &WebView::becameIdle};
    page->onTitleChange = {this, [this] { onTitleChange(title()); }};
    page->onContentsResize = {
        this, [this] {
            runScript("document.documentElement.scrollHeight",
                      {this, [this](const QJsonValue& height) { onContentHeightChange(height.toDouble()); }});
        }};

    // The mouse never reaches the engine directly: it would select text where a finger scrolls.
    surface = page->surface().widget();
    surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface->setContextMenuPolicy(Qt::NoContextMenu);
    surface->setAcceptDrops(false);
    surface->setGeometry(rect());
    surface->lower();
    surface->show();
    return page.get();
}

void WebView::load(const QUrl& url)
{
    WebPage* started = isWebAddress(url) ? startedPage() : nullptr;
    if (started)
        started->open(url);
    else
        Clock::after(0ms, {this, [this] { failLoad({}); }});
}

void WebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    // The engine would drop it without a word.
    if (!fitsAnAddress(html))
        return Clock::after(0ms, {this, [this] { failLoad("网页内容过多，无法显示"); }});
    if (WebPage* started = startedPage())
        started->openHtml(html, baseUrl);
    else
        Clock::after(0ms, {this, [this] { failLoad({}); }});
}

void WebView::failLoad(const QString& error)
{
    failure = error.isEmpty() ? QStringLiteral("网页无法打开") : error;
    onLoadFail();
}

void WebView::reload()
{
    if (page)
        page->ask("painted", {}, {}, {this, [this] { page->surface().reload(); }});
}

void WebView::stopLoading()
{
    if (page)
        page->surface().stop();
}

bool WebView::isLoading() const
{
    return page && page->isOpening();
}

bool WebView::canGoBack() const
{
    return page && page->surface().canGoBack();
}

void WebView::goBack()
{
    if (canGoBack())
        page->ask("painted", {}, {}, {this, [this] { page->surface().goBack(); }});
}

QUrl WebView::url() const
{
    return page ? page->surface().url() : QUrl();
}

QString WebView::title() const
{
    // The engine names a page without a title after its address.
    const QString title = page ? page->surface().title() : QString();
    const bool isAddress = title.startsWith("data:") || title.startsWith("about:")
                           || (!url().host().isEmpty() && title.contains(url().host()));
    return isAddress ? QString() : title;
}

bool WebView::takeTap()
{
    return page && page->takeTap();
}

void WebView::runScript(const QString& script, Callback<const QJsonValue&> result)
{
    if (page)
        page->run(script, std::move(result));
    else
        Clock::after(0ms, {this, [result] { result({}); }});
}

void WebView::layoutSubviews()
{
    if (surface)
        surface->setGeometry(rect());
}

void WebView::tapped(QPointF point)
{
    if (page)
        page->ask("awaitTap", {}, {this, [this](const QJsonValue& editing) { setEditing(editing.toBool()); }},
                  {this, [this, point] { click(point); }});
}

void WebView::click(QPointF point)
{
    QWidget* receiver = surface->focusProxy();
    if (!receiver)
        return;
    receiver->installEventFilter(this);
    page->noteTap();
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const auto held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, point, mapToGlobal(point), Qt::LeftButton, held, {});
        QCoreApplication::sendEvent(receiver, &event);
    }
}

/// Escape belongs to the window, also while an input of the page has the focus.
bool WebView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    QCoreApplication::sendEvent(window(), event);
    return true;
}

void WebView::setEditing(bool editing)
{
    if (editing && isVisible())
        surface->setFocus();
    else if (surface->hasFocus())
        Window::current().endEditing();
}

bool WebView::touchedDown()
{
    const bool wasGliding = glide.isRunning();
    glide.stop();
    return wasGliding;
}

void WebView::dragBegan(const Drag& drag)
{
    beginScrolling(drag.start - frameInWindow().topLeft(), drag.isHorizontal());
}

void WebView::dragMoved(const Drag& drag)
{
    scrollTo(drag.translation());
}

void WebView::dragEnded(const Drag& drag)
{
    if (drag.velocity.manhattanLength() < SlowestFling)
        return;
    const auto step = [this, drag](qreal progress) {
        scrollTo(drag.translation() + drag.velocity * GlideSeconds * progress);
    };
    glide.start(GlideDuration, {this, step}, {}, QEasingCurve::OutCubic);
}

void WebView::wheelEvent(QWheelEvent* event)
{
    event->setAccepted(scrolls && page);
    if (!event->isAccepted())
        return;
    glide.stop();
    const QPointF travel =
        event->pixelDelta().isNull() ? event->angleDelta() * PointsPerWheelUnit : event->pixelDelta();
    beginScrolling(event->position(), std::abs(travel.x()) > std::abs(travel.y()));
    scrollTo(travel);
}

void WebView::beginScrolling(QPointF point, bool horizontal)
{
    scrolled = {};
    scrollsSideways = horizontal;
    page->ask("grab", {point.x(), point.y(), horizontal});
}

void WebView::scrollTo(QPointF travel)
{
    const QPoint step = std::exchange(scrolled, travel.toPoint()) - travel.toPoint();
    if (page && !step.isNull())
        page->ask("scroll", scrollsSideways ? QJsonArray{step.x(), 0} : QJsonArray{0, step.y()});
}

void WebView::readTexts()
{
    if (!page || !page->isIdle() || !isVisible())
        return;
    page->ask("read", {}, {this, [this](const QJsonValue& list) {
                               pieces = piecesFrom(list.toArray());
                               piecesAreFresh = true;
                           }});
}

/// Whatever happened since the driver's request may have changed the page, so it is read once more.
void WebView::becameIdle()
{
    if (std::exchange(piecesAreFresh, false))
        isBeingRead = false;
    else if (isBeingRead)
        readTexts();
}
