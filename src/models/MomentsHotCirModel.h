#pragma once

#include <QJsonValue>
#include <QString>

/// A circle of the feed's hot-circles strip.
struct MomentsHotCirModel {
    QString typeId;
    QString circle;
    QString imgUrl;
    bool isSelected = false;

    static MomentsHotCirModel from(const QJsonValue& json);
};
