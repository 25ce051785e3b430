#include "reminders/list/UQMRMainFooterView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "reminders/MedicationLook.h"
#include "ui/Theme.h"

UQMRMainFooterView::UQMRMainFooterView(const Frame& frame) : View(frame)
{
    constexpr qreal Width = 120;
    constexpr qreal Gap = 50;
    setBackgroundColor(Qt::white);
    const auto addButton = [&](qreal x, const QString& title, const QColor& color) {
        return add<Button>({x, (frame.height() - 30) / 2, Width, 30}, title,
                           TextStyle{.size = Theme::BodySize, .color = color})
            ->outlined(color, 5, Hairline::Thickness);
    };
    const qreal left = (frame.width() - 2 * Width - Gap) / 2;
    addButton(left, "用药注意事项", MedicationLook::Orange)->setOnTap({this, [this] { didShowTip(); }});
    addButton(left + Width + Gap, "我已经康复啦", Theme::Blue)->setOnTap({this, [this] {
                                                                              didCloseRemind();
                                                                          }});
}
