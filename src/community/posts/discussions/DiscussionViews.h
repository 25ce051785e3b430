#pragma once

#include "platform/view/View.h"

#include <QJsonArray>

class ImageView;
class Label;

/// A discussion's author line: avatar, name and time.
class UQHotTopicHeadView : public View {
public:
    explicit UQHotTopicHeadView(const Frame& frame);

    ImageView* const imageView;
    Label* const titleLabel;
    Label* const numberLabel;
};

/// A discussion's counters: a line on the left, the views and the comments on the right.
class UQHotTopicDateView : public View {
public:
    static constexpr qreal Height = 20;

    explicit UQHotTopicDateView(const Frame& frame);

    Label* const dateLabel;
    Label* const eyeLabel;
    Label* const commentLabel;
};

/// Up to three thumbnails of a discussion's pictures; each opens them all in the photo browser.
class UQTopicPhotoView : public View {
public:
    /// The thumbnails' height on this screen.
    static qreal thumbnailHeight();

    explicit UQTopicPhotoView(const Frame& frame);

    /// Entries may be null, which shows as no picture.
    void reloadView(const QJsonArray& addresses);
    int thumbnailCount() const { return int(thumbnails.size()); }

private:
    void click(int index);

    QJsonArray photoItemArray;
    QList<ImageView*> thumbnails;
};
