#include "sandbox/server/Backend.h"

#include "platform/core/JsonFile.h"
#include "sandbox/server/Message.h"

#include <QFile>

namespace sandbox {
namespace {

constexpr int firstId = 100001;
const QString stateFileName = "/state.json";

QString formatTime(const QDateTime& time, const QString& format)
{
    if (format == "ms")
        return QString::number(time.toMSecsSinceEpoch());
    if (format == "s")
        return QString::number(time.toSecsSinceEpoch());
    return QLocale(QLocale::Chinese).toString(time, format.isEmpty() ? "yyyy-MM-dd HH:mm:ss" : format);
}

qint64 secondsIn(const QString& unit)
{
    return unit == "d" ? 86400 : unit == "h" ? 3600 : unit == "m" ? 60 : 1;
}

QJsonObject withReplaced(const QJsonObject& object, const QString& before, const QString& after)
{
    return QJsonDocument::fromJson(QJsonDocument(object).toJson().replace(before.toUtf8(), after.toUtf8()))
        .object();
}

} // namespace

Backend::Backend(QString address, QString otherAddress, Options options)
    : address(address), otherAddress(otherAddress), options(options)
{
    if (!options.stateFolder.isEmpty())
        load();
}

QString Backend::file(const QString& name) const
{
    QFile source(":/sandbox/" + name);
    if (!source.open(QIODevice::ReadOnly))
        qCritical().noquote() << "sandbox: there is no data file" << name;
    return expand(QString::fromUtf8(source.readAll()));
}

QJsonValue Backend::data(const QString& name) const
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file(name).toUtf8(), &error);
    if (document.isNull())
        qCritical().noquote() << "sandbox:" << name << error.errorString() << "near byte" << error.offset;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QString Backend::expand(const QString& text) const
{
    static const QRegularExpression time(R"(\{\{now(?:([+-]\d+)([dhms]))?(?:\|([^}]+))?\}\})");
    const QDateTime moment = now();
    QString expanded;
    qsizetype done = 0;
    for (const auto& match : time.globalMatch(text)) {
        const qint64 shift = match.captured(1).toLongLong() * secondsIn(match.captured(2));
        expanded += text.mid(done, match.capturedStart() - done);
        expanded += formatTime(moment.addSecs(shift), match.captured(3));
        done = match.capturedEnd();
    }
    expanded += text.mid(done);
    return expanded.replace("{{address}}", address).replace("{{other}}", otherAddress);
}

Table Backend::table(const QString& name, const QString& seed)
{
    const auto [entry, isNew] = tables.try_emplace(name);
    if (isNew && !seed.isEmpty())
        entry->second = data(seed).toArray();
    return Table(entry->second);
}

QJsonObject& Backend::state(const QString& name)
{
    return objects[name];
}

QString Backend::nextId()
{
    QJsonObject& ids = state("ids");
    const int id = ids.value("next").toInt(firstId);
    ids["next"] = id + 1;
    return QString::number(id);
}

int Backend::keepUpload(const QByteArray& contents)
{
    const int number = nextId().toInt();
    if (options.stateFolder.isEmpty()) {
        uploads[number] = contents;
        return number;
    }
    QFile file(uploadPath(number));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.flush())
        throw refuse("文件保存失败");
    return number;
}

QByteArray Backend::upload(int number) const
{
    if (options.stateFolder.isEmpty())
        return uploads.value(number);
    QFile file(uploadPath(number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Backend::uploadPath(int number) const
{
    return options.stateFolder + "/upload-" + QString::number(number);
}

// The ports differ from run to run, so the file holds placeholders for the sandbox's own addresses.
void Backend::save()
{
    if (options.stateFolder.isEmpty())
        return;
    QJsonObject storedTables, storedObjects;
    for (const auto& [name, rows] : tables)
        storedTables[name] = rows;
    for (const auto& [name, object] : objects)
        storedObjects[name] = object;
    const QJsonObject whole{{"tables", storedTables}, {"objects", storedObjects}};
    if (whole == saved)
        return;
    const auto portable =
        withReplaced(withReplaced(whole, address, "{{address}}"), otherAddress, "{{other}}");
    if (JsonFile::write(options.stateFolder + stateFileName, portable))
        saved = whole;
}

void Backend::load()
{
    const QJsonObject portable = JsonFile::read(options.stateFolder + stateFileName);
    saved = withReplaced(withReplaced(portable, "{{address}}", address), "{{other}}", otherAddress);
    const QJsonObject storedTables = saved.value("tables").toObject();
    for (const QString& name : storedTables.keys())
        tables[name] = storedTables[name].toArray();
    const QJsonObject storedObjects = saved.value("objects").toObject();
    for (const QString& name : storedObjects.keys())
        objects[name] = storedObjects[name].toObject();
}

} // namespace sandbox
