#pragma once

#include "models/UQHealthTaskModel.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// A daily health task: its icon, name, what it earns, and whether it is done today.
class UQHealthTaskView : public View {
public:
    static constexpr qreal Height = 60;

    explicit UQHealthTaskView(const Frame& frame);
    void updateBy(const UQHealthTaskModel& task);

    /// " +5积分   +10经验值  ", leaving out what is not positive.
    static QString rewardText(const UQHealthTaskModel& task);

private:
    ImageView* iconIv;
    Label* taskTitleLabel;
    Label* addRewardLabel;
    ImageView* statusIV;
};

/// "健康习惯" on the home list: up to two task rows, and a way to all of them.
class UQHealthHomeTaskCell : public View {
public:
    static constexpr qreal Height = 180;

    explicit UQHealthHomeTaskCell(const Frame& frame);
    void reloadData(const QList<UQHealthTaskModel>& tasks);

private:
    void moreTaskBtnClick();
    void viewClick(int index);

    View* taskContentView;
    QList<UQHealthTaskModel> array;
};

/// A capsule that fills from the left.
class UQHealthProgressView : public View {
public:
    explicit UQHealthProgressView(const Frame& frame);

    qreal progress() const { return value; }
    /// Kept between 0 and 1.
    void setProgress(qreal progress);

protected:
    void draw(QPainter& painter) override;

private:
    qreal value = 0;
};
