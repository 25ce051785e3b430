#pragma once

#include "sandbox/server/Request.h"

#include <QSet>

namespace sandbox {

/// The caller's medication plans and their doses. A day's doses are written down when the day is first
/// looked at, so a later change of the plan leaves its history alone.
class DoseBook {
public:
    explicit DoseBook(Request& request);

    /// As the replies give them.
    QJsonArray describePlans() const;
    QJsonObject describePlan(const QString& id) const;
    QJsonArray month(const QString& planId, const QString& yearAndMonth) const;

    /// Adds the plan that the request describes, or changes the one with its id.
    void save();
    void remove(const QString& planId);
    void punch(const QString& doseId);

private:
    QJsonObject planWithId(const QString& id) const;
    void catchUp(const QJsonObject& plan);
    /// The day and time of each dose of the plan that is written down.
    QSet<QString> writtenDoses(const QJsonObject& plan) const;
    void writeDoses(const QJsonObject& plan, QDate day, bool onlyOpenOnes, QSet<QString>& written);
    bool hasClosed(const QJsonValue& dose) const;
    QDate nextDoseDay(const QJsonObject& plan) const;

    Request& r;
    const QDateTime now;
    Table plans;
    Table doses;
};

} // namespace sandbox
