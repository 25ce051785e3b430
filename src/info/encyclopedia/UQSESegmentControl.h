#pragma once

#include "platform/controls/Button.h"

/// The switch between departments (0) and typical groups (1): one pill whose chosen half is blue.
class UQSESegmentControl : public View {
public:
    explicit UQSESegmentControl(const Frame& frame);

    int selectedIndex() const { return selected; }
    /// Changes the selection without reporting it.
    void setSelectedIndex(int index);

    /// A tap has chosen the other half.
    Callback<int> segmentControlValueChanged;

protected:
    void draw(QPainter& painter) override;

private:
    void onSelected(int index);

    QList<Button*> buttons;
    int selected = 0;
};
