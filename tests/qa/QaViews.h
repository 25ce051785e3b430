#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

#include <QWidget>

/// Finding views in the window: they have no meta-objects of their own to be found by.
namespace qaviews {

template <class T>
QList<T*> all(QWidget* within)
{
    QList<T*> found;
    for (QWidget* widget : within->findChildren<QWidget*>())
        if (auto* view = dynamic_cast<T*>(widget))
            found << view;
    return found;
}

inline bool holds(QWidget* row, const QString& text)
{
    for (auto* label : all<Label>(row))
        if (label->text().contains(text))
            return true;
    return false;
}

/// The visible button with this name in the visible row of type Row that shows the text; none when there is
/// no such button.
template <class Row>
Button* buttonIn(QWidget* window, const QString& text, const QStringList& names)
{
    for (auto* row : all<Row>(window)) {
        if (!row->isVisible() || !holds(row, text))
            continue;
        for (auto* button : all<Button>(row))
            if (button->isVisible()
                && (names.contains(button->accessibleName()) || names.contains(button->title())))
                return button;
    }
    return nullptr;
}

inline QPoint centreOf(QWidget* window, QWidget* view)
{
    return view->mapTo(window, view->rect().center());
}

} // namespace qaviews
