#pragma once

#include "platform/controls/TextBlock.h"
#include "platform/view/OnScreenTimer.h"
#include "platform/view/View.h"

/// One line of text, centred; when it is too wide it runs leftwards without end, its beginning following
/// its end. Set the look before the text.
class CycleScrollTextView : public View {
public:
    explicit CycleScrollTextView(const Frame& frame = {});

    const QString& text() const { return content; }
    /// Starts again from the first position.
    void setText(const QString& text);
    bool isScrolling() const { return scrolls; }
    /// How far the text has moved in this cycle.
    qreal scrollOffset() const;

    QColor textColor = Qt::white;
    qreal textSize = 25;
    /// The gap between the end of the text and its next beginning.
    qreal space = 25;
    /// A cycle takes a second for every so many points by which the text and its gap exceed the view.
    qreal velocity = 30;
    Duration pauseTimeIntervalBeforeScroll = 2s;

    QStringList visibleTexts() const override { return {content}; }

protected:
    void draw(QPainter& painter) override;
    void layoutSubviews() override { setText(content); }

private:
    void beginCycle();
    void step();

    QString content;
    std::unique_ptr<TextBlock> line;
    bool scrolls = false;
    qreal cycleLength = 0;
    Duration cycleTime{};
    Duration elapsed{};
    OnScreenTimer timer{*this};
};

/// The kit's second ticker looks and moves the same.
using ScrollLabelView = CycleScrollTextView;
