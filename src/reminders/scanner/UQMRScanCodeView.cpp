#include "reminders/scanner/UQMRScanCodeView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

UQMRScanCodeView::UQMRScanCodeView(const Frame& frame, Action didInputName)
    : Viewfinder(frame, {(Screen::Width - 240) / 2, 104, 240, 120}, 2s, 0.6)
{
    const auto* tip = add<Label>({25, scanWindow().bottom() + 25, Screen::Width - 50, 40},
                                 "将药品条形码或监管码放入框内，即可自动扫描",
                                 TextStyle{.color = Qt::white, .align = Qt::AlignHCenter, .lines = 0});
    add<Button>({40, tip->bottom() + 25, Screen::Width - 80, 40}, "输入药品名称",
                TextStyle{.color = Theme::Blue})
        ->filled(Qt::white, 20)
        ->setOnTap(std::move(didInputName));
}
