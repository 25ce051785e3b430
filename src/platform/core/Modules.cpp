#include "platform/core/Modules.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>

namespace {

QString pathOf(const char* module)
{
    return QCoreApplication::applicationDirPath() + "/" QUORIN_MODULE_FOLDER "/libquorin-" + module + ".so";
}

/// A loaded module stays loaded for the rest of the process, whichever run loaded it: a library such as
/// the web engine cannot be unloaded. Nor is the table destroyed: what still runs at exit may ask for one.
QHash<QString, QLibrary*>& loaded()
{
    static auto* const libraries = new QHash<QString, QLibrary*>;
    return *libraries;
}

QLibrary* library(const char* module)
{
    QLibrary*& library = loaded()[module];
    if (!library) {
        auto* opened = new QLibrary(pathOf(module));
        if (!opened->load()) {
            qCritical("The module %s cannot be loaded: %s", module, qUtf8Printable(opened->errorString()));
            delete opened;
            loaded().remove(module);
            return nullptr;
        }
        library = opened;
    }
    return library;
}

} // namespace

QFunctionPointer Modules::function(const char* module, const char* name)
{
    QLibrary* found = library(module);
    const QFunctionPointer function = found ? found->resolve(name) : nullptr;
    if (found && !function)
        qCritical("The module %s has no function %s", module, name);
    return function;
}

bool Modules::isLoaded(const char* module)
{
    return loaded().contains(module);
}
