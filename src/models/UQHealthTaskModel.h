#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

/// A task that earns points.
struct UQHealthTaskModel {
    QString Id;
    QString img_url;
    int score = 0;   ///< points
    int h_score = 0; ///< experience points
    QString task_name;
    bool finish = false;
    double multiple = 1; ///< of the task's group; only the stored task list sets it

    static UQHealthTaskModel from(const QJsonValue& json);
    /// The form kept in the local data cache.
    QJsonObject toArchive() const;
    static UQHealthTaskModel fromArchive(const QJsonValue& archive);

    /// The score, raised by a multiple above 1 and rounded.
    int points() const;
};

/// One tab of tasks.
struct UQHealthTaskModelParent {
    QString typeName;
    QString nameId;
    double multiple = 1; ///< of the group's points
    QList<UQHealthTaskModel> taskArray;

    static UQHealthTaskModelParent from(const QJsonValue& json);
};
