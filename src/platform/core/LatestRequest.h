#pragma once

#include <QObject>

#include <memory>

/// The owner of the callbacks of the one request that still counts. Starting another drops the earlier
/// one's callbacks, so an overtaken reply is never heard:
///
///     const QObject* request = load.renew();
///     UQMedicinalRequest::getRemindListWithCompletion({request, answered}, {request, failed});
class LatestRequest {
public:
    /// Drops whatever was under way, and owns the callbacks of what starts now.
    const QObject* renew()
    {
        current = std::make_unique<QObject>();
        return current.get();
    }

    /// Drops whatever is under way; the answer has come, or is no longer wanted.
    void drop() { current.reset(); }

    /// A request was started and has not been dropped.
    bool isPending() const { return bool(current); }

    /// The owner of what is under way, for a further request that belongs with it; none once dropped.
    const QObject* owner() const { return current.get(); }

private:
    std::unique_ptr<QObject> current;
};
