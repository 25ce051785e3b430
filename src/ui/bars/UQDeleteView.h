#pragma once

#include "platform/controls/Button.h"

/// A grey bar with a "全部删除" button, which grows out of its centre and shrinks back into it.
class UQDeleteView : public View {
public:
    explicit UQDeleteView(const Frame& frame = {});

    void showDeleteViewAnimation();
    void hiddenDeleteViewAnimation();

    Button* downLoadBtn = nullptr;
    Action deleteClick;

private:
    void setScale(qreal scale);

    View* const panel;
    Animation pop;
};
