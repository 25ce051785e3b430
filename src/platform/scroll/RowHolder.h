#pragma once

#include "platform/view/View.h"

#include <typeindex>

/// What a list or a grid puts around a cell, so that any view can be one: the highlight, the separator
/// and the controls that delete the row.
class RowHolder : public View {
public:
    /// How the row looks and answers.
    struct Role {
        Action onTap;
        QColor highlightColor = Qt::transparent;
        bool selected = false;
        QColor separatorColor = Qt::transparent;
        qreal separatorLeft = 0;
        qreal separatorRight = 0;
        /// Absent for a row that cannot be deleted.
        Action onDelete;
        QString deleteTitle;
        bool editing = false;
    };

    RowHolder(const Frame& frame, View* cell);

    /// None once a kept cell has been removed by its maker.
    View* cell() const { return content; }
    /// The pool that the holder goes back to; none for a kept cell.
    std::optional<std::type_index> pool;

    /// The role is asked for whenever it matters, so that it follows the list's settings and data.
    void setRole(std::function<Role()> source);
    void updateRole(bool animated);
    /// Slides an uncovered delete button away. False when there was none, or the finger is on it.
    bool coverDeleteButton();

    bool wantsTap() const override { return bool(role().onTap); }
    void setPressed(bool pressed) override;
    void tapped(QPointF) override { role().onTap(); }
    bool wantsDrag(const Drag& drag) const override;
    void dragBegan(const Drag&) override;
    void dragMoved(const Drag& drag) override;
    void dragEnded(const Drag& drag) override;

protected:
    void layoutSubviews() override;

private:
    class Overlay;
    class DeleteButton;
    class DeleteMark;

    void makeDeleteControls();
    void slideTo(qreal targetUncovered, bool animated = true);

    std::function<Role()> role = [] { return Role(); };
    QPointer<View> content;
    Overlay* overlay;
    DeleteButton* deleteButton = nullptr;
    DeleteMark* deleteMark = nullptr;
    qreal uncovered = 0; ///< how much of the delete button shows
    qreal uncoveredBeforeDrag = 0;
    qreal indent = 0;
    bool pressed = false;
    Animation slide;
};
