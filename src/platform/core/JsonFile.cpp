#include "platform/core/JsonFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

QJsonObject JsonFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        setAsideDamagedFile(path);
    return document.object();
}

bool JsonFile::write(const QString& path, const QJsonObject& contents)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
                         && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
                         && file.write(QJsonDocument(contents).toJson()) >= 0 && file.commit();
    if (!written)
        qWarning("Cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
    return written;
}

void setAsideDamagedFile(const QString& path)
{
    const QString aside = path + ".damaged";
    qWarning("%s is damaged; it is kept as %s", qUtf8Printable(path), qUtf8Printable(aside));
    QFile::remove(aside);
    QFile::rename(path, aside);
}
