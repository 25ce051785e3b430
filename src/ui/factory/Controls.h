#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextField.h"
#include "platform/controls/TextView.h"

/// Controls in the standard looks. The caller adds them to a view.
namespace ComponentsFactory {

enum class BorderStyle { None, Line, RoundedRect };
enum class KeyboardType { Default, NumberPad };

/// A small bold white title on a stretched picture.
Button* buttonWithType(const QString& title, const Frame& frame, const Picture& image,
                       const Picture& tappedImage, Action action);
/// Centred text.
Label* labelWithFrame(const Frame& frame, const QString& text, TextStyle style, bool hasShadow = false);
/// Black text, in a frame of its own size.
Label* labelWithText(const QString& text, qreal fontSize, qreal x, qreal y);
/// A title for a top bar, which shrinks to fit.
Label* lableWithText(const QString& text, const QColor& titleColor, qreal fontSize = 19);
/// A field with a clear button.
TextField* textFieldWithFrame(const Frame& frame, BorderStyle border, const TextStyle& style,
                              const QColor& backgroundColor, KeyboardType keyboard = KeyboardType::Default);
TextView* textViewWithFrame(const Frame& frame, const TextStyle& style, const QString& text);

} // namespace ComponentsFactory
