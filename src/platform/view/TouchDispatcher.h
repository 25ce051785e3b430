#pragma once

#include "platform/view/View.h"

#include <deque>

class QWheelEvent;

/// Turns the mouse events of a window into taps, long presses and drags on its views.
/// Widgets that are no View (text inputs, web pages) get the mouse as usual until a view takes the drag.
class TouchDispatcher : public QObject {
public:
    static constexpr qreal DragSlop = 8;
    static constexpr Duration LongPressDelay = 500ms;

    explicit TouchDispatcher(View& root);

    /// The view that a tap on the given widget reaches, or none. A disabled view swallows the tap.
    static View* tapTarget(QWidget* touched);
    /// Whether a view that holds the widget refuses touches for now, so that a touch there reaches nothing.
    static bool refuses(QWidget* touched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Sample {
        Duration time;
        QPointF position;
    };

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    void wheel(const QWheelEvent& event);
    void forward(const QMouseEvent& event);
    QWidget* innermostAt(QPointF position) const;
    void longPress();
    void offerDrag();
    void cancelTap();
    void track(QPointF position);

    View& root;
    bool down = false;
    QPointer<QWidget> nativeWidget;    ///< what was touched, when that is no View
    std::vector<QPointer<View>> chain; ///< from the touched view outwards
    QPointer<View> tapping;
    QPointer<View> dragging;
    Drag drag;
    std::deque<Sample> samples;
    Timer longPressTimer;
};
