#include "wifi/pclogin/UQScanView.h"

#include "Common/http/Address.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal Side = Screen::Width - 120;
/// The window stands a little above the screen's centre.
constexpr qreal SquareRise = 40;
constexpr Frame Square{(Screen::Width - Side) / 2, (Screen::Height - Side) / 2 - SquareRise, Side, Side};
constexpr qreal HintGap = 20;
constexpr qreal LineHeight = 20;
/// The steps for a computer stand at the screen's foot.
constexpr qreal StepsRise = 90;
constexpr qreal StepsInset = 10;

} // namespace

UQScanView::UQScanView(const Frame& frame) : Viewfinder(frame, Square)
{
    add<Label>(
        {Square.left(), Square.bottom() + HintGap, Side, LineHeight}, "将二维码放入框内，即可自动扫描",
        TextStyle{.size = Theme::FootnoteSize, .color = Qt::white, .bold = true, .align = Qt::AlignHCenter});

    const QStringList steps{"电脑上网步骤：", "1.打开浏览器输入\"" + Address::make(Base::Portal, "pc") + '"',
                            "2.扫描该页面上的二维码进行登录认证"};
    qreal top = Screen::Height - StepsRise;
    for (const QString& step : steps)
        top = add<Label>(
                  {StepsInset, top, Screen::Width - 2 * StepsInset, LineHeight}, step,
                  TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .bold = true, .minimumSize = 9})
                  ->bottom();
}
