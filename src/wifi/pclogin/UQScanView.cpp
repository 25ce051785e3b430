#include "wifi/pclogin/UQScanView.h"

#include "Common/http/Address.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal Side = Screen::Width - 120;
constexpr Frame Square{(Screen::Width - Side) / 2, (Screen::Height - Side) / 2 - 40, Side, Side};

} // namespace

UQScanView::UQScanView(const Frame& frame) : Viewfinder(frame, Square)
{
    add<Label>(
        {Square.left(), Square.bottom() + 20, Side, 20}, "将二维码放入框内，即可自动扫描",
        TextStyle{.size = Theme::FootnoteSize, .color = Qt::white, .bold = true, .align = Qt::AlignHCenter});

    const QStringList steps{"电脑上网步骤：", "1.打开浏览器输入\"" + Address::make(Base::Portal, "pc") + '"',
                            "2.扫描该页面上的二维码进行登录认证"};
    qreal top = Screen::Height - 90;
    for (const QString& step : steps)
        top = add<Label>(
                  {10, top, Screen::Width - 20, 20}, step,
                  TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .bold = true, .minimumSize = 9})
                  ->bottom();
}
