#pragma once

#include "platform/core/Configuration.h"

#include <QObject>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

/// One run of the application: its settings, its profile folder and its shared instances.
/// Nothing that changes is kept in a static variable, so a test can end one run and start the next.
class Runtime {
public:
    /// Creates the profile folder, for its owner only, when it does not exist.
    Runtime(Configuration configuration, QString profileFolder);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    Configuration configuration;
    const QString profileFolder;

    QObject* lifetime() const { return living.get(); }

    template <class T>
    T& instance()
    {
        if (const auto found = instances.find(typeid(T)); found != instances.end())
            return *static_cast<T*>(found->second);
        auto made = std::make_shared<T>();
        instances[typeid(T)] = made.get();
        creationOrder.emplace_back(typeid(T), made);
        return *made;
    }

private:
    std::unique_ptr<QObject> living = std::make_unique<QObject>();
    std::unordered_map<std::type_index, void*> instances;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> creationOrder;
};

/// The one T of this run, made on first use.
template <class T>
T& shared()
{
    return Runtime::current().instance<T>();
}

/// The owner of callbacks whose work must finish even when the page that began it has closed.
QObject* appLifetime();

const Configuration& configuration();

/// The path of a file or folder inside the profile folder.
QString profilePath(const QString& name);

/// Makes the folder, and those above it that are missing, and lets only its owner into it.
bool makeOwnerOnlyFolder(const QString& path);

QString appVersion();
