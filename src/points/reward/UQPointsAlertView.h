#pragma once

#include "platform/controls/Popup.h"

/// Celebrates a finished task with what it has earned. It stays until its veil is tapped.
class UQPointsAlertView : public Popup {
public:
    /// The points go on the left and the experience on the right; an empty or "0" gain has no column.
    UQPointsAlertView(const QString& title, const QString& leftTitle, const QString& rightTitle);

    /// Presents the pop-up, with its box springing open.
    void show();

private:
    void addColumn(qreal x, const QString& gain, const QString& caption);
    void shakeToShow(View* view);
};
