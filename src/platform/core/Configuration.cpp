#include "platform/core/Configuration.h"

#include "platform/device/Network.h"

#include <QFile>
#include <QFileInfo>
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
            throw configuration.problemWith(key, "is not an http or https address");
    }
}

void checkDevice(const Configuration& configuration)
{
    const auto check = [&](const QString& key, bool isValid, const QString& expected) {
        if (!configuration.value(key).isEmpty() && !isValid)
            throw configuration.problemWith(key, "means nothing: give " + expected);
    };
    const QString simulated = configuration.value("device/simulated");
    check("device/simulated", simulated == "true" || simulated == "false", "true or false");
    check("device/network", Device::networkKindNamed(configuration.value("device/network")).has_value(),
          "wifi, 4g, 3g, 2g or none");
    check("device/ads", configuration.value("device/ads") == "none", "none, or nothing");

    // Else every secure connection would fail, and only for want of the file.
    if (const QString file = configuration.value("tls/ca_file"); !file.isEmpty() && !QFileInfo(file).isFile())
        throw configuration.problemWith("tls/ca_file", "names no file");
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
        else if (equals > 0 && !section.isEmpty()) {
            const QString key = section + '/' + line.left(equals).trimmed();
            configuration.set(key, line.mid(equals + 1).trimmed());
            configuration.lines[key] = number;
        } else
            throw Problem{
                QString("%1:%2: expected [section] or key=value").arg(path, QString::number(number))};
    }
    configuration.path = path;
    checkHosts(configuration, path);
    checkDevice(configuration);
    return configuration;
}

Configuration::Problem Configuration::problemWith(const QString& key, const QString& text) const
{
    return {QString("%1:%2: %3=%4 %5").arg(path, QString::number(lines.value(key)), key, value(key), text)};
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
