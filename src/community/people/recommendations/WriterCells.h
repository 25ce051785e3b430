#pragma once

#include "models/CirclePeopleRecords.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// A recommended post: its time above a card with the author and the first two lines of its words.
class UQWriterCell : public View {
public:
    static constexpr qreal Height = 150;

    explicit UQWriterCell(const Frame& frame);

    void initCell(const UQRecommendInfoModel& recommendation);

private:
    Label* const timeLabel;
    View* const containerView;
    ImageView* const icon;
    Label* const titleLabel;
    Label* const content;
};

/// A recommended topic: its time above a card with its name, its picture, two lines of its words and an
/// arrow.
class UQWriterContentCell : public View {
public:
    /// What the words take, at most two lines.
    static qreal contentHeightFor(const QString& content);
    static qreal heightFor(qreal contentHeight);

    explicit UQWriterContentCell(const Frame& frame);

    void initCell(const UQRecommendInfoModel& recommendation, qreal contentHeight);

private:
    Label* const timeLabel;
    View* const containerView;
    Label* const titleLabel;
    ImageView* const icon;
    Label* const contentLabel;
    ImageView* const arrowLabel;
};
