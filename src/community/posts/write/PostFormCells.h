#pragma once

#include "platform/core/Clock.h"
#include "platform/view/View.h"

class ImageView;
class Label;
class TextView;

/// The title of a new post: one line, or two with less room around them.
class UQPostTopicTitleCell : public View {
public:
    static constexpr qreal Height = 45;
    /// What the server's form takes, in UTF-16 units: thirty characters of any kind, with room to spare.
    static constexpr qsizetype LongestTitle = 200;

    explicit UQPostTopicTitleCell(const Frame& frame);

    TextView* textView = nullptr;
    Callback<const QString&> didChangeTitle;

private:
    void changed(const QString& text);
};

/// The text of a new post. In topic mode it begins with the topic's name between two "#", which cannot be
/// taken away while nothing else is written.
class UQPostTopicContentCell : public View {
public:
    static constexpr qreal Height = 206;
    static constexpr qreal TopicHeight = 252;
    /// What the server's form takes, in UTF-16 units.
    static constexpr qsizetype LongestContent = 5000;

    explicit UQPostTopicContentCell(const Frame& frame);

    /// Topic mode, with the topic's name; the text starts as the prefix unless one is given.
    void setTalking(const QString& talkingName, const QString& text = {});
    QString prefix() const { return talkingPrefix; }

    TextView* textView = nullptr;
    /// The hint after the topic's name: an input of its own that is never edited, so that it stands on the
    /// field's first line as the field's own placeholder would.
    TextView* anyLabel = nullptr;
    Callback<const QString&> didChangeContent;

private:
    void changed(const QString& text);
    void keepCursorBehindPrefix();

    /// The cursor is put back a moment after the move, once the editor has done with it.
    Timer cursorCheck;
    bool isPostTalking = false;
    QString talkingPrefix;
    QString current;
};

/// The circle that a new post goes to, and the place attached to it, which can be removed.
class UQPostTopicCircleCell : public View {
public:
    static constexpr qreal Height = 25;

    explicit UQPostTopicCircleCell(const Frame& frame);

    void setCircle(const QString& name);
    void setAddress(const QString& address);
    void showAddressInfo();
    void hiddenAddressInfo();

    Action deleteAddress;
    Action didTapCircle;

private:
    Label* circleLabel = nullptr;
    ImageView* addressIcon = nullptr;
    Label* address = nullptr;
    View* deleteIcon = nullptr;
};
