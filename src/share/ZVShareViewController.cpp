#include "share/ZVShareViewController.h"

#include "Common/http/Address.h"
#include "platform/controls/ImageView.h"
#include "platform/device/Barcode.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr QColor Ground{250, 250, 250};
constexpr qreal TargetSide = 55;
constexpr qreal TargetInset = 67 + TargetSide / 2;
constexpr qreal PanelTop = 154;
constexpr qreal CodeSide = 190;
constexpr qreal HeadingTop = 14;
constexpr qreal LineHeight = 20;
constexpr qreal TargetTop = 51;
constexpr qreal TargetTitleGap = 11;
constexpr qreal TargetTitleWidth = 115;
constexpr qreal CodeTop = 40;
constexpr qreal CodeCaptionHeight = 44;

TextStyle captionStyle()
{
    return {.size = Theme::HeadingSize, .color = Theme::HintText, .align = Qt::AlignHCenter};
}

Sharing::WebPage invitation()
{
    return {.web_url = Address::make(Base::Download, "wx/"),
            .title = "Quorin健康",
            .description = "Quorin健康客户端，免费上网免费下载，超快速下载影视、小说、音乐等资源",
            .image_name = "144.png"};
}

} // namespace

void ZVShareViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setBackgroundColor(Ground);
    setNavgationViewStyle(BarStyle::Back);
    setCurrentTitle("邀请我的朋友");

    uqBgView()->add<Label>({0, HeadingTop, W, LineHeight}, "分享到", captionStyle());
    addTarget(TargetInset, "wx_share_one", "微信好友", Sharing::sendWXOne);
    addTarget(W - TargetInset, "wx_share_all", "微信朋友圈", Sharing::sendWXAll);
    addCodePanel();
}

void ZVShareViewController::addTarget(qreal centerX, const QString& picture, const QString& title,
                                      void (*send)(const Sharing::WebPage&))
{
    const Action invite{this, [send] { send(invitation()); }};
    auto* button = uqBgView()->add<Button>({centerX - TargetSide / 2, TargetTop, TargetSide, TargetSide},
                                           Picture(picture + "_normal"), title);
    button->setPicture(picture + "_highlighted", Button::Pressed);
    button->setOnTap(invite);
    uqBgView()
        ->add<Label>(
            {centerX - TargetTitleWidth / 2, button->bottom() + TargetTitleGap, TargetTitleWidth, LineHeight},
            title, captionStyle())
        ->setOnTap(invite);
}

void ZVShareViewController::addCodePanel()
{
    auto* panel = uqBgView()->add<View>(uqBgView()->bounds().adjusted(0, PanelTop, 0, 0));
    panel->setBackgroundColor(Qt::white);
    // Drawn from the address in the settings, so that the code always leads where the invitation does.
    auto* code = panel->add<ImageView>({(W - CodeSide) / 2, CodeTop, CodeSide, CodeSide},
                                       Picture(Barcode::qrCode(invitation().web_url, 3 * CodeSide)));
    panel
        ->add<Label>({code->left(), code->bottom(), CodeSide, CodeCaptionHeight}, "扫二维码可快速下载",
                     TextStyle{.size = Theme::DisplaySize, .color = Qt::black, .align = Qt::AlignHCenter})
        ->setBackgroundColor(Ground);
}
