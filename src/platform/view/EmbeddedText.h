#pragma once

#include "platform/core/NotificationCenter.h"

#include <QRect>

/// A view that shows many texts without a subview for each, and learns where they are only when asked.
class EmbeddedText {
public:
    struct Piece {
        QString text;
        QRect rect; ///< in the view's own coordinates
        bool isAccessibleName = false;
    };

    /// Asks every such view to look again. It holds PendingWork until it has.
    static constexpr Notification<> ReadingWanted{"embeddedTextReadingWanted"};

    virtual QList<Piece> textPieces() const = 0;

protected:
    ~EmbeddedText() = default;
};
