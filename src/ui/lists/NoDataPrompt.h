#pragma once

#include "platform/view/View.h"

class Label;

/// The picture and text of an empty list; keep one as a member. It lets touches through.
class NoDataPrompt {
public:
    enum class Look {
        Picture, ///< the empty-list picture over grey text, in the middle of the host
        Words,   ///< a larger grey line alone, below the middle of the screen
    };

    /// In the middle of the host, or `offset` points lower. While it shows, only the text changes.
    void show(View* host, const QString& text, std::optional<qreal> offset = {}, Look look = Look::Picture);
    void remove();

private:
    QPointer<View> view;
    Label* label = nullptr;
};
