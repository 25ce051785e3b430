#pragma once

#include "community/posts/row/PostDelegate.h"
#include "platform/controls/Alert.h"
#include "platform/view/View.h"

class Button;
class Hairline;
class ImageView;
class Label;
class RoleBadge;

/// The upper half of a post: its author, its title, its text and the operations sheet.
class UQCircleInfoHeaderView : public View {
public:
    /// The lists of the user's own page have operations of their own.
    enum class OwnList { None, Posts, Favourites };

    /// The grey band that parts a post from the one above.
    static constexpr qreal PaddingTop = 8;
    /// How much of the text a list shows.
    static constexpr int ListLines = 4;
    /// Below the text.
    static constexpr qreal BelowText = 9;

    /// With the band. `lines` 0 measures the whole text.
    static qreal heightFor(const UQCircleContentModel& post, int lines = ListLines);
    /// Where the text begins, below the band and the title.
    static qreal textTop(const UQCircleContentModel& post);

    explicit UQCircleInfoHeaderView(const Frame& frame);

    /// Set the members below first. The text takes as many lines as the view's height allows.
    void initHeader(const UQCircleContentModel& post);
    /// A lighter form, whose text begins with the circle's name.
    void initHeaderAndShowCircle(const UQCircleContentModel& post);
    void hiddenTime();
    /// Colours every occurrence of a searched word in the text; call after initHeader().
    void emphasizeWord(const QString& word, const QColor& color);
    void setPaddingTop(qreal padding);

    PostDelegate delegate;
    OwnList ownList = OwnList::None;
    /// The user administers the circle that is shown.
    bool isAdmin = false;
    bool isShowManagerOperate = false;
    /// A circle message that the header stands for; it gets a reply button.
    std::optional<UQHealthCircleMsgModel> msg;

    Hairline* topLine = nullptr;
    Button* repeatButton = nullptr;

    bool wantsTap() const override { return true; }
    void tapped(QPointF point) override;

protected:
    void layoutSubviews() override;

private:
    void layoutAuthor();
    void layoutButtons();
    void showAuthor();
    void showBadges();
    void showButtons();
    void showText();
    void placeText();

    bool isShowCircle() const { return !circleContent.topicId.isEmpty(); }
    bool isOwnPost() const;
    /// The topic's name between its two hash signs.
    qsizetype markerLength() const { return circleContent.topic.size() + 2; }
    Frame markerFrame() const;

    void operateTieZi();
    QList<AlertAction> operations() const;

    UQCircleContentModel circleContent;
    View* body = nullptr;
    ImageView* icon = nullptr;
    ImageView* daRenIcon = nullptr;
    Label* nickNameLabel = nullptr;
    RoleBadge* quanZhuIcon = nullptr;
    Label* timeLabel = nullptr;
    Label* titleLabel = nullptr;
    Label* labelContent = nullptr;
    Button* operateButton = nullptr;
};
