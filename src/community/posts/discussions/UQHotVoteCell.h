#pragma once

#include "models/DiscussionRecords.h"
#include "platform/view/View.h"

class Hairline;
class ImageView;
class Label;
class UQHotTopicDateView;
class UQHotTopicHeadView;
class UQTopicPhotoView;

/// A vote: the discussion's author, title, text and pictures, then one outlined option a line. Once the
/// user has voted, every option shows its share of the votes, and the chosen one a check mark.
class UQHotVoteCell : public View {
public:
    /// A cell that only shows the vote.
    static constexpr int DisplayOnly = 1;
    static constexpr qreal OptionHeight = 48;
    static constexpr qreal OptionPitch = 63;

    static qreal cellHeight(const UQTopicModel& topic);
    /// With the whole text.
    static qreal cellAllHeight(const UQTopicModel& topic);
    /// Of the votes of the whole vote, in per cent; 0 while there are none.
    static double computePercentage(const UQTopicOptionModel& option);

    UQHotVoteCell(const Frame& frame, int type);

    void setTopic(const UQTopicModel& topic);
    /// Hides or shows every option's bar, and the check mark and share of one.
    void percentWithStateIsHide(bool hide, int row);

    /// An option was tapped, by its index, with the topic shown.
    Callback<int, const UQTopicModel&> voteButton;

    UQHotTopicHeadView* const headView;
    Label* const titleLabel;
    Label* const contentLabel;
    UQTopicPhotoView* const photoView;
    UQHotTopicDateView* const dateView;
    View* const voteView;
    Hairline* const line;

    /// The parts of one option.
    struct Option {
        View* button = nullptr;
        View* bar = nullptr;
        ImageView* check = nullptr;
        Label* percentage = nullptr;
    };
    const QList<Option>& options() const { return optionViews; }

private:
    void voteOptions(const QList<UQTopicOptionModel>& options);
    void butProcss(int index);

    const int mark;
    UQTopicModel topic;
    QList<UQTopicOptionModel> tempArray;
    QList<Option> optionViews;
};
