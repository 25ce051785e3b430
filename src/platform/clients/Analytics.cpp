#include "platform/clients/Analytics.h"

#include "platform/core/Runtime.h"

using Analytics::Report;

namespace {

constexpr qsizetype KeptReports = 1000;

struct Journal : QList<Report> {};

void keep(Report report)
{
    if (!configuration().isSimulated())
        return;
    Journal& journal = shared<Journal>();
    journal.append(std::move(report));
    if (journal.size() > KeptReports)
        journal.removeFirst();
}

} // namespace

void Analytics::event(const QString& name, const QString& label)
{
    keep({Report::Kind::Event, name, label});
}

void Analytics::beginPage(const QString& name)
{
    keep({Report::Kind::PageBegan, name});
}

void Analytics::endPage(const QString& name)
{
    keep({Report::Kind::PageEnded, name});
}

QList<Report> Analytics::reports()
{
    return shared<Journal>();
}

int Analytics::eventCount(const QString& name)
{
    return int(std::ranges::count_if(shared<Journal>(), [&](const Report& report) {
        return report.kind == Report::Kind::Event && report.name == name;
    }));
}
