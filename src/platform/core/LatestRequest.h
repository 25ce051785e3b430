#pragma once

#include <QObject>

#include <memory>

/// The owner of the callbacks of the one request that still counts. Starting another drops the earlier
/// one's callbacks, so an overtaken reply is never heard:
///
///     const QObject* load = search.renew();
///     UQHTTPRequest::getGHHospitallistByKey(words, 10, 1, {load, [this](const QJsonArray& found) {
///     show(found); }},
///                                           {load, [this](const RequestError& error) { failed(error); }});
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

private:
    std::unique_ptr<QObject> current;
};
