#pragma once

#include <QJsonObject>
#include <QString>

/// A patient whose reports were asked for, as the report form keeps it.
struct ReportPatient {
    QString trueName;
    QString cid; ///< clinic number

    bool operator==(const ReportPatient&) const = default;

    static ReportPatient from(const QJsonValue& json);
    /// The stored form, which from() reads back.
    QJsonObject json() const;
};
