#include "platform/core/JsonFile.h"

#include "platform/core/Runtime.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>

namespace {

/// The files whose last write failed: a disk that stays full is reported once, not at every change.
struct FailedWrites {
    QSet<QString> paths;
};

} // namespace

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
    const QByteArray text = QJsonDocument(contents).toJson();
    QSaveFile file(path);
    // A buffered write can fail only at the flush, which commit() does not report: so each step is checked,
    // and the old file stays in place unless the new one is whole.
    const bool written = file.open(QIODevice::WriteOnly)
                         && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
                         && file.write(text) == text.size() && file.flush()
                         && file.error() == QFileDevice::NoError && file.commit();
    const QString problem = file.errorString();
    if (!written)
        file.cancelWriting();
    // A program without a run, such as the sandbox, tells of every failure.
    FailedWrites alone;
    QSet<QString>& failed = (Runtime::exists() ? shared<FailedWrites>() : alone).paths;
    if (written)
        failed.remove(path);
    else if (!failed.contains(path)) {
        failed.insert(path);
        qWarning("Cannot write %s, which keeps what it held: %s", qUtf8Printable(path),
                 qUtf8Printable(problem));
    }
    return written;
}

void setAsideDamagedFile(const QString& path)
{
    const QString aside = path + ".damaged";
    qWarning("%s is damaged; it is kept as %s", qUtf8Printable(path), qUtf8Printable(aside));
    QFile::remove(aside);
    QFile::rename(path, aside);
}
