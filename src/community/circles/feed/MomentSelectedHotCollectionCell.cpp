#include "community/circles/feed/MomentSelectedHotCollectionCell.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/controls/PageDots.h"
#include "platform/scroll/ScrollView.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal FirstCardLeft = Screen::SideMargin;
constexpr qreal CardGap = 8;
constexpr QSizeF TopicSize{286, 86};
constexpr QSizeF CircleSize{90, 110};
constexpr qreal CardsTop = 54;
constexpr qreal CardRadius = 5;
constexpr Frame TitleFrame{(W - 100) / 2, 21, 100, 21};
constexpr Frame CloseFrame{W - 42, 11, 42, 40};

/// A hot circle's name over the lower part of its picture, and the add button in its corner.
constexpr qreal CircleNameInset = 3;
constexpr qreal CircleNameRaise = 72;
constexpr qreal CircleNameHeight = 60;
constexpr qreal AddSize = 27;
constexpr qreal AddInset = 3.5;

/// A hot topic's name over its counts, which stand either side of a bar.
constexpr qreal TopicNameTop = 23;
constexpr qreal TopicNameHeight = 20;
constexpr qreal CountsTop = 47;
constexpr qreal CountsHeight = 16;
constexpr qreal CountsBarWidth = 20;

constexpr Frame DotsFrame{0, 150, W, 10};
/// Cards are made this far beyond either side of the view, so that a fling finds them ready.
constexpr qreal MadeBeyondView = W;

TextStyle onCard(qreal size, Qt::Alignment align = Qt::AlignHCenter)
{
    return {.size = size, .color = Qt::white, .align = align};
}

class PictureCard : public ImageView {
protected:
    PictureCard(const Frame& frame, const QString& address) : ImageView(frame)
    {
        setBackgroundColor(Theme::Background);
        setCornerRadius(CardRadius);
        setImageWithURL(address);
    }
};

class MomentSelectHotView : public PictureCard {
public:
    MomentSelectHotView(const Frame& frame, const MomentsHotCirModel& circle)
        : PictureCard(frame, circle.imgUrl)
    {
        TextStyle nameStyle = onCard(15);
        nameStyle.minimumSize = 12;
        add<Label>({CircleNameInset, frame.height() - CircleNameRaise, frame.width() - 2 * CircleNameInset,
                    CircleNameHeight},
                   circle.circle, nameStyle);
        btnAdd = add<Button>({frame.width() - AddSize, 0, AddSize, AddSize}, Picture("icon_more_moment"),
                             "添加" + circle.circle);
        btnAdd->setPicture("icon_gou_moment", Button::Selected);
        btnAdd->setInsets({AddInset, AddInset, AddInset, AddInset});
        btnAdd->setSelected(circle.isSelected);
    }

    Button* btnAdd;
};

class MomentSelectTopicView : public PictureCard {
public:
    MomentSelectTopicView(const Frame& frame, const UQTalkingModel& topic)
        : PictureCard(frame, topic.backgroundImageUrlStr)
    {
        const qreal half = (frame.width() - CountsBarWidth) / 2;
        add<Label>({0, TopicNameTop, frame.width(), TopicNameHeight}, '#' + topic.talkingName, onCard(17));
        add<Label>({0, CountsTop, half, CountsHeight}, QString("%1人参与").arg(topic.joinCount),
                   onCard(12, Qt::AlignRight));
        add<Label>({half, CountsTop, CountsBarWidth, CountsHeight}, "|", onCard(12));
        add<Label>({half + CountsBarWidth, CountsTop, half, CountsHeight},
                   QString("%1条健康帖").arg(topic.tieziCount), onCard(12, Qt::AlignLeft));
    }
};

} // namespace

MomentSelectedHotCollectionCell::MomentSelectedHotCollectionCell(const Frame& frame, const QString& title,
                                                                 QSizeF cardSize)
    : View(frame), myMainScrollview(add<ScrollView>({0, CardsTop, W, cardSize.height()})), cardSize(cardSize)
{
    setBackgroundColor(Qt::white);
    add<Label>(TitleFrame, title, TextStyle{.size = Theme::LargeSize, .align = Qt::AlignCenter});
    myMainScrollview->showsScrollIndicator = false;
    myMainScrollview->didScroll.connect({this, &MomentSelectedHotCollectionCell::showCardsInView});
}

