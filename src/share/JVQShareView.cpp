#include "share/JVQShareView.h"

#include "share/JVQShareRowView.h"
#include "ui/Theme.h"

namespace {

constexpr qreal ShadeAlpha = 0.66;
constexpr qreal SlideDistance = 200;
constexpr Duration RowInterval = 100ms;
constexpr QColor CancelColor{0x1e, 0xa6, 0xff};
/// The line over the cancel button.
constexpr qreal CancelLineTop = 5;
constexpr qreal CancelLineThickness = 1;

Button* makeCell(const JVQShareViewDataSource& source, int index, QSizeF shareOfRow)
{
    if (source.cell)
        return source.cell(index);
    auto* button = new Button({{0, 0}, source.sizeOfCell ? source.sizeOfCell(index) : shareOfRow});
    if (!source.imageForCell)
        return button;
    for (const auto state : {Button::Normal, Button::Pressed, Button::Selected, Button::Disabled}) {
        if (const Picture picture = source.imageForCell(index, state); !picture.isNull())
            button->setPicture(picture, state);
    }
    return button;
}

} // namespace

JVQShareView::JVQShareView(const Frame& frame)
    : View(frame), shade_view(add<View>(bounds())), showContentView(add<View>(bounds()))
{
    shade_view->setBackgroundColor(Qt::black);
    shade_view->setAlpha(0);
}

void JVQShareView::reload(const JVQShareViewDataSource& source)
{
    showContentView->removeAllSubviews();
    row_view_array.clear();
    is_do_animation = false;

    const qreal topOfRows = addRows(source, addBottomView(source.sizeOfBottomView));
    addTopView(source.sizeOfTopView, topOfRows);
    addCells(source);
}

qreal JVQShareView::addBottomView(QSizeF size)
{
    auto* cancel = showContentView->add<Button>({{0, frame().height() - size.height()}, size}, "取消",
                                                TextStyle{.size = Theme::LargeSize, .color = CancelColor});
    cancel->filled(Qt::white)->setDimsWhenPressed(false);
    cancel->setBackgroundColor(0xf2f2f2, Button::Pressed);
    cancel->setOnTap({this, [this] { onBottomView(); }});
    cancel
        ->add<View>(
            {Screen::SideMargin, CancelLineTop, size.width() - 2 * Screen::SideMargin, CancelLineThickness})
        ->setBackgroundColor(CancelColor);
    return cancel->top();
}

qreal JVQShareView::addRows(const JVQShareViewDataSource& source, qreal bottom)
{
    for (int row = 0; row < source.numberOfRows; ++row) {
        const QSizeF size = source.sizeOfRow ? source.sizeOfRow(row) : JVQShareViewDataSource::BandSize;
        bottom -= size.height();
        row_view_array << showContentView->add<JVQShareRowView>(
            {{(frame().width() - size.width()) / 2, bottom}, size});
    }
    return bottom;
}

void JVQShareView::addTopView(QSizeF size, qreal bottom)
{
    centrTitleLabel = showContentView->add<Label>(
        {{0, bottom - size.height()}, size}, "分享到",
        TextStyle{.size = Theme::HeadingSize, .color = Qt::black, .align = Qt::AlignHCenter});
    centrTitleLabel->setBackgroundColor(Qt::white);
}

void JVQShareView::addCells(const JVQShareViewDataSource& source)
{
    const int perHalf = source.numberOfCellsInHalfOfRow;
    const int count = std::min<int>(source.numberOfCells, row_view_array.size() * 2 * perHalf);
    qreal x = 0;
    for (int index = 0; index < count; ++index) {
        const JVQShareRowView* row = row_view_array[index / (2 * perHalf)];
        View* half = index % (2 * perHalf) < perHalf ? row->left_view : row->rihgt_view;
        const QSizeF room = half->frame().size();
        if (index % perHalf == 0)
            x = 0;

        Button* cell = half->addSubview(makeCell(source, index, {room.width() / perHalf, room.height()}));
        cell->setOrigin({x, (room.height() - cell->frame().height()) / 2});
        cell->setOnTap({this, [this, index] { onSelectCell(index); }});
        x = cell->right();
    }
}

void JVQShareView::showShareView(View* host)
{
    host->addSubview(this)->show();
    shade_view->animateAlpha(ShadeAlpha, 100ms);
    showContentView->setInteractive(true);
    showContentView->setTop(SlideDistance);
    showContentView->animateFrame(bounds(), 400ms);
    showRowView();
}

void JVQShareView::showRowView()
{
    is_do_animation = !row_view_array.isEmpty();
    for (int row = 0; row < row_view_array.size(); ++row) {
        const bool hasMore = row + 1 < row_view_array.size();
        row_view_array[row]->startCloseAnimation({this, [this, hasMore] { is_do_animation = hasMore; }},
                                                 row * RowInterval);
    }
}

void JVQShareView::hiddenShareView()
{
    if (std::exchange(is_do_animation, true))
        return;
    // A second tap while it slides away would share twice.
    showContentView->setInteractive(false);
    shade_view->animateAlpha(0, 200ms);
    showContentView->animateFrame(bounds().translated(0, SlideDistance), 200ms, {this, [this] {
                                                                                     hide();
                                                                                     is_do_animation = false;
                                                                                     onHidden();
                                                                                 }});
}

void JVQShareView::hiddenRowViewLeftAndRihgtView()
{
    for (JVQShareRowView* row : std::as_const(row_view_array))
        row->hiddenLeftAndRightView();
}

bool JVQShareView::handleEscape()
{
    if (isHidden())
        return false;
    onBottomView();
    return true;
}
