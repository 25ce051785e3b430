#include "platform/controls/Button.h"
#include "platform/device/Camera.h"
#include "platform/pages/Window.h"

namespace {

constexpr qreal ControlsHeight = 120;
constexpr qreal ShutterSize = 66;

class CameraPage : public Page {
public:
    CameraPage(Callback<const QImage&> taken, Action cancelled)
        : taken(std::move(taken)), cancelled(std::move(cancelled))
    {
    }

protected:
    void viewDidLoad() override
    {
        setBackgroundColor(Qt::black);
        const qreal controlsTop = Screen::Height - ControlsHeight;
        camera = add<CameraView>({0, 0, Screen::Width, controlsTop});

        auto* shutter = add<Button>({0, 0, ShutterSize, ShutterSize});
        shutter->filled(Qt::white, ShutterSize / 2)->setBorder(0x8E8E93, 5);
        shutter->setCenter({Screen::Width / 2, controlsTop + ControlsHeight / 2});
        shutter->setAccessibleName("快门");
        shutter->setOnTap({this, &CameraPage::shoot});

        add<Button>({12, controlsTop + 38, 72, 44}, "取消", TextStyle{.size = 17, .color = Qt::white})
            ->setOnTap({this, [this] { close(); }});
    }

    void viewWillAppear() override { camera->start(); }
    void viewWillDisappear() override { camera->stop(); }
    void didLeaveStack() override { photo.isNull() ? cancelled() : taken(photo); }

private:
    void shoot()
    {
        photo = camera->picture();
        if (!photo.isNull())
            close();
    }

    Callback<const QImage&> taken;
    Action cancelled;
    CameraView* camera = nullptr;
    QImage photo;
};

} // namespace

void Device::takePhoto(Callback<const QImage&> taken, Action cancelled)
{
    Window::current().present(new CameraPage(std::move(taken), std::move(cancelled)));
}
