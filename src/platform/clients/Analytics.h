#pragma once

#include <QList>
#include <QString>

/// The outside usage-analytics services. Their clients do not exist here, so nothing leaves the device;
/// a simulated device keeps the latest reports for inspection.
namespace Analytics {

void event(const QString& name, const QString& label = {});
void beginPage(const QString& name);
void endPage(const QString& name);

struct Report {
    enum class Kind { Event, PageBegan, PageEnded };

    Kind kind;
    QString name;
    QString label;

    bool operator==(const Report&) const = default;
};

/// Oldest first.
QList<Report> reports();
/// How many of those are the named event.
int eventCount(const QString& name);

} // namespace Analytics
