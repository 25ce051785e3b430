#pragma once

#include "community/posts/row/PostDelegate.h"
#include "platform/view/View.h"

class Button;
class ImageView;
class Label;
class Picture;

/// The lower half of a post: its circle, its place, and the counters with the like button.
class UQHomePageDetailFooterView : public View {
public:
    static constexpr qreal Height = 80;
    /// The counters alone, for a post without a place that is shown inside its own circle.
    static constexpr qreal CompactHeight = 40;
    /// Above a compact footer, between it and the post's text or pictures.
    static constexpr qreal CompactInset = 8;

    /// With the circle's link hidden or not.
    static bool isCompact(const UQCircleContentModel& post, bool circleHidden)
    {
        return circleHidden && post.address.isEmpty();
    }
    static qreal heightFor(const UQCircleContentModel& post, bool circleHidden)
    {
        return isCompact(post, circleHidden) ? CompactHeight : Height;
    }

    explicit UQHomePageDetailFooterView(const Frame& frame);

    /// Shows the circle's link again, unless hiddenCircle() follows.
    void initFooter(const UQCircleContentModel& post);
    /// For a post that is shown inside its own circle.
    void hiddenCircle();

    PostDelegate delegate;

protected:
    /// The counters keep to the bottom, so that a compact footer shows them alone.
    void layoutSubviews() override;

private:
    Button* addCounter(int column, const QString& name, const Picture& picture);
    void placeAddress();
    void up();
    /// Hands on a copy, as the page may fill this view again.
    void report(const OnPost& action) const { action(UQCircleContentModel(content)); }

    UQCircleContentModel content;
    Button* gotoCircleButton = nullptr;
    ImageView* addressIcon = nullptr;
    Label* addressLabel = nullptr;
    View* countersLine = nullptr;
    Button* visitButton = nullptr;
    Button* replyButton = nullptr;
    Button* yesButton = nullptr;
};
