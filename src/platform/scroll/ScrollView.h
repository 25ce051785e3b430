#pragma once

#include "platform/scroll/Glide.h"
#include "platform/view/View.h"

class ScrollIndicator;

/// Room around the content: `{.bottom = 49}`.
struct ScrollInsets {
    qreal top = 0;
    qreal left = 0;
    qreal bottom = 0;
    qreal right = 0;
};

/// A window onto content larger than itself. Its subviews scroll, and their frames count from the
/// content's top left corner:
///
///     auto* form = add<ScrollView>(Screen::BelowNavBar);
///     auto* last = form->add<Label>({15, 900, 345, 20}, "...");
///     form->setContentHeight(last->bottom() + 15);
///
/// It takes only drags along an axis on which it can move, so scroll views nest.
class ScrollView : public View {
public:
    static constexpr Duration ScrollDuration = 300ms;

    explicit ScrollView(const Frame& frame = {});

    /// Adds a subview that stays put, above the content.
    template <class T, class... Args>
    T* addFixed(const Frame& frame, Args&&... args)
    {
        auto* view = new T(frame, std::forward<Args>(args)...);
        fix(view);
        return view;
    }

    QSizeF contentSize() const { return extent; }
    void setContentSize(QSizeF size);
    void setContentHeight(qreal height) { setContentSize({0, height}); }
    void setContentWidth(qreal width) { setContentSize({width, 0}); }

    ScrollInsets contentInset() const { return ownInsets; }
    void setContentInset(ScrollInsets inset, bool animated = false);
    /// Room for a refresh header or a fetch-more footer, on top of the insets.
    void setHeaderRoom(qreal height, bool animated = false);
    void setFooterRoom(qreal height, bool animated = false);

    /// The point of the content at the view's top left corner; negative while pulled down.
    QPointF contentOffset() const { return offset; }
    /// Goes exactly there, even beyond the content.
    void setContentOffset(QPointF target, bool animated = false);
    /// Goes as near as the content allows.
    void scrollTo(QPointF target, bool animated = true);
    void scrollToTop(bool animated = true) { scrollTo({offset.x(), verticalRange().min}, animated); }
    void scrollToBottom(bool animated = true) { scrollTo({offset.x(), verticalRange().max}, animated); }
    /// Moves as little as it takes to show this part of the content.
    void scrollToVisible(const Frame& part, bool animated = true);
    Frame visibleContent() const { return {offset, frame().size()}; }
    ScrollRange horizontalRange() const;
    ScrollRange verticalRange() const;

    /// Rests only on whole pages, one per swipe. A page is as long as the view unless given.
    void setPaging(bool enabled, qreal pageLength = 0);
    /// The nearest page, counted from 0.
    int currentPage() const;
    void setCurrentPage(int page, bool animated = false);

    bool isDragging() const { return motion == Motion::Dragged; }
    bool isMoving() const { return motion != Motion::None; }

    bool scrollEnabled = true;
    bool bounces = true;
    /// Gives to a drag even when the content fits.
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    /// Never shown while paging.
    bool showsScrollIndicator = true;
    /// How far one notch of the wheel scrolls.
    qreal wheelStep = 90;
    /// As a phone has it, the share of its speed that released content keeps each millisecond: the usual
    /// rate, `FastDeceleration`, or lower still for content that should stop almost where it was let go.
    static constexpr qreal NormalDeceleration = 0.998;
    static constexpr qreal FastDeceleration = 0.99;
    qreal decelerationRate = NormalDeceleration;
    /// Where released content comes to rest, given where it would have.
    std::function<QPointF(QPointF proposed)> snapOffset;

    /// The offset has changed, by whatever cause.
    Signal<> didScroll;
    Signal<> willBeginDragging;
    Signal<> didEndDragging;
    /// A drag, a turn of the wheel or an animated move is over; the place to read currentPage().
    Signal<> didComeToRest;
    /// The wheel was turned downwards and the content is at its end.
    Signal<> didWheelToBottom;
    /// The size of the view or of its content, or the insets, have changed.
    Signal<> didResize;

    bool touchedDown() override;
    void touchEndedWithoutDrag() override;
    bool wantsDrag(const Drag& drag) const override;
    bool endsTapsOnMoving() const override;
    void dragBegan(const Drag& drag) override;
    void dragMoved(const Drag& drag) override;
    void dragEnded(const Drag& drag) override;

protected:
    View* subviewHost() override { return fixing ? this : content; }
    void layoutSubviews() override;
    void wheelEvent(QWheelEvent* event) override;
    /// For subclasses that make only the subviews in sight; runs before didScroll.
    virtual void visibleContentChanged() {}
    /// Moves the content without ending a drag or a glide.
    void shiftContent(QPointF distance);

private:
    enum class Motion { None, Dragged, Gliding, Held, Snapping, Animated };

    void fix(View* view);
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    bool pagesVertically() const;
    qreal pageLength() const;
    QPointF clamped(QPointF point) const;
    QPointF pageOffset(int page) const;
    QPointF glideVelocity() const;

    void moveContent(QPointF to);
    void placeContent();
    void showIndicators();
    void rangeChanged(bool animated);
    void anchorFinger();
    void release(QPointF velocity);
    void glide(QPointF velocity);
    void travelTo(QPointF target, Motion kind);
    void stopMotion();
    void comeToRest();
    bool wheelBy(QPointF distance);
    void wheelPage(int direction);

    bool fixing = true;
    View* content;
    ScrollIndicator* horizontalIndicator;
    ScrollIndicator* verticalIndicator;
    QSizeF extent{0, 0};
    ScrollInsets ownInsets;
    qreal headerRoom = 0;
    qreal footerRoom = 0;
    ScrollInsets insets; ///< all of these together
    QPointF offset;
    bool paging = false;
    qreal fixedPageLength = 0;

    Motion motion = Motion::None;
    Animation animation;
    QPointF finger;       ///< how far the drag has gone
    QPointF fingerAnchor; ///< the offset for a drag that has gone nowhere
    QPointF travelTarget;
    Glide horizontalGlide;
    Glide verticalGlide;
    qreal glideTime = 0;
    QPointF wheelRemainder; ///< turned, but too little for the next page or stop
};
