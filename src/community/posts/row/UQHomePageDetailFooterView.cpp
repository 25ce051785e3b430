#include "community/posts/row/UQHomePageDetailFooterView.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal Margin = 10;
constexpr qreal CountersTop = 41;
constexpr qreal WidestCircle = 180;
/// The circle's pill and the address stand in the row above the counters.
constexpr qreal PillTop = 9;
constexpr qreal PillHeight = 23;
constexpr qreal PillTextLeft = 8;
constexpr qreal PillTextRight = 10;
constexpr qreal AddressIconSize = 12;
constexpr qreal AddressIconTop = 15;
constexpr qreal AddressGap = 10;
constexpr qreal AddressTextGap = 3;
constexpr int Counters = 3;
constexpr TextStyle CaptionStyle{.size = Theme::CaptionSize, .color = Theme::HintText};

QString counterText(qint64 count)
{
    return QString("* %1").arg(count);
}

} // namespace

UQHomePageDetailFooterView::UQHomePageDetailFooterView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const Action gotoDetail{this, [this] { report(delegate.gotoTieZiDetail); }};
    setOnTap(gotoDetail);

    gotoCircleButton = add<Button>({Margin, PillTop, 0, PillHeight}, QString(),
                                   TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue});
    gotoCircleButton->filled(Theme::PaleBlue, PillHeight / 2)->setPicture("post_circle");
    gotoCircleButton->setInsets({PillTextLeft, 0, PillTextRight, 0});
    gotoCircleButton->setOnTap({this, [this] { report(delegate.gotoCircle); }});
    addressIcon = add<ImageView>({0, AddressIconTop, AddressIconSize, AddressIconSize},
                                 Picture::glyph(0xE61F, AddressIconSize, Theme::HintText));
    addressLabel = add<Label>({0, PillTop, 0, PillHeight}, QString(), CaptionStyle);

    countersLine =
        add<Hairline>({Margin, CountersTop, W - 2 * Margin, Hairline::Thickness}, Theme::LightLine);
    visitButton = addCounter(0, "阅读", "post_reads");
    visitButton->setOnTap(gotoDetail);
    replyButton = addCounter(1, "评论", "post_replies");
    replyButton->setOnTap(gotoDetail);
    yesButton = addCounter(2, "点赞", "icon_praise");
    yesButton->setOnTap({this, &UQHomePageDetailFooterView::up});
}

Button* UQHomePageDetailFooterView::addCounter(int column, const QString& name, const Picture& picture)
{
    auto* counter = add<Button>({column * W / Counters, CountersTop, W / Counters, Height - CountersTop},
                                QString(), CaptionStyle);
    counter->setPicture(picture);
    counter->setAccessibleName(name);
    return counter;
}

void UQHomePageDetailFooterView::initFooter(const UQCircleContentModel& post)
{
    content = post;
    visitButton->setTitle(counterText(post.visitCount));
    replyButton->setTitle(counterText(post.replyCount));
    yesButton->setTitle(counterText(post.yesCount));
    yesButton->setPicture(post.hasYes ? "icon_praise_b" : "icon_praise");

    gotoCircleButton->show();
    gotoCircleButton->setTitle(post.circle);
    gotoCircleButton->setWidth(
        post.circle.isEmpty() ? 0 : std::min(gotoCircleButton->sizeThatFits().width(), WidestCircle));
    addressLabel->setText(post.address);
    addressLabel->setHidden(post.address.isEmpty());
    addressIcon->setHidden(post.address.isEmpty());
    placeAddress();
}

void UQHomePageDetailFooterView::layoutSubviews()
{
    const qreal countersTop = height() - (Height - CountersTop);
    countersLine->setTop(countersTop);
    for (Button* counter : {visitButton, replyButton, yesButton})
        counter->setTop(countersTop);
}

void UQHomePageDetailFooterView::hiddenCircle()
{
    gotoCircleButton->hide();
    placeAddress();
}

void UQHomePageDetailFooterView::placeAddress()
{
    addressIcon->setLeft(gotoCircleButton->isHidden() ? Margin : gotoCircleButton->right() + AddressGap);
    addressLabel->setLeft(addressIcon->right() + AddressTextGap);
    addressLabel->setWidth(W - Margin - addressLabel->left());
}

void UQHomePageDetailFooterView::up()
{
    Analytics::event("healthcircle_allthumbup_clickrate", "健康圈所有点赞点击量");
    PublicConfig::authenticateRun({this, [this] { report(delegate.upTieZi); }});
}
