#pragma once

#include "ui/bars/SegmentBar.h"

/// A low bar of equally wide titles, with a short line that jumps under the selected one.
class UQSegmentView : public SegmentBar {
public:
    /// `type` is the index that the first reload selects.
    explicit UQSegmentView(const Frame& frame = {}, int type = 0);

    /// Builds the buttons anew and keeps the selected index.
    void reload(const QStringList& titles);
    /// Selects a title without reporting it.
    void setRowIsSelect(int index);
    int type() const { return arrayButton().isEmpty() ? wanted : selectedIndex(); }

protected:
    Frame indicatorFrame(const Frame& button) const override;

private:
    int wanted;
};
