#include "platform/core/Runtime.h"

#include <QDir>
#include <QFile>

namespace {
Runtime* running = nullptr;
}

Runtime::Runtime(Configuration configuration, QString profileFolder)
    : configuration(std::move(configuration)), profileFolder(std::move(profileFolder))
{
    if (running)
        qFatal("A runtime exists already");
    running = this;
    makeOwnerOnlyFolder(this->profileFolder);
}

Runtime::~Runtime()
{
    living.reset();
    // A destructor may ask for another instance, even for one that has to be made again.
    while (!creationOrder.empty()) {
        auto [type, instance] = std::move(creationOrder.back());
        creationOrder.pop_back();
        instance.reset();
        instances.erase(type);
    }
    running = nullptr;
}

Runtime& Runtime::current()
{
    if (!running)
        qFatal("No runtime exists");
    return *running;
}

bool Runtime::exists()
{
    return running != nullptr;
}

QObject* appLifetime()
{
    return Runtime::current().lifetime();
}

const Configuration& configuration()
{
    return Runtime::current().configuration;
}

QString profilePath(const QString& name)
{
    return QDir(Runtime::current().profileFolder).filePath(name);
}

bool makeOwnerOnlyFolder(const QString& path)
{
    return QDir().mkpath(path)
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString appVersion()
{
    return QUORIN_VERSION;
}
