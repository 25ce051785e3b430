#pragma once

#include "sandbox/server/Accounts.h"
#include "sandbox/server/Message.h"

namespace sandbox {

/// A request in a handler's hands, with everything needed to answer it.
class Request : public Received {
public:
    Request(Received received, Backend& backend) : Received(std::move(received)), backend(backend) {}

    Backend& backend;

    QString address() const { return backend.address; }
    QDateTime now() const { return backend.now(); }
    /// The time as replies usually give it: "yyyy-MM-dd HH:mm:ss".
    QString timestamp() const { return backend.expand("{{now}}"); }
    QString nextId() { return backend.nextId(); }
    /// The number of a new order, as every order, card order and exchange has one: its time, then a new id.
    QString orderNumber() { return now().toString("yyyyMMddHHmmss") + nextId(); }

    /// Data files are named from sandbox/: "booking/hospitals.json".
    QJsonValue data(const QString& name) const { return backend.data(name); }
    QJsonArray list(const QString& name) const { return data(name).toArray(); }
    QString file(const QString& name) const { return backend.file(name); }
    /// A list of the sample history that nobody changes: the sample account's, and empty for every other.
    QJsonArray myHistory(const QString& name) const;
    /// The page of the rows that this request asks for, counted from 1.
    QJsonArray page(const QJsonArray& rows, const QString& numberKey = "page", const QString& sizeKey = {},
                    int defaultSize = 10) const;

    Accounts accounts() const { return Accounts(backend); }
    /// The caller's account. Without a valid token the request ends here, refused with code "401".
    QJsonObject user() const;
    QString userId() const { return user().value("userid").toString(); }
    /// For paths that also serve visitors: whether user() would succeed.
    bool isLoggedIn() const { return !caller().isEmpty(); }

    /// State that all users share. A table starts as the list in the data file `seed`.
    Table table(const QString& name, const QString& seed = {}) { return backend.table(name, seed); }
    QJsonObject& state(const QString& name) { return backend.state(name); }
    /// The caller's own state; like user(), these need a login. A table that holds part of the sample
    /// history names its data file: the sample account starts from it, and every other account empty.
    Table myTable(const QString& name, const QString& sampleHistory = {});
    QJsonObject& myState(const QString& name) { return state(mine(name)); }

private:
    QJsonObject caller() const;
    QString mine(const QString& name) const { return name + '@' + userId(); }
};

} // namespace sandbox
