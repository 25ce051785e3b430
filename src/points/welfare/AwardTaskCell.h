#pragma once

#include "platform/view/View.h"

class Label;
struct AwardTimeTaskModel;
struct UQHealthTaskModel;

/// A task with its state. The whole row takes the tap.
class AwardTaskCell : public View {
public:
    static constexpr qreal Height = 75;

    explicit AwardTaskCell(const Frame& frame);

    void setTimeTaskData(const AwardTimeTaskModel& task);
    /// A new-user or daily task.
    void setOtherData(const UQHealthTaskModel& task);
    void setLineHidden(bool hidden) { myLine->setHidden(hidden); }

private:
    void fill(const QString& title, const QString& content, const QString& state, bool done);

    View* myLine;
    Label* btnTask;
    Label* lblTitle;
    Label* lblContent;
    View* myRedPointView;
};
