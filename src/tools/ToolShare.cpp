#include "tools/ToolShare.h"

#include "Common/http/Address.h"
#include "platform/pages/Window.h"
#include "share/UQShareView.h"
#include "ui/Theme.h"

namespace {
constexpr qreal GlyphSize = 21;
} // namespace

Picture ToolShare::glyph()
{
    return Picture::glyph(0xE629, GlyphSize, Theme::SecondaryText);
}

void ToolShare::share()
{
    UQShareView::showInView(Window::current().overlays(),
                            Address::make(Base::StaticWeb, "h5/tool/tool_down.html"), "Quorin健康---健康工具",
                            "我正在使用Quorin健康的健康工具，做一些自我身体检测，真的很好用，推荐你也试试。");
}
