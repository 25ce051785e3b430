#include "community/posts/write/PostFormCells.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextView.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal Side = 15;
constexpr qreal OneLinePadding = 14, TwoLinePadding = 5;
constexpr qreal TextInsetTop = 9;
constexpr qreal HintGap = 6;
constexpr Duration CursorCheckDelay = 10ms;
constexpr qreal GlyphSide = 13, PlaceGlyphSide = 14, RemoveSide = 25;
constexpr qreal AddressWidth = 150;

const TextStyle FieldStyle{.size = Theme::BodySize};

} // namespace

UQPostTopicTitleCell::UQPostTopicTitleCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    textView = add<TextView>({Side, OneLinePadding, W - 2 * Side, Height - 2 * OneLinePadding},
                             "请输入标题（选填）", FieldStyle);
    textView->setInsets({});
    textView->setMaxLength(LongestTitle);
    textView->onChange = {this, &UQPostTopicTitleCell::changed};
    add<Hairline>({0, Height - Hairline::Thickness, W, Hairline::Thickness})
        ->setBackgroundColor(Theme::LightLine);
}

void UQPostTopicTitleCell::changed(const QString& text)
{
    Label measure({}, text, FieldStyle);
    measure.setLines(0);
    // More than one line, measured against one line of the same type.
    const qreal oneLine = Label({}, "标", FieldStyle).sizeThatFits().height();
    const bool wraps = measure.sizeThatFits(W - 2 * Side).height() > oneLine;
    const qreal padding = wraps ? TwoLinePadding : OneLinePadding;
    textView->setFrame({Side, padding, W - 2 * Side, Height - 2 * padding});
    didChangeTitle(text);
}

UQPostTopicContentCell::UQPostTopicContentCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    textView = add<TextView>(bounds(), "分享你的经验和感受，至少5个字", FieldStyle);
    textView->setInsets({Side, TextInsetTop, Side, 0});
    textView->setMaxLength(LongestContent);
    textView->onChange = {this, &UQPostTopicContentCell::changed};
    textView->onSelectionChange = {
        this, [this] {
            if (isPostTalking)
                cursorCheck.start(CursorCheckDelay, {this, &UQPostTopicContentCell::keepCursorBehindPrefix});
        }};
    // While the text is only the prefix, nothing may cut into it or come before it.
    textView->setFilter([this](const QString& proposed) {
        return !isPostTalking || current != talkingPrefix || proposed.startsWith(talkingPrefix);
    });
    anyLabel = add<TextView>(bounds(), "说说你的看法吧~", FieldStyle);
    anyLabel->setEditable(false);
    anyLabel->setInteractive(false);
    anyLabel->hide();
}

void UQPostTopicContentCell::setTalking(const QString& talkingName, const QString& text)
{
    isPostTalking = true;
    talkingPrefix = QString("#%1#").arg(talkingName);
    current = text.isEmpty() ? talkingPrefix : text;
    textView->setPlaceholder({});
    textView->setText(current);
    Label measure({}, talkingPrefix, FieldStyle);
    const qreal after = Side + measure.sizeThatFits().width() + HintGap;
    anyLabel->setInsets({after, TextInsetTop, Side, 0});
    anyLabel->setVisible(current == talkingPrefix);
}

void UQPostTopicContentCell::changed(const QString& text)
{
    current = text;
    if (isPostTalking)
        anyLabel->setVisible(text == talkingPrefix);
    didChangeContent(text);
}

void UQPostTopicContentCell::keepCursorBehindPrefix()
{
    if (isPostTalking && textView->selectionStart() < talkingPrefix.size())
        textView->setCursorPosition(talkingPrefix.size());
}

UQPostTopicCircleCell::UQPostTopicCircleCell(const Frame& frame) : View(frame)
{
    const qreal middle = Height / 2;
    auto* choosing = add<View>({0, 0, W / 2, Height});
    choosing->setAccessibleName("选择圈子");
    choosing->setOnTap({this, [this] { didTapCircle(); }});
    choosing->add<ImageView>({Side, middle - GlyphSide / 2, GlyphSide, GlyphSide}, Picture("post_circle"));
    circleLabel =
        choosing->add<Label>({Side + GlyphSide + 5, 0, W / 2 - Side - GlyphSide - 5, Height}, "请选择圈子",
                             TextStyle{.size = Theme::FootnoteSize, .color = Theme::Blue});

    deleteIcon =
        add<Button>({W - RemoveSide - 5, 0, RemoveSide, Height}, Picture("post_remove_place"), "删除位置");
    static_cast<Button*>(deleteIcon)->setOnTap({this, [this] {
                                                    hiddenAddressInfo();
                                                    deleteAddress();
                                                }});
    address =
        add<Label>({deleteIcon->left() - AddressWidth, 0, AddressWidth, Height}, "",
                   TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignRight});
    addressIcon = add<ImageView>(
        {address->left() - PlaceGlyphSide - 3, middle - PlaceGlyphSide / 2, PlaceGlyphSide, PlaceGlyphSide},
        Picture("post_place"));
    hiddenAddressInfo();
}

void UQPostTopicCircleCell::setCircle(const QString& name)
{
    circleLabel->setText(name.isEmpty() ? "请选择圈子" : name);
}

void UQPostTopicCircleCell::setAddress(const QString& text)
{
    address->setText(text);
    address->fitWidth(AddressWidth);
    address->setHeight(Height);
    address->setRight(deleteIcon->left());
    addressIcon->setRight(address->left() - 3);
}

void UQPostTopicCircleCell::showAddressInfo()
{
    addressIcon->show();
    address->show();
    deleteIcon->show();
}

void UQPostTopicCircleCell::hiddenAddressInfo()
{
    addressIcon->hide();
    address->hide();
    deleteIcon->hide();
}