void MomentSelectedHotCollectionCell::setCards(qsizetype newCount)
{
    myMainScrollview->removeAllSubviews();
    cards.clear();
    count = newCount;
    myMainScrollview->setContentWidth(frameOfCard(int(count)).left());
    showCardsInView();
}

Frame MomentSelectedHotCollectionCell::frameOfCard(int index) const
{
    return {{FirstCardLeft + index * (cardSize.width() + CardGap), 0}, cardSize};
}

void MomentSelectedHotCollectionCell::showCardsInView()
{
    const qreal pitch = cardSize.width() + CardGap;
    const qreal left = myMainScrollview->contentOffset().x() - MadeBeyondView;
    const qreal right = myMainScrollview->contentOffset().x() + myMainScrollview->width() + MadeBeyondView;
    const int first = int(std::clamp<qreal>(std::floor((left - FirstCardLeft) / pitch), 0, qreal(count)));
    const int last = int(std::clamp<qreal>(std::ceil((right - FirstCardLeft) / pitch), 0, qreal(count)));
    for (auto card = cards.begin(); card != cards.end();) {
        if (card.key() >= first && card.key() < last) {
            ++card;
            continue;
        }
        card.value()->removeFromSuperview();
        card = cards.erase(card);
    }
    for (int index = first; index < last; ++index)
        if (!cards.contains(index))
            cards.insert(index, makeCard(index, frameOfCard(index)));
}

HotCirclesStrip::HotCirclesStrip(const Frame& frame)
    : MomentSelectedHotCollectionCell(frame, "热门圈子", CircleSize)
{
    add<Button>(CloseFrame, Picture("icon_x_moment"), "关闭热门圈子")->setOnTap({this, [this] {
                                                                                     onClose();
                                                                                 }});
}

void HotCirclesStrip::setArr(const QList<MomentsHotCirModel>& circles)
{
    myArr = circles;
    setCards(myArr.size());
}

View* HotCirclesStrip::makeCard(int index, const Frame& frame)
{
    auto* card = myMainScrollview->add<MomentSelectHotView>(frame, myArr[index]);
    card->setOnTap({this, [this, index] { onOpen(index); }});
    card->btnAdd->setOnTap({this, [this, index] { addTapped(index); }});
    return card;
}

void HotCirclesStrip::setJoined(int index, bool isJoined)
{
    if (index < 0 || index >= myArr.size())
        return;
    // The mark lives in the record, so that a card made again shows it.
    myArr[index].isSelected = isJoined;
    if (auto* card = static_cast<MomentSelectHotView*>(cardAt(index)))
        card->btnAdd->setSelected(isJoined);
}

void HotCirclesStrip::addTapped(int index)
{
    if (myArr[index].isSelected)
        return;
    setJoined(index, true);
    onAdd(index);
}

HotTopicsStrip::HotTopicsStrip(const Frame& frame)
    : MomentSelectedHotCollectionCell(frame, "热门话题", TopicSize), myPage(add<PageDots>(DotsFrame))
{
    myPage->setColors(Theme::LightLine, Theme::Blue);
    myPage->setDotSize(5, 6);
    myMainScrollview->didScroll.connect({this, &HotTopicsStrip::followScrolling});
}

void HotTopicsStrip::setTopicArr(const QList<UQTalkingModel>& topics)
{
    myArr = topics;
    setCards(myArr.size());
    myPage->setCount(int(myArr.size()));
    followScrolling();
}

View* HotTopicsStrip::makeCard(int index, const Frame& frame)
{
    auto* card = myMainScrollview->add<MomentSelectTopicView>(frame, myArr[index]);
    card->setOnTap({this, [this, index] { onOpen(index); }});
    return card;
}

void HotTopicsStrip::followScrolling()
{
    const qreal passed = myMainScrollview->contentOffset().x() + TopicSize.width() - W / 2 - FirstCardLeft;
    myPage->setCurrentPage(int(passed / (TopicSize.width() + CardGap)));
}
