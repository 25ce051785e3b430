#include "sandbox/server/Message.h"

namespace sandbox {
namespace {

QString decodeComponent(QByteArray component)
{
    return QUrl::fromPercentEncoding(component.replace('+', ' '));
}

Pairs decodePairs(const QByteArray& encoded)
{
    Pairs pairs;
    for (const QByteArray& pair : encoded.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals >= 0)
            pairs.append({decodeComponent(pair.left(equals)), decodeComponent(pair.mid(equals + 1))});
        else if (!pair.isEmpty())
            pairs.append({decodeComponent(pair), ""});
    }
    return pairs;
}

QByteArray serialise(const QJsonValue& value)
{
    // A document holds only lists and objects, so the value is written inside a list.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

} // namespace

QString Received::operator[](const QString& key) const
{
    for (const auto& [name, value] : parameters)
        if (name == key)
            return value;
    return {};
}

bool Received::has(const QString& key) const
{
    return keys().contains(key);
}

int Received::number(const QString& key, int fallback) const
{
    bool isNumber = false;
    const int value = (*this)[key].toInt(&isNumber);
    return isNumber ? value : fallback;
}

QStringList Received::keys() const
{
    QStringList names;
    for (const auto& pair : parameters)
        names << pair.first;
    return names;
}

QJsonObject Received::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QJsonObject Received::pick(const QStringList& keys) const
{
    QJsonObject picked;
    for (const QString& key : keys)
        if (has(key))
            picked[key] = (*this)[key];
    return picked;
}

void Received::decode()
{
    path = normalisedPath(QUrl::fromPercentEncoding(target.section('?', 0, 0).toUtf8()));
    parameters = decodePairs(target.section('?', 1).toUtf8()) + parameters;

    const QJsonObject members = json();
    for (auto member = members.begin(); member != members.end(); ++member)
        parameters.append({member.key(), text(member.value())});
    if (members.isEmpty() && header("content-type").contains("x-www-form-urlencoded"))
        parameters += decodePairs(body);
}

Reply ok(const QJsonValue& result, const QJsonObject& beside)
{
    QJsonObject envelope{{"code", "0"}, {"errorMsg", ""}, {"result", result}};
    for (auto member = beside.begin(); member != beside.end(); ++member)
        envelope[member.key()] = member.value();
    return json(envelope);
}

Reply refuse(const QString& errorMsg, const QString& code)
{
    return json(QJsonObject{{"code", code}, {"errorMsg", errorMsg}});
}

Reply json(const QJsonValue& value, int status)
{
    return {.body = serialise(value), .status = status};
}

Reply html(const QString& page)
{
    return {.body = page.toUtf8(), .contentType = "text/html; charset=utf-8"};
}

Reply redirectTo(const QString& address)
{
    return {.status = 302, .headers = {{"Location", address}}};
}

Reply notFound()
{
    return json(QJsonObject{{"code", "404"}, {"errorMsg", "接口不存在"}}, 404);
}

QString text(const QJsonValue& value)
{
    if (value.isString() || value.isNull() || value.isUndefined())
        return value.toString();
    return QString::fromUtf8(serialise(value));
}

QString normalisedPath(const QString& path)
{
    return path.split('/', Qt::SkipEmptyParts).join('/');
}

} // namespace sandbox
