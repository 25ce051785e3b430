#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// Makes the view a square of that size showing an icon-font glyph. Without a colour it keeps its own.
void setForIconCode(ImageView* view, char16_t code, qreal size, const QColor& color = {});
ImageView* labelForIconCode(char16_t code, qreal size, const QColor& color);
/// Adds such a glyph in the middle of the host.
ImageView* addLabel(View* host, char16_t code, qreal size, const QColor& color);

/// A label that remembers which record it stands for.
class IdentifierLabel : public Label {
public:
    using Label::Label;

    QString identifier;
    QString name;
};

/// A label over a white line, for a former price on a coloured ground. Elsewhere use
/// TextStyle::strikeThrough.
class UILabelStrikeThrough : public Label {
public:
    using Label::Label;

protected:
    void draw(QPainter& painter) override;
};
