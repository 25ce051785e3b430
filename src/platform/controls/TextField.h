#pragma once

#include "platform/controls/TextInput.h"

class Button;
class QLineEdit;

/// One line of input, without a border of its own.
///
///     auto* phone = add<TextField>({20, 12, 235, 40}, "请输入手机号", TextStyle{.size = 16});
class TextField : public TextInput {
public:
    explicit TextField(const Frame& frame = {}, const QString& placeholder = {}, const TextStyle& style = {});

    /// Shows dots for the characters, as for a password.
    void setSecure(bool secure);
    bool isSecure() const;
    /// The button shows while the field is being edited and holds text.
    void setShowsClearButton(bool shows);

    /// After the onChange of a tap on the clear button.
    Action onClear;

    QStringList visibleTexts() const override;

protected:
    EditedText edited() const override;
    void putInEditor(const EditedText& text) override;
    void arrange() override;
    bool takesNewLines() const override { return false; }
    void drawPlaceholder(QPainter& painter, TextStyle style) override;

private:
    void fitDots();

    QLineEdit* line;
    Button* clearButton = nullptr;
};
