#include "points/level/UQMedalVC.h"

#include "Common/text/Measuring.h"
#include "api/HealthCentreCalls.h"
#include "platform/clients/Analytics.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal IconSize = 110;
constexpr qreal IconTop = 30;
constexpr qreal StatusHeight = 24;
constexpr qreal BoxInset = 15;
constexpr qreal BoxGap = 12;
constexpr qreal TextFont = Theme::FootnoteSize;
constexpr qreal TextWidth = Screen::Width - 45;
constexpr qreal BoxExtra = 58;
constexpr qreal CaptionTop = 12;
constexpr qreal CaptionHeight = 20;
constexpr qreal TextTop = 40;

qreal measured(const QString& text)
{
    return PublicConfig::autoLabelSize(text, {TextWidth, 1000}, TextFont).height();
}

} // namespace

void UQMedalVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("成就勋章详情");
    content = add<View>(Screen::BelowNavBar);
    content->setBackgroundColor(Theme::GroupedBackground);
    content->hide();
    icon = content->add<ImageView>({(Screen::Width - IconSize) / 2, IconTop, IconSize, IconSize});
    statusLabel = content->add<Label>(
        {0, icon->bottom() + 10, Screen::Width, StatusHeight}, QString(),
        TextStyle{.size = Theme::LeadSize, .color = Theme::Orange, .align = Qt::AlignCenter});
    rewardView = addBox(statusLabel->bottom() + BoxGap, "勋章名称", &nameLabel);
    desView = addBox(rewardView->bottom() + BoxGap, "获得条件", &desLabel);
    requestForInfo();
}

View* UQMedalVC::addBox(qreal top, const QString& caption, Label** text)
{
    auto* box = content->add<View>({BoxInset, top, Screen::Width - 2 * BoxInset, BoxExtra});
    box->setBackgroundColor(Qt::white);
    box->setCornerRadius(4);
    box->add<Label>({BoxInset, CaptionTop, box->frame().width() - 2 * BoxInset, CaptionHeight}, caption,
                    TextStyle{.size = Theme::BodySize, .color = Theme::HintText});
    *text = box->add<Label>({BoxInset, TextTop - 6, TextWidth, 0}, QString(),
                            TextStyle{.size = TextFont, .align = Qt::AlignTop, .lines = 0});
    return box;
}

void UQMedalVC::requestForInfo()
{
    showLoadingView("努力加载中...");
    UQHTTPRequest::getMedalDetail(medalId,
                                  {this,
                                   [this](const UQMedalDetail& medal) {
                                       initView(medal);
                                       removeLoadingView();
                                   }},
                                  // A refused login has ended in the engine; the page stays blank.
                                  {this, [this](const RequestError&) { removeLoadingView(); }});
}

void UQMedalVC::initView(const UQMedalDetail& medal)
{
    desLabel->setText(medal.des);
    nameLabel->setText(medal.name);
    const qreal nameHeight = measured(medal.name);
    nameLabel->setHeight(nameHeight);
    rewardView->setHeight(nameHeight + BoxExtra);
    const qreal desHeight = measured(medal.des);
    desLabel->setHeight(desHeight);
    desView->setFrame(
        {desView->left(), rewardView->bottom() + BoxGap, desView->frame().width(), desHeight + BoxExtra});

    statusLabel->setText(medal.isFinished ? "已拥有" : "未获得");
    statusLabel->setTextColor(medal.isFinished ? Theme::Orange : Theme::HintText);
    icon->setAlpha(medal.isFinished ? 1 : UnearnedMedalAlpha);
    if (medal.isFinished)
        Analytics::event("PrivilegeCenter_MyMedal_click", "已获得勋章点击");
    else
        Analytics::event("PrivilegeCenter_Medal_click", "未获得勋章点击");
    icon->setImageWithURL(medal.imgUrl, ComponentsFactory::drawOriginalWhiteImage(icon->size()));
    content->show();
}
