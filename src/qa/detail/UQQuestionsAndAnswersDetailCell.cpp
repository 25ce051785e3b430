#include "qa/detail/UQQuestionsAndAnswersDetailCell.h"

#include "Common/session/ZVUser_Info.h"
#include "platform/controls/Hairline.h"
#include "qa/detail/AnswerText.h"
#include "ui/Theme.h"
#include "ui/alerts/UQAlertController.h"

namespace {

using Answer = UQQAReplyModel;

constexpr Frame PhotoFrame{12, 15, 39, 39};
constexpr qreal TextLeft = 64;
constexpr qreal NameTop = 20;
constexpr qreal NameHeight = 14;
constexpr qreal TimeTop = 36;
constexpr qreal TimeHeight = 12;
constexpr qreal ContentLeft = 62;
constexpr qreal ContentTop = 60;
constexpr qreal ContentWidth = Screen::Width - 74;
constexpr qreal LineSpacing = 5;
/// The row beyond its text: the head above it and the room under it.
constexpr qreal HeightBesideText = 75;
constexpr qreal BottomGap = 15;

/// The right of the head, from the edge inwards: the useful count, its icon, then the adopt button.
constexpr qreal RightMargin = 10;
constexpr qreal CountTop = 20;
constexpr qreal CountHeight = 18;
constexpr qreal CountWidest = 120;
constexpr qreal IconSize = 15;
constexpr qreal IconGap = 6;
constexpr qreal UsefulTapHeight = 35;
constexpr QSizeF AdoptSize{45, 18};
constexpr qreal AdoptTop = 18;
constexpr qreal AdoptGap = 20;

const TextStyle contentStyle{
    .size = Theme::BodySize, .color = Theme::Text, .lines = 0, .lineSpacing = LineSpacing};
const TextStyle countStyle{
    .size = Theme::CaptionSize, .color = Theme::Placeholder, .align = Qt::AlignRight | Qt::AlignVCenter};

qreal textHeight(const Answer& answer)
{
    return std::ceil(
        textSize(answerText(answer.re_nick_name, answer.comment), contentStyle, ContentWidth).height());
}

} // namespace

UQQuestionsAndAnswersDetailCell::UQQuestionsAndAnswersDetailCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    imv = add<ImageView>(PhotoFrame)->round();
    nickLabel = add<Label>({TextLeft, NameTop, Screen::Width - 194, NameHeight}, QString(),
                           TextStyle{.size = Theme::CaptionSize, .color = Theme::Text});
    timeLabel = add<Label>({TextLeft, TimeTop, 140, TimeHeight}, QString(),
                           TextStyle{.size = Theme::TinySize, .color = Theme::HintText});

    dcBtn = add<Button>({{0, AdoptTop}, AdoptSize}, QString(),
                        TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue});
    dcBtn->setCornerRadius(4);
    dcBtn->setOnTap({this, &UQQuestionsAndAnswersDetailCell::rewardClickSure});

    likeCountLabel = add<Label>({0, CountTop, 0, CountHeight}, QString(), countStyle);
    likeBtn = add<Button>({0, (CountTop + CountHeight / 2) - UsefulTapHeight / 2, 0, UsefulTapHeight},
                          Picture("answer_useful"), "有用");
    likeBtn->setPicture(Picture("answer_useful_b"), Button::Selected);
    likeBtn->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    likeBtn->setOnTap({this, [this] {
                           if (!likeBtn->isSelected())
                               likeClick(answerId);
                       }});

    contentLabel = add<Label>({ContentLeft, ContentTop, ContentWidth, 0}, QString(), contentStyle);
    lineView = add<Hairline>({TextLeft, 0, Screen::Width - TextLeft, Hairline::Thickness}, Theme::LightLine);
}

qreal UQQuestionsAndAnswersDetailCell::heightForUQQuestionsAndAnswersMainCell(const Answer& answer)
{
    return textHeight(answer) + HeightBesideText;
}

void UQQuestionsAndAnswersDetailCell::updateByData(const Answer& answer, qint64 reward_score,
                                                   bool reward_status)
{
    answerId = answer.Id;
    nickLabel->setText(answer.nick_name);
    timeLabel->setText(answer.gmt_createtime);
    imv->setImageWithURL(answer.user_img_url, "icon_head-portrait");

    // The count sits at the right edge; the icon, its tap area and the adopt button follow it leftwards.
    likeCountLabel->setText(QString("有用 (%1)").arg(answer.yes_count));
    likeCountLabel->fitWidth(CountWidest);
    likeCountLabel->setLeft(Screen::Width - RightMargin - likeCountLabel->frame().width());
    const qreal iconLeft = likeCountLabel->left() - IconGap - IconSize;
    likeBtn->setFrame({iconLeft, likeBtn->top(), likeCountLabel->right() - iconLeft, UsefulTapHeight});
    likeBtn->setSelected(answer.has_yes);
    dcBtn->setLeft(iconLeft - AdoptGap - AdoptSize.width());
    updateDcBtn(answer, reward_score, reward_status);

    contentLabel->setPieces(answerPieces(answer.re_nick_name, answer.comment));
    contentLabel->setHeight(textHeight(answer));
    lineView->setTop(contentLabel->bottom() + BottomGap - Hairline::Thickness);
}

void UQQuestionsAndAnswersDetailCell::updateDcBtn(const Answer& answer, qint64 reward_score,
                                                  bool reward_status)
{
    type = reward_score != 0 ? Kind::Reward : Kind::Adopt;
    if (ZVUser_Info::isMySelf(answer.user_id) || !reward_status || answer.re_status != 0) {
        dcBtn->setVisible(answer.re_status != 0);
        dcBtn->setPicture(Picture());
        dcBtn->setTitle(reward_score != 0 ? "已打赏" : "已采纳");
        dcBtn->setAccessibleName(dcBtn->title());
        dcBtn->setInteractive(false);
        return;
    }
    dcBtn->show();
    dcBtn->setTitle(QString());
    dcBtn->setPicture(Picture(type == Kind::Reward ? "icon_exceptional" : "icon_adopt"));
    dcBtn->setAccessibleName(type == Kind::Reward ? "打赏" : "采纳");
    dcBtn->setInteractive(true);
}

void UQQuestionsAndAnswersDetailCell::rewardClickSure()
{
    const QString message = type == Kind::Reward ? "解决问题了吗?确认打赏咯?" : "解决问题了吗?确认采纳咯?";
    UQAlertController::showAlert(QString(), message, "取消", {"确定"},
                                 {this, [this, id = answerId](int index, const QString&) {
                                      if (index == 1)
                                          rewardClick(id);
                                  }});
}
