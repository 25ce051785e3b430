#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace sandbox {

using Pairs = QList<std::pair<QString, QString>>;

struct UploadedFile {
    QString field;
    QString fileName;
    QString contentType;
    QByteArray data;
};

/// A request as it arrived.
struct Received {
    QString method;
    /// The path and query exactly as they were sent.
    QString target;
    /// Decoded, without the leading slash and with doubled slashes made single.
    QString path;
    /// Decoded and in the order sent: the query, then form fields or the members of a JSON body.
    Pairs parameters;
    /// Under lower-case names.
    QMap<QString, QString> headers;
    /// Empty for a multipart request.
    QByteArray body;
    QList<UploadedFile> files;

    /// A parameter's first value; empty when it was not sent.
    QString operator[](const QString& key) const;
    bool has(const QString& key) const;
    int number(const QString& key, int fallback = 0) const;
    QStringList keys() const;
    QString header(const QString& name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QString& name) const { return headers.contains(name.toLower()); }
    QJsonObject json() const;
    /// The named parameters, ready to be stored; those that were not sent are left out.
    QJsonObject pick(const QStringList& keys) const;

    /// Fills `path` and `parameters` from the target and the body.
    void decode();
};

/// What a handler returns. It may also be thrown, to answer from inside a helper.
struct Reply {
    QByteArray body;
    QString contentType = "application/json";
    int status = 200;
    Pairs headers;
    /// The connection closes without a byte of the reply, as when a line breaks after the work was done.
    bool unanswered = false;
    /// When set, the body goes out a byte at a time, each once this returns; false ends the reply there.
    std::function<bool()> beforeEachByte;
};

/// The envelope with code "0". `beside` adds members next to `result`.
Reply ok(const QJsonValue& result = QJsonObject(), const QJsonObject& beside = {});
/// The envelope with a text for the user.
Reply refuse(const QString& errorMsg, const QString& code = "1");
/// JSON without the envelope.
Reply json(const QJsonValue& value, int status = 200);
Reply html(const QString& page);
Reply redirectTo(const QString& address);
Reply notFound();

/// A text as it is, a number in plain digits, a list or object as compact JSON.
QString text(const QJsonValue& value);
QString normalisedPath(const QString& path);

} // namespace sandbox
