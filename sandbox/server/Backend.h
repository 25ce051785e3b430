#pragma once

#include "sandbox/server/Table.h"

#include <QDateTime>

#include <functional>
#include <map>

namespace sandbox {

struct Options {
    int port = 0;        ///< 0 takes a free one
    QString stateFolder; ///< without one, nothing outlives the sandbox
    /// Called from the sandbox's threads.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    /// Hears of unknown paths and SMS codes.
    std::function<void(const QString&)> report = [](const QString&) {};
};

/// What handlers work with: the time, the sample data and the state that users change.
class Backend {
public:
    Backend(QString address, QString otherAddress, Options options);

    /// "http://127.0.0.1:PORT", and the same sandbox as a host that is not the operator's.
    const QString address;
    const QString otherAddress;

    QDateTime now() const { return options.clock().addMSecs(clockShift); }
    void setNow(const QDateTime& time) { clockShift = options.clock().msecsTo(time); }

    void report(const QString& line) const { options.report(line); }

    /// A file below sandbox/, with its placeholders filled in.
    QString file(const QString& name) const;
    QJsonValue data(const QString& name) const;
    /// Fills in {{address}}, {{other}} and times: {{now}}, {{now-2h}}, {{now+3d|yyyy-MM-dd}}, {{now-5m|ms}}.
    QString expand(const QString& text) const;

    /// On first use a table holds the list in the data file `seed`, or nothing.
    Table table(const QString& name, const QString& seed = {});
    QJsonObject& state(const QString& name);
    /// A number that no earlier call gave, above those of the sample data.
    QString nextId();

    /// Keeps an uploaded file and returns its number.
    int keepUpload(const QByteArray& contents);
    /// Empty when there is none.
    QByteArray upload(int number) const;

    /// Writes the state to its folder if it has changed.
    void save();

private:
    void load();
    QString uploadPath(int number) const;

    const Options options;
    qint64 clockShift = 0;
    std::map<QString, QJsonArray> tables;
    std::map<QString, QJsonObject> objects;
    QJsonObject saved;
    QMap<int, QByteArray> uploads; ///< used when there is no state folder
};

} // namespace sandbox
