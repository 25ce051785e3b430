/// One line of the home page's circle ticker.
#pragma once

#include "models/UQHomeFindAppHosCircleModel.h"
#include "platform/view/OnScreenTimer.h"
#include "platform/view/View.h"

class Label;

/// One line of the ticker: a tag and a title.
class UQHospitalPostItemView : public View {
public:
    explicit UQHospitalPostItemView(const Frame& frame);

    void setTitle(const QString& title, const QString& tag);

private:
    Label* const tagLabel;
    Label* const titleLabel;
};

/// A ticker of two lines. With three items or more it moves up by a line at every beat.
class UQCycleDownView : public View {
public:
    using View::View;

    void reloadData(const QList<UQFindAppHosCircleItem>& items);
    void stopTimer() { animationTimer.stop(); }

    /// The beat, from the next reload on. At half a second or less nothing moves.
    Duration animationDuration = 5s;

private:
    qreal rowHeight() const { return frame().height() / 2; }
    void addRow(qsizetype itemIndex);
    void placeRows(qreal rise);
    void timeFire();
    void removeFirst();

    QList<UQFindAppHosCircleItem> dataSource;
    QList<UQHospitalPostItemView*> arrayView; ///< topmost first
    qsizetype currentPageIndex = 0;           ///< of the item in the upper line
    OnScreenTimer animationTimer{*this};
    Animation step;
};
