#include "platform/scroll/RowHolder.h"

#include "platform/view/Fonts.h"

namespace {
constexpr qreal DeleteWidth = 76;
constexpr qreal EditingIndent = 38;
constexpr qreal FlickSpeed = 200;
constexpr QColor DeleteRed{255, 59, 48};
} // namespace

class RowHolder::Overlay : public View {
public:
    Overlay(const Frame& frame, const RowHolder* holder) : View(frame), holder(*holder)
    {
        setInteractive(false);
    }

protected:
    void draw(QPainter& painter) override
    {
        const Role role = holder.role();
        if (holder.pressed || role.selected)
            painter.fillRect(rect(), role.highlightColor);
        const qreal line = std::max(0.5, 1 / devicePixelRatioF());
        const qreal length = width() - role.separatorLeft - role.separatorRight;
        painter.fillRect(QRectF(role.separatorLeft, height() - line, length, line), role.separatorColor);
    }

private:
    const RowHolder& holder;
};

class RowHolder::DeleteButton : public View {
public:
    DeleteButton(const Frame& frame, const RowHolder* holder) : View(frame), holder(*holder)
    {
        setBackgroundColor(DeleteRed);
    }

    QStringList visibleTexts() const override { return {holder.role().deleteTitle}; }
    bool touchedDown() override
    {
        touched = true;
        return false;
    }

    bool touched = false;

protected:
    void draw(QPainter& painter) override
    {
        painter.setFont(systemFont(16));
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, DeleteWidth, height()), Qt::AlignCenter, holder.role().deleteTitle);
    }

private:
    const RowHolder& holder;
};

class RowHolder::DeleteMark : public View {
public:
    explicit DeleteMark(const Frame& frame) : View(frame) { setAccessibleName("移除此行"); }

protected:
    void draw(QPainter& painter) override
    {
        painter.translate(width() - 12, height() / 2.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(DeleteRed);
        painter.drawEllipse(QPointF(), 11, 11);
        painter.fillRect(QRectF(-5.5, -0.75, 11, 1.5), Qt::white);
    }
};

RowHolder::RowHolder(const Frame& frame, View* cell)
    : View(frame), content(addSubview(cell)), overlay(add<Overlay>(bounds(), this))
{
    layoutSubviews();
}

void RowHolder::setRole(std::function<Role()> source)
{
    role = std::move(source);
    updateRole(false);
}

void RowHolder::updateRole(bool animated)
{
    overlay->update();
    if (role().onDelete && role().editing)
        makeDeleteControls();
    slideTo(0, animated);
}

void RowHolder::layoutSubviews()
{
    const qreal width = frame().width();
    const qreal height = frame().height();
    if (content)
        content->setFrame({indent - uncovered, 0, width, height});
    overlay->setFrame(bounds());
    if (!deleteButton)
        return;
    deleteButton->setFrame({width - uncovered, 0, uncovered, height});
    deleteButton->setVisible(uncovered > 0);
    deleteMark->setFrame({indent - uncovered - EditingIndent, 0, EditingIndent, height});
    deleteMark->setVisible(indent > 0);
}

void RowHolder::makeDeleteControls()
{
    if (deleteButton)
        return;
    deleteMark = add<DeleteMark>({});
    deleteMark->setOnTap({this, [this] { slideTo(DeleteWidth); }});
    deleteButton = add<DeleteButton>({}, this);
    deleteButton->setOnTap({this, [this] {
                                slideTo(0);
                                role().onDelete();
                            }});
}

void RowHolder::slideTo(qreal targetUncovered, bool animated)
{
    const qreal targetIndent = role().editing && role().onDelete ? EditingIndent : 0;
    const auto step = [=, this, fromUncovered = uncovered, fromIndent = indent](qreal progress) {
        uncovered = std::lerp(fromUncovered, targetUncovered, progress);
        indent = std::lerp(fromIndent, targetIndent, progress);
        layoutSubviews();
    };
    slide.stop();
    if (animated)
        slide.start(220ms, {this, step}, {}, QEasingCurve::OutCubic);
    else
        step(1);
}

bool RowHolder::coverDeleteButton()
{
    if (!deleteButton || std::exchange(deleteButton->touched, false) || uncovered == 0)
        return false;
    slideTo(0);
    return true;
}

void RowHolder::setPressed(bool isPressed)
{
    pressed = isPressed;
    overlay->update();
}

bool RowHolder::wantsDrag(const Drag& drag) const
{
    return role().onDelete && drag.isHorizontal() && (uncovered > 0 || drag.translation().x() < 0);
}

void RowHolder::dragBegan(const Drag&)
{
    makeDeleteControls();
    slide.stop();
    uncoveredBeforeDrag = uncovered;
}

void RowHolder::dragMoved(const Drag& drag)
{
    const qreal pulled = std::max<qreal>(uncoveredBeforeDrag - drag.translation().x(), 0);
    uncovered = std::min(pulled, DeleteWidth + (pulled - DeleteWidth) / 4);
    layoutSubviews();
}

void RowHolder::dragEnded(const Drag& drag)
{
    const qreal speed = drag.velocity.x();
    const bool opens = std::abs(speed) > FlickSpeed ? speed < 0 : uncovered > DeleteWidth / 2;
    slideTo(opens ? DeleteWidth : 0);
}
