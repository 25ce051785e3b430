#include "app/program/Program.h"

#include "app/Modules.h"
#include "platform/core/SecretStore.h"
#include "platform/device/LifeCycle.h"

void Program::prepareProcess() {}

Program::Program(Configuration settings, const QString& profileFolder, const QString& address)
    : runtime(std::move(settings), profileFolder)
{
    registerModules();
    window.setWindowTitle(configuration().isSimulated() ? "Quorin健康（模拟设备）" : "Quorin健康");
    Device::followWindow(window);
    SecretStore::load({appLifetime(), [this, address] {
                           delegate.emplace().didFinishLaunching(address);
                           control.emplace(runtime.profileFolder,
                                           [this](const QJsonObject& message) { return answer(message); });
                       }});
    window.show();
    window.activateWindow();
}

QString Program::answer(const QJsonObject& message)
{
    if (message.contains("event"))
        return std::optional<QString>(QString::number(message["event"].toObject().size()))
            .value_or(QString());
    Device::enterForeground();
    if (const QString address = message["open"].toString(); !address.isEmpty())
        delegate->openURL(address);
    return {};
}
