#include "plans/views/UQRPPopoverSettingView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

constexpr qreal RowHeight = 50;
constexpr qreal ArrowHeight = 8;
constexpr qreal EdgeRoom = 5; ///< the least distance from the window's edges

class Arrow : public View {
public:
    using View::View;

protected:
    void draw(QPainter& painter) override
    {
        const QRectF box = bounds();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF{{box.center().x(), 0}, {box.right(), box.bottom()}, {0, box.bottom()}});
    }
};

} // namespace

UQRPPopoverSettingView::UQRPPopoverSettingView(QPointF anchor, Callback<int> didSelectedRowAtIndex)
    : Popup(Entrance::Fade, 0.15)
{
    setCancelsOnVeilTap(true);
    placeCard(Size, Qt::white, 3);
    const qreal left =
        std::clamp(anchor.x() - Size.width() / 2, EdgeRoom, Screen::Width - EdgeRoom - Size.width());
    card()->setFrame({{left, anchor.y() + ArrowHeight}, Size});
    add<Arrow>({anchor.x() - ArrowHeight, anchor.y(), 2 * ArrowHeight, ArrowHeight});

    const QStringList images{"icon_rp_switch", "icon_rp_time", "icon_rp_end"};
    const QStringList titles{"切换计划", "重设时间", "结束计划"};
    for (int row = 0; row < titles.size(); ++row) {
        auto* button = card()->add<Button>({0, RowHeight * row, Size.width(), RowHeight}, titles[row],
                                           TextStyle{.size = Theme::LeadSize});
        button->setPicture(Picture(images[row]));
        button->setPicturePlace(Button::PicturePlace::Left, 10);
        button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        button->setInsets({15, 0, 10, 0});
        button->setOnTap({this, [this, row, didSelectedRowAtIndex] {
                              dismiss(false);
                              didSelectedRowAtIndex(row);
                          }});
        if (row > 0)
            card()->add<Hairline>({0, RowHeight * row, Size.width(), Hairline::Thickness});
    }
}
