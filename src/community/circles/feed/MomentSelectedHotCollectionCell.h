#pragma once

#include "models/MomentsHotCirModel.h"
#include "models/UQTalkingModel.h"
#include "platform/view/View.h"

class Button;
class PageDots;
class ScrollView;

/// A titled strip of cards that scrolls sideways. A card is made as it comes near the view, and goes once it
/// is far from it, so that a long list costs no more than a short one.
class MomentSelectedHotCollectionCell : public View {
public:
    static constexpr qreal Height = 165;

    /// The index of the tapped card.
    Callback<int> onOpen;

    /// How many cards there are, made or not.
    qsizetype cardCount() const { return count; }
    /// The card of a record while it is made.
    View* cardAt(int index) const { return cards.value(index); }

protected:
    MomentSelectedHotCollectionCell(const Frame& frame, const QString& title, QSizeF cardSize);

    /// Takes the cards away and makes room for as many new ones, then makes those that show.
    void setCards(qsizetype count);
    /// The card of a record, as it comes near the view.
    virtual View* makeCard(int index, const Frame& frame) = 0;

    ScrollView* const myMainScrollview;

private:
    Frame frameOfCard(int index) const;
    void showCardsInView();

    const QSizeF cardSize;
    qsizetype count = 0;
    QHash<int, View*> cards;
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

protected:
    View* makeCard(int index, const Frame& frame) override;

private:
    void addTapped(int index);

    QList<MomentsHotCirModel> myArr;
};

class HotTopicsStrip : public MomentSelectedHotCollectionCell {
public:
    explicit HotTopicsStrip(const Frame& frame);

    void setTopicArr(const QList<UQTalkingModel>& topics);

protected:
    View* makeCard(int index, const Frame& frame) override;

private:
    void followScrolling();

    QList<UQTalkingModel> myArr;
    PageDots* const myPage;
};
