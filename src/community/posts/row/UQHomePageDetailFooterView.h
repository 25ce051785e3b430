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

    explicit UQHomePageDetailFooterView(const Frame& frame);

    void initFooter(const UQCircleContentModel& post);
    /// For a post that is shown inside its own circle.
    void hiddenCircle();

    PostDelegate delegate;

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
    Button* visitButton = nullptr;
    Button* replyButton = nullptr;
    Button* yesButton = nullptr;
};
