#pragma once

#include "platform/core/Runtime.h"
#include "platform/view/View.h"

/// What a simulated device shows in place of the system and of other applications. All of it is
/// labelled, so that it is never taken for the real thing.
namespace Simulator {

inline constexpr QRgb Accent = 0xE8890C;
inline constexpr qreal ContentWidth = Screen::Width - 40;

struct Choice {
    QString title;
    Action chosen;
};

/// A sheet of choices, of which Escape takes the last. It takes over `content`, which is ContentWidth wide.
View* ask(const QString& title, const QString& detail, const QList<Choice>& choices, View* content = nullptr);

/// A banner that replaces the one before. It goes by itself, unless it has something to do on a tap
/// and the application is in the background.
void notice(const QString& title, const QString& text, const Action& tapped = {});

/// Paints the mark of a simulated thing: four characters on the accent colour, 64 by 20 points.
void paintTag(QPainter& painter, QPointF origin, const QString& text);

} // namespace Simulator
