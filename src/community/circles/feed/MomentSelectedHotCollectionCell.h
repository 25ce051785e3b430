#pragma once

#include "models/MomentsHotCirModel.h"
#include "models/UQTalkingModel.h"
#include "platform/view/View.h"

class Button;
class PageDots;
class ScrollView;

/// A titled strip of cards that scrolls sideways.
class MomentSelectedHotCollectionCell : public View {
public:
    static constexpr qreal Height = 165;

    /// The index of the tapped card.
    Callback<int> onOpen;

protected:
    MomentSelectedHotCollectionCell(const Frame& frame, const QString& title, QSizeF cardSize);

    /// Takes the cards away and makes room for as many new ones.
    void clearCards(qsizetype count);
    Frame frameOfCard(int index) const;

    ScrollView* const myMainScrollview;

private:
    const QSizeF cardSize;
};

/// The circles that the feed offers to join.
class HotCirclesStrip : public MomentSelectedHotCollectionCell {
public:
    explicit HotCirclesStrip(const Frame& frame);

    void setArr(const QList<MomentsHotCirModel>& circles);
    void setJoined(int index, bool isJoined);

    /// The card shows its check mark already.
    Callback<int> onAdd;
    Action onClose;

private:
    void addTapped(int index);

    QList<Button*> addButtons;
};

class HotTopicsStrip : public MomentSelectedHotCollectionCell {
public:
    explicit HotTopicsStrip(const Frame& frame);

    void setTopicArr(const QList<UQTalkingModel>& topics);

private:
    void followScrolling();

    PageDots* const myPage;
};
