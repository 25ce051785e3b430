#pragma once

#include "platform/view/View.h"

/// The hint of a first visit: the page dimmed but for a ring round the tab bar, and a note under it.
/// A tap anywhere takes it away.
class QaTagMask : public View {
public:
    /// Set once the hint has been dismissed.
    static inline const QString SeenKey = "KQaTagMasklayer";

    explicit QaTagMask(const Frame& frame);

protected:
    void draw(QPainter& painter) override;
};
