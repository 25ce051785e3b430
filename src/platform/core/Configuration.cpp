#include "platform/core/Configuration.h"

#include <QFile>
#include <QUrl>

namespace {

bool isWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void checkHosts(const Configuration& configuration, const QString& path)
{
    if (configuration.value("hosts/default").isEmpty())
        throw Configuration::Problem{path + ": hosts/default is not set"};
    for (const QString& name : configuration.names("hosts")) {
        const QString key = "hosts/" + name;
        if (name != "trusted" && !isWebAddress(configuration.value(key)))
            throw Configuration::Problem{path + ": " + key + " is not an http or https address"};
    }
}

} // namespace

// QSettings would split values at commas and pass over malformed lines in silence.
Configuration Configuration::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Problem{path + ": cannot be read (" + file.errorString() + "); it must set hosts/default"};

    Configuration configuration;
    QString section;
    for (int number = 1; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2).trimmed();
        else if (equals > 0 && !section.isEmpty())
            configuration.set(section + '/' + line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        else
            throw Problem{
                QString("%1:%2: expected [section] or key=value").arg(path, QString::number(number))};
    }
    checkHosts(configuration, path);
    return configuration;
}

QStringList Configuration::list(const QString& key) const
{
    QStringList items;
    for (const QString& item : value(key).split(','))
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    return items;
}

QStringList Configuration::names(const QString& section) const
{
    QStringList found;
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        if (entry.key().startsWith(section + '/') && !entry.value().isEmpty())
            found << entry.key().mid(section.size() + 1);
    return found;
}
