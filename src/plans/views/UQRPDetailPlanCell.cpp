#include "plans/views/UQRPDetailPlanCell.h"

#include "plans/views/PlanLook.h"

namespace {

constexpr qreal ArticleHeight = 94;
constexpr qreal PlainHeight = 75;
constexpr qreal TextLeft = 70;
constexpr QSizeF ButtonSize{60, 30};
constexpr qreal ButtonRight = 15;
constexpr qreal Inset = 15;
constexpr qreal IconSide = 45;
constexpr QSizeF BadgeSize{40, 45};
constexpr qreal BadgeTitleTop = 8;
constexpr qreal BadgeTitleHeight = 12;
constexpr qreal BadgeDayTop = 22;
constexpr qreal BadgeDayHeight = 17;
constexpr qreal TextTop = 12;
constexpr qreal TextHeight = 40;
constexpr qreal TextGap = 10;
constexpr qreal ButtonTop = 22;
constexpr qreal TipTop = 58;
constexpr QSizeF TipSize{120, 24};

} // namespace

UQRPDetailPlanCell::UQRPDetailPlanCell(const Frame& frame)
    : View(frame),
      iconImageView(add<ImageView>({Inset, Inset, IconSide, IconSide})),
      unfinishImageView(
          add<ImageView>({Inset, 0, BadgeSize.width(), BadgeSize.height()}, Picture("rp_day_badge"))),
      badgeTitle(unfinishImageView->add<Label>(
          {0, BadgeTitleTop, BadgeSize.width(), BadgeTitleHeight}, "入院第",
          TextStyle{.size = Theme::TinySize, .color = Qt::white, .align = Qt::AlignCenter})),
      timeLabel(unfinishImageView->add<Label>(
          {0, BadgeDayTop, BadgeSize.width(), BadgeDayHeight}, "",
          TextStyle{.size = Theme::TinySize, .color = Qt::white, .align = Qt::AlignCenter})),
      contentLabel(add<Label>({}, "", TextStyle{.size = Theme::BodySize, .lines = 2})),
      completionButton(
          add<Button>({}, "去完成", TextStyle{.size = Theme::FootnoteSize, .color = PlanLook::FinishOrange})),
      tipButton(add<Button>({}, "查看注意事项", TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue}))
{
    setBackgroundColor(Qt::white);
    iconImageView->round();
    unfinishImageView->hide();
    completionButton->setTitleColor(Theme::HintText, Button::Disabled);
    completionButton->setOnTap({this, [this] { onComplete(); }});
    tipButton->setPicture("rp_tips_arrow");
    tipButton->setPicturePlace(Button::PicturePlace::Right, 2);
    tipButton->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tipButton->setOnTap({this, [this] { onTips(); }});
}

qreal UQRPDetailPlanCell::cellHeightWithValue(const UQRecoveredPlanItemModel& item)
{
    return item.hasArticle ? ArticleHeight : PlainHeight;
}

void UQRPDetailPlanCell::fillCellWithValue(const UQRecoveredPlanItemModel& item, bool isHistory,
                                           bool isShowDay, bool completeEnable)
{
    contentLabel->setText(item.content);
    tipButton->setVisible(item.hasArticle);

    // Every state sets the whole look, for a reused row keeps the last one.
    if (item.isFinish) {
        completionButton->setEnabled(false);
        completionButton->setBackgroundPicture({});
        completionButton->setPicture("icon_rp_gou");
        completionButton->setTitle(" ");
        completionButton->setAccessibleName("已完成");
    } else {
        completionButton->setEnabled(completeEnable);
        completionButton->setBackgroundPicture(completeEnable ? "rp_finish_back" : "rp_finish_back_grey");
        completionButton->setPicture({});
        completionButton->setTitle("去完成");
        completionButton->setAccessibleName({});
    }

    iconImageView->setVisible(!isHistory);
    unfinishImageView->setVisible(isHistory && isShowDay);
    if (isHistory) {
        const QString number = QString::number(item.dayorder);
        timeLabel->setPieces({{number, {.size = Theme::LeadSize, .bold = true}}, {"天"}});
    } else {
        iconImageView->setImageWithURL(item.iconURL, Picture("rp_icon_placeholder"));
    }
    layoutSubviews();
}

void UQRPDetailPlanCell::layoutSubviews()
{
    const qreal width = bounds().width();
    const qreal textWidth = width - TextLeft - ButtonSize.width() - ButtonRight - TextGap;
    contentLabel->setFrame({TextLeft, TextTop, textWidth, TextHeight});
    completionButton->setFrame(
        {width - ButtonRight - ButtonSize.width(), ButtonTop, ButtonSize.width(), ButtonSize.height()});
    tipButton->setFrame({TextLeft, TipTop, TipSize.width(), TipSize.height()});
}
