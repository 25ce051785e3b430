#pragma once

#include "models/CirclePeopleRecords.h"
#include "platform/core/Callback.h"
#include "platform/view/View.h"

class Button;
class ImageView;
class Label;

/// A community user in a list of people: avatar, name, signature and the follow button. The lists that rank
/// people also show a rank and the user's beans.
class UQTopManCell : public View {
public:
    /// The lists give it one of these heights.
    static constexpr qreal Height = 70;
    static constexpr qreal TallHeight = 80;

    explicit UQTopManCell(const Frame& frame);

    void initCell(const UQTopManModel& person);
    /// A rank before the avatar; 0 for none.
    void setRank(int rank);
    /// The rankings draw the first places in a colour of their own.
    void setRankLook(const QColor& color, const QColor& background);
    /// Lists that only show people leave the follow button out.
    void hideWatchButton();
    /// The expert's mark of the user's grade.
    void showExpertMark(bool shows);
    /// The beans of the ranking; empty hides them.
    void setScore(const QString& score);

    /// Asked once the user has logged in.
    Callback<const UQTopManModel&> didTapWatchButton;
    Callback<const UQTopManModel&> didTaoIcon;

protected:
    void layoutSubviews() override;

private:
    void showWatchButton();
    qreal leaderWidth() const;

    UQTopManModel topManInfo;
    int rank = 0;
    Label* rangeIcon = nullptr;
    ImageView* icon = nullptr;
    ImageView* daRenIcon = nullptr;
    Label* nameLabel = nullptr;
    Label* circleLabel = nullptr;
    Label* doudouInfoLabel = nullptr;
    Button* watchButton = nullptr;
};

/// Follows a user, or unfollows one, under the loading overlay on `page`. `changed` gets the person as the
/// server now has it: the follow flipped and the fans counted anew. A failure changes nothing.
void toggleFollow(View* page, const UQTopManModel& person, Callback<const UQTopManModel&> changed);
