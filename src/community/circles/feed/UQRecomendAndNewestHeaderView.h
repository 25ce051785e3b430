#pragma once

#include "platform/view/View.h"

class Button;

enum class FeedList { Recommended, Newest };

/// The switch between the feed's two lists. Whatever height it has beyond its buttons is a grey band above.
class UQRecomendAndNewestHeaderView : public View {
public:
    static constexpr qreal ButtonHeight = 35;

    explicit UQRecomendAndNewestHeaderView(const Frame& frame);

    /// A tap only reports; the page then highlights each of its switches.
    Callback<FeedList> onSelect;
    void highlight(FeedList list);

private:
    Button* addButton(FeedList list, const QString& title);

    View* const bar;
    Button* const recomendButton;
    Button* const newestButton;
    View* const underline;
};
