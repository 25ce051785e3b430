#include "share/screenshot/ScreenshotEditor.h"

#include "platform/clients/Analytics.h"
#include "platform/clients/SocialClient.h"
#include "platform/controls/Hairline.h"
#include "share/ShareSheet.h"
#include "share/Sharing.h"
#include "share/screenshot/ScreenshotPictures.h"
#include "share/screenshot/SmearCanvas.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal H = Screen::Height;

/// A centred frame of the screen's proportions.
constexpr Frame scaledScreen(qreal top, qreal bottom)
{
    const qreal width = W * (bottom - top) / H;
    return {(W - width) / 2, top, width, bottom - top};
}

constexpr Frame PreviewFrame = scaledScreen(68, H - 34);
constexpr Frame EditingFrame = scaledScreen(94, H - 49);

} // namespace

ScreenshotEditor::ScreenshotEditor(const Frame& frame, const QImage& screenshot)
    : View(frame),
      jpImage(screenshot),
      orgView(add<ImageView>(PreviewFrame, Picture(screenshot), ContentMode::Stretch)),
      canvas(add<SmearCanvas>(PreviewFrame)),
      smearButton(add<Button>({W - 60, H - 90, 40, 40}, Picture("jpsmear.png"), "涂抹"))
{
    setBackgroundColor(ScreenshotGround);
    smearButton->setOnTap({this, &ScreenshotEditor::smear});
    layoutBar();
    layoutSegment();
    setMode(Mode::Unedited);
}

void ScreenshotEditor::layoutBar()
{
    auto* bar = add<View>({0, 0, W, Screen::NavBarHeight});
    bar->setBackgroundColor(Qt::white);
    bar->add<Hairline>({0, 63.5, W, 0.5});
    bar->add<Button>({0, 20, 44, 44}, Picture("back.png"), "返回")->setOnTap({this, [this] { onBack(); }});
    bar->add<Label>({64, 32, W - 128, 20}, "编辑", Theme::PageTitle);

    auto* shareButton = bar->add<View>({W - 64, 0, 64, 64});
    shareButton->setOnTap({this, [this] { showShareSheet({this, &ScreenshotEditor::share}); }});
    auto* badge = shareButton->add<Label>(
        {10, 31, 44, 22}, "分享",
        TextStyle{.size = Theme::FootnoteSize, .color = Qt::white, .align = Qt::AlignHCenter});
    badge->setBackgroundColor(0xfc8505);
    badge->setCornerRadius(4);
}

void ScreenshotEditor::layoutSegment()
{
    segment = add<View>({(W - 180) / 2, H - 29, 180, 22});
    segment->setBackgroundColor(Qt::white);
    segment->setCornerRadius(4);
    segment->hide();

    const auto addChoice = [this](qreal x, const QString& title, Mode chosen) {
        auto* button = segment->add<Button>({x, 0, 90, 22}, title, TextStyle{.size = Theme::BodySize});
        button->setCornerRadius(4);
        button->setBackgroundColor(Theme::Blue, Button::Selected);
        button->setTitleColor(Qt::white, Button::Selected);
        button->setOnTap({this, [this, button, chosen] {
                              if (!button->isSelected())
                                  setMode(chosen);
                          }});
        return button;
    };
    uneditedButton = addChoice(0, "原图", Mode::Unedited);
    resultButton = addChoice(90, "效果图", Mode::Result);
}

void ScreenshotEditor::setMode(Mode newMode)
{
    mode = newMode;
    const bool isUnedited = mode == Mode::Unedited;
    const bool isSmearing = mode == Mode::Smearing;
    orgView->setVisible(isUnedited);
    uneditedButton->setSelected(isUnedited);
    resultButton->setSelected(!isUnedited);
    smearButton->setVisible(!isSmearing);
    canvas->setVisible(!isUnedited);
    canvas->setInteractive(isSmearing);
    canvas->animateFrame(isSmearing ? EditingFrame : PreviewFrame, 300ms);
}

/// From the unedited picture the user starts afresh; from the result they go on.
void ScreenshotEditor::smear()
{
    if (mode == Mode::Unedited)
        canvas->setPicture(jpImage);
    segment->show();
    setMode(Mode::Smearing);
}

void ScreenshotEditor::share(int index)
{
    Analytics::event("yhfxcs", "用户分享次数");
    const QImage picture = mode == Mode::Unedited ? jpImage : canvas->picture();
    const bool isWeibo = SocialClient::Target(index) == SocialClient::Target::Weibo;
    Sharing::shareImage(isWeibo ? picture : getQRView(picture), index);
}
