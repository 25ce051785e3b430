#pragma once

#include "platform/controls/Button.h"

/// The white bar along the bottom of a list that is being edited.
class DeleteBar : public View {
public:
    static constexpr qreal Height = 50;

    /// One red button, "全部删除".
    DeleteBar(const Frame& frame, Action deleteAll);
    /// "全选" and "删除".
    DeleteBar(const Frame& frame, Action selectAll, Action deleteSelected);

    Button* selectAllButton = nullptr; ///< none in the bar of one button
    Button* deleteButton = nullptr;

private:
    explicit DeleteBar(const Frame& frame);
};

// Each adds a bar along the bottom of the host; the caller moves and hides it.
DeleteBar* getDeleteView(View* host, Action deleteAll);
DeleteBar* getDeleteViewByDelAction(View* host, Action selectAll, Action deleteSelected);
