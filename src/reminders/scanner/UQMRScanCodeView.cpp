#include "reminders/scanner/UQMRScanCodeView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr QSizeF ScanWindowSize{240, 120};
constexpr qreal ScanWindowTop = 104;
constexpr qreal Gap = 25;
constexpr qreal TipHeight = 40;
constexpr qreal ButtonInset = 40;
constexpr qreal ButtonHeight = 40;

} // namespace

UQMRScanCodeView::UQMRScanCodeView(const Frame& frame, Action didInputName)
    : Viewfinder(frame, {{(Screen::Width - ScanWindowSize.width()) / 2, ScanWindowTop}, ScanWindowSize}, 2s,
                 0.6)
{
    const auto* tip = add<Label>({Gap, scanWindow().bottom() + Gap, Screen::Width - 2 * Gap, TipHeight},
                                 "将药品条形码或监管码放入框内，即可自动扫描",
                                 TextStyle{.color = Qt::white, .align = Qt::AlignHCenter, .lines = 0});
    add<Button>({ButtonInset, tip->bottom() + Gap, Screen::Width - 2 * ButtonInset, ButtonHeight},
                "输入药品名称", TextStyle{.color = Theme::Blue})
        ->filled(Qt::white, ButtonHeight / 2)
        ->setOnTap(std::move(didInputName));
}
