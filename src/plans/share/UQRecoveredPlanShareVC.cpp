#include "plans/share/UQRecoveredPlanShareVC.h"

#include "Common/http/Address.h"
#include "platform/controls/ImageView.h"
#include "platform/device/Barcode.h"
#include "share/ShareHelpers.h"

namespace {

constexpr qreal PanelHeight = 220;
constexpr qreal PanelGap = 40;
constexpr qreal CodeSide = 120;
constexpr qreal CodeTop = 57;
constexpr qreal ButtonSide = 50;
constexpr qreal ButtonMargin = 30;
constexpr qreal CaptionWidth = 100;
constexpr int FirstTag = 1000;

const QString Title = "Quorin健康住院计划";
const QString Description = "我正在使用Quorin健康住院计划，感觉很实用，你也来试试吧。";

struct ShareEntry {
    QString title;
    QString picture;
    int workCode;
};

const ShareEntry Entries[] = {
    {"朋友圈", "U+E62D", 1},
    {"微信好友", "U+E62C", 2},
    {"QQ好友", "U+E62F", 4},
};

} // namespace

QString UQRecoveredPlanShareVC::shareAddress()
{
    return Address::make(Base::H5, "healthplan/share.html");
}

void UQRecoveredPlanShareVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "住院计划分享";
    setCurrentTitle("计划分享");
    uqBgView()->setBackgroundColor(Theme::GroupedBackground);

    topView = add<View>({0, Screen::NavBarHeight, Screen::Width, PanelHeight});
    topView->setBackgroundColor(Qt::white);
    codeImageView = topView->add<ImageView>({(Screen::Width - CodeSide) / 2, CodeTop, CodeSide, CodeSide});
    codeImageView->setBackgroundColor(Theme::GroupedBackground);
    codeImageView->setAccessibleName("住院计划二维码");
    topView->add<Label>({0, codeImageView->bottom() + 20, Screen::Width, 20},
                        "邀请病友扫描上方二维码获取住院计划",
                        TextStyle{.size = Theme::HeadingSize, .align = Qt::AlignCenter});
    // Drawn at the pixels of the screen, so that the modules stay sharp.
    const qreal scale = devicePixelRatioF();
    const QImage code = Barcode::qrCode(shareAddress(), int(CodeSide * scale), 0);
    if (!code.isNull())
        codeImageView->setPicture(Picture(code));

    buttonsView = add<View>({0, topView->bottom() + PanelGap, Screen::Width, PanelHeight});
    buttonsView->setBackgroundColor(Qt::white);
    layoutButtons(buttonsView);
}

void UQRecoveredPlanShareVC::layoutButtons(View* panel)
{
    const qreal captionLeft = (Screen::Width - CaptionWidth) / 2;
    panel->add<Label>(
        {captionLeft, 0, CaptionWidth, 20}, "其它分享方式",
        TextStyle{.size = Theme::HeadingSize, .color = Theme::HintText, .align = Qt::AlignCenter});
    panel->add<Hairline>({10, 10, captionLeft - 20, Hairline::Thickness}, Theme::Placeholder);
    panel->add<Hairline>({captionLeft + CaptionWidth + 10, 10, captionLeft - 20, Hairline::Thickness},
                         Theme::Placeholder);

    const int count = int(std::size(Entries));
    const qreal spacer = (Screen::Width - 2 * ButtonMargin - count * ButtonSide) / (count - 1);
    for (int position = 0; position < count; ++position) {
        const ShareEntry& entry = Entries[position];
        const qreal left = ButtonMargin + position * (ButtonSide + spacer);
        auto* button =
            panel->add<Button>({left, 40, ButtonSide, ButtonSide}, Picture(entry.picture), entry.title);
        const int tag = FirstTag + position;
        button->setOnTap({this, [this, tag] { onShare(tag); }});
        panel->add<Label>(
            {left - 20, button->bottom() + 10, ButtonSide + 40, 16}, entry.title,
            TextStyle{.size = Theme::LeadSize, .color = QColor(0x151515), .align = Qt::AlignCenter});
    }
}

void UQRecoveredPlanShareVC::onShare(int tag)
{
    const int position = tag - FirstTag;
    if (position < 0 || position >= int(std::size(Entries)))
        return;
    PublicConfig::shareWork(Entries[position].workCode, shareAddress(), Title, Description);
}
