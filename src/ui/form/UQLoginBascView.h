#pragma once

#include "platform/controls/TextField.h"
#include "platform/pictures/Picture.h"

class Hairline;

/// One input row of a form: an icon, a separator and a field in a rounded outline. It is white, for a
/// coloured ground, until modifyLayout().
class UQLoginBascView : public View {
public:
    UQLoginBascView(const Frame& frame, const Picture& icon, const QString& placeholder);

    /// Restyles the row for a light ground.
    void modifyLayout();
    /// Empties the field.
    void butProcss() { textField->setText({}); }

    TextField* const textField;
    /// The user begins to edit the row's field.
    Callback<TextField*> textFieldBecomefistResponse;

private:
    void setColors(const QColor& lines, const QColor& text, const QColor& placeholder);

    Hairline* const separator;
};
