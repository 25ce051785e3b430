#pragma once

#include "platform/core/Callback.h"
#include "platform/view/Animation.h"
#include "platform/view/Screen.h"

#include <QColor>
#include <QWidget>

/// A finger moving over the screen. Points are in the window's coordinates.
struct Drag {
    QPointF start;
    QPointF position;
    QPointF velocity; ///< points per second

    QPointF translation() const { return position - start; }
    bool isHorizontal() const { return std::abs(translation().x()) > std::abs(translation().y()); }
};

/// The base of everything on screen: a rectangle with a background, subviews and touch handling.
///
/// Every view's constructor takes its frame first, so that `add` can make it:
///
///     auto* title = add<Label>({15, 0, 200, 44}, "标题");
///
/// A view owns its subviews and always clips them. Later subviews lie above earlier ones. A touch goes
/// to the topmost interactive view under it, and from there to the first ancestor that wants it.
class View : public QWidget {
public:
    explicit View(const Frame& frame = {});

    // Subviews
    template <class T, class... Args>
    T* add(const Frame& frame, Args&&... args)
    {
        return addSubview(new T(frame, std::forward<Args>(args)...));
    }

    /// Takes the view over and puts it on top. It shows unless it has been hidden.
    template <class T>
    T* addSubview(T* view)
    {
        adopt(view);
        return view;
    }

    /// Takes the view off the screen now and deletes it soon; safe from inside its own callbacks.
    /// Keep a view that may be removed in a QPointer.
    void removeFromSuperview();
    void removeAllSubviews();
    View* superview() const;

    // Geometry. Fractions are remembered, and rounded to whole points on screen.
    Frame frame() const;
    Frame bounds() const { return {{0, 0}, frame().size()}; }
    qreal left() const { return frame().left(); }
    qreal top() const { return frame().top(); }
    qreal right() const { return frame().right(); }
    qreal bottom() const { return frame().bottom(); }
    QPointF center() const { return frame().center(); }
    Frame frameInWindow() const;

    void setFrame(const Frame& frame);
    void setOrigin(QPointF origin) { setFrame({origin, frame().size()}); }
    void setSize(QSizeF size) { setFrame({frame().topLeft(), size}); }
    void setLeft(qreal x) { setOrigin({x, top()}); }
    void setTop(qreal y) { setOrigin({left(), y}); }
    void setRight(qreal x) { setLeft(x - frame().width()); }
    void setBottom(qreal y) { setTop(y - frame().height()); }
    void setWidth(qreal width) { setSize({width, frame().height()}); }
    void setHeight(qreal height) { setSize({frame().width(), height}); }
    void setCenter(QPointF center) { setOrigin(center - bounds().center()); }

    // Look
    QColor backgroundColor() const { return background; }
    void setBackgroundColor(const QColor& color);
    qreal cornerRadius() const { return radius; }
    /// Rounds the background and the border; subviews are not clipped to it.
    void setCornerRadius(qreal cornerRadius);
    void setBorder(const QColor& color, qreal width = 0.5);
    qreal alpha() const { return opacity; }
    /// Fades the view with its subviews. A fully faded view takes no touches.
    void setAlpha(qreal alpha);

    // A new animation of the frame, or of the alpha, replaces the running one.
    void animateFrame(const Frame& target, Duration duration, Action done = {});
    void animateAlpha(qreal target, Duration duration, Action done = {});

    // Touch
    /// A view that is not interactive lets touches through, with all its subviews.
    void setInteractive(bool interactive);
    /// Touches that meet none of the subviews go on to what lies beneath this view.
    void setPassesTouchesThrough(bool passes) { passesThrough = passes; }
    /// Also makes the view interactive. A view without text needs setAccessibleName() as well.
    void setOnTap(Action action);
    void setOnLongPress(Action action);

    /// The topmost interactive widget at a point of this view, or none.
    QWidget* hitTest(QPointF point);

    virtual bool wantsTap() const { return bool(onTap); }
    /// The finger is down on this view, or has left it.
    virtual void setPressed(bool /*pressed*/) {}
    virtual void tapped(QPointF /*point in this view*/) { onTap(); }
    bool wantsLongPress() const { return bool(onLongPress); }
    void longPressed() { onLongPress(); }

    /// Asked of every view from the touched one outwards, before anything else. Answering true makes the
    /// touch vanish: it taps, drags and reaches nothing, neither here nor beneath.
    virtual bool refusesTouch() const { return false; }
    /// Told to every view from the touched one outwards. Answering true spends the touch, so that it
    /// can become a drag but no tap: a gliding list stops this way.
    virtual bool touchedDown() { return false; }
    /// Told to the same views when the finger lifts without having dragged them.
    virtual void touchEndedWithoutDrag() {}

    /// Asked once the finger has moved, from the touched view outwards; the first to agree gets the drag.
    virtual bool wantsDrag(const Drag&) const { return false; }
    /// Asked before wantsDrag, from the window inwards, for drags that beat the subviews' own.
    virtual bool interceptsDrag(const Drag&) const { return false; }
    /// A finger that has moved over this view taps nothing inside it, even when nothing takes the drag:
    /// a row swiped across in a list that scrolls only up and down stays closed.
    virtual bool endsTapsOnMoving() const { return false; }
    virtual void dragBegan(const Drag&) {}
    virtual void dragMoved(const Drag&) {}
    virtual void dragEnded(const Drag&) {}

    /// Escape, offered to the views laid over the window, topmost first. True when it was dealt with.
    virtual bool handleEscape() { return false; }

    /// What this view itself shows in words, for assistive tools and the test driver.
    virtual QStringList visibleTexts() const { return {}; }

protected:
    /// Called when the size has changed; not for the size the view was made with.
    virtual void layoutSubviews() {}
    /// Paints the view's own contents, over its background and under its border.
    virtual void draw(QPainter&) {}
    /// The view that holds the added subviews: a scroll view puts them into its moving content.
    virtual View* subviewHost() { return this; }

    void paintEvent(QPaintEvent*) override;

private:
    struct Animations {
        Animation frame;
        Animation alpha;
    };

    void adopt(QWidget* view);
    Animations& animations();

    Frame exactFrame;
    QColor background = Qt::transparent;
    QColor borderColor = Qt::transparent;
    qreal borderWidth = 0;
    qreal radius = 0;
    qreal opacity = 1;
    bool passesThrough = false;
    Action onTap;
    Action onLongPress;
    std::unique_ptr<Animations> running;
};
