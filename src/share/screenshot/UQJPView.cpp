#include "share/screenshot/UQJPView.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/Hairline.h"
#include "platform/core/Runtime.h"
#include "share/screenshot/ScreenshotEditor.h"
#include "share/screenshot/ScreenshotPictures.h"
#include "ui/Theme.h"
#include "ui/helpers/Labels.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr Frame BarFrame{0, 0, W, 92};
constexpr Duration PromptTime = 5s;
constexpr Duration Transition = 300ms;

struct Showing {
    QPointer<UQJPView> view;
};

} // namespace

UQJPView* UQJPView::instanceJPView()
{
    QPointer<UQJPView>& view = shared<Showing>().view;
    if (!view) {
        view = Window::current().overlays()->addSubview(new UQJPView(imageWithScreenshot()));
        view->layoutFirstView();
    }
    return view;
}

UQJPView::UQJPView(const QImage& screenshot) : View(Screen::Bounds), jpImage(screenshot)
{
    add<ImageView>(bounds(), Picture(jpImage));
}

UQJPView::~UQJPView()
{
    delete prompt;
}

void UQJPView::layoutFirstView()
{
    prompt = new View(bounds());
    prompt->setBackgroundColor(QColor(0, 0, 0, 102));
    prompt->setOnTap({this, &UQJPView::dismiss});
    Window::current().addAboveStatusBar(prompt);

    Analytics::event("yhjpcs", "用户截屏次数");
    addPromptBar()->animateFrame(BarFrame, Transition);
    autoClose.start(PromptTime, {this, &UQJPView::dismiss});
}

View* UQJPView::addPromptBar()
{
    auto* bar = prompt->add<View>(BarFrame.translated(0, -BarFrame.height()));
    bar->setBackgroundColor(Qt::white);
    bar->setOnTap({this, &UQJPView::firstViewClick});
    bar->add<Label>({0, 0, W, 30}, "获取到一张截图，赶快分享给好友吧!",
                    TextStyle{.size = Theme::CaptionSize, .align = Qt::AlignHCenter});
    bar->add<Hairline>({0, 31, W, 0.5});
    auto* title = bar->add<Label>({(W - 80) / 2, 48, 80, 24}, "截屏分享",
                                  TextStyle{.size = Theme::TitleSize, .align = Qt::AlignHCenter});
    bar->add<ImageView>({title->left() - 16 - 76, BarFrame.height() - 58, 76, 58},
                        Picture("jietutitleIcon.png"));
    bar->addSubview(labelForIconCode(0xE600, 16, Theme::Text))->setOrigin({W - 18 - 16, 52});
    return bar;
}

void UQJPView::firstViewClick()
{
    autoClose.stop();
    prompt->setInteractive(false);
    prompt->removeAllSubviews();
    prompt->animateAlpha(0, Transition, {this, &UQJPView::layoutSendView});
}

void UQJPView::layoutSendView()
{
    Analytics::event("yhdjfxjpcs", "用户点击分享截屏次数");
    std::exchange(prompt, nullptr)->removeFromSuperview();
    Window& window = Window::current();
    window.endEditing();
    formerStyle = window.statusBarStyle();
    window.setStatusBarStyle(StatusBarStyle::Dark);

    removeAllSubviews();
    add<ScreenshotEditor>(bounds(), jpImage)->onBack = {this, &UQJPView::dismiss};
}

void UQJPView::dismiss()
{
    autoClose.stop();
    if (View* view = std::exchange(prompt, nullptr))
        view->removeFromSuperview();
    if (formerStyle)
        Window::current().setStatusBarStyle(*formerStyle);
    shared<Showing>().view = nullptr;
    removeFromSuperview();
}

bool UQJPView::handleEscape()
{
    dismiss();
    return true;
}
