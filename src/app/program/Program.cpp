#include "app/program/Program.h"

#include "app/Modules.h"
#include "app/start/StartUp.h"
#include "platform/core/SecretStore.h"
#include "platform/device/DeviceEvents.h"
#include "platform/device/LifeCycle.h"
#include "platform/pictures/Picture.h"
#include "platform/view/Fonts.h"
#include "platform/web/WebEngine.h"

#include <QGuiApplication>
#include <QIcon>

#include <malloc.h>

void Program::prepareProcess()
{
    // Left to itself the allocator moves pictures into the heap, which then cannot give their pages back.
    constexpr int PictureBytes = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, PictureBytes);
    WebEngine::prepareProcess();
}

void Program::readFontsAhead()
{
    readFontConfigurationAhead();
}

Program::Program(Configuration settings, const QString& profileFolder, const QString& address)
    : runtime(std::move(settings), profileFolder)
{
    registerModules();
    // The desktop finds the icon and the menu entry by this name.
    QGuiApplication::setDesktopFileName("health.quorin.Quorin");
    window.setWindowTitle(configuration().isSimulated() ? "Quorin健康（模拟设备）" : "Quorin健康");
    StartUp::showLaunchPicture();
    awaitFontConfiguration();
    window.show();
    window.activateWindow();
    // The picture is on the screen while the keyring and the database are opened, and the icon drawn.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window.setWindowIcon(QPixmap::fromImage(Picture("brand_mark").sized({128, 128}).toImage()));
    SecretStore::load({appLifetime(), [this, address] {
                           delegate.emplace().didFinishLaunching(address);
                           control.emplace(runtime.profileFolder,
                                           [this](const QJsonObject& message) { return answer(message); });
                       }});
}

QString Program::answer(const QJsonObject& message)
{
    if (message.contains("event"))
        return Device::handleEvent(message["event"].toObject()).value_or(QString());
    Device::enterForeground();
    if (const QString address = message["open"].toString(); !address.isEmpty())
        delegate->openURL(address);
    return {};
}
