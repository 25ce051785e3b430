#include "ui/cards/UQQuestionsAndAnswersMainCell.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

using Question = UQQuestionsAndAnswersMainModel;

constexpr qreal QuestionWidth = Screen::Width - 35;
constexpr qreal AnswerBoxWidth = Screen::Width - 40;
constexpr qreal AnswerPadding = 10;
constexpr qreal AnswerLeft = 20;
constexpr qreal AnswerRadius = 6;
/// A question with a picture begins after the picture's tag.
constexpr qreal PictureIndent = 20;
constexpr qreal LineSpacing = 5;

/// The head: the asker's photo and name, and the points offered at the right.
constexpr qreal HeadHeight = 40;
constexpr qreal HeadLineTop = 10;
constexpr qreal HeadLineHeight = 18;
constexpr qreal PhotoSize = 18;
constexpr qreal NameLeft = 43;
constexpr qreal NameWidth = 200;
constexpr Frame PointsIconFrame{Screen::Width - 44, 13, 11, 11};
constexpr qreal PointsWidth = 28;

/// The strip under the question: its topic, a rule, when it was asked, whether it is solved and its answers.
constexpr qreal StripHeight = 20;
constexpr Frame TopicIconFrame{20, 3.5, 13, 13};
constexpr qreal TopicLeft = 43;
constexpr qreal TopicWidest = 100;
constexpr Frame RuleFrame{0, 4, 1, 12};
constexpr qreal RuleGap = 8;
constexpr qreal TimeGap = 10;
constexpr qreal TimeWidth = 62;
constexpr qreal SolvedLeft = 190;
constexpr qreal SolvedWidth = 34;
constexpr qreal AnswersWidth = 54;
constexpr qreal AnswersRight = 14;

constexpr qreal QuestionTop = 42;
constexpr Frame PictureTagFrame{Screen::SideMargin, 44, 16, 16};
constexpr qreal AnswerGap = 8;
/// Below the answer, or a little up into the empty place where an answer would be.
constexpr qreal StripGapAfterAnswer = 6;
constexpr qreal StripGapWithoutAnswer = -4;
constexpr qreal BottomPadding = 10;
/// The cell's height beyond its question: the head, the strip and the gaps, and what an answer adds.
constexpr qreal HeightBesideQuestion = 80;
constexpr qreal HeightAroundAnswer = 14;
constexpr qreal HeightWithoutAnswer = 5;
const TextStyle answerStyle{
    .size = Theme::BodySize, .color = Theme::SecondaryText, .lines = 3, .lineSpacing = LineSpacing};

TextStyle questionStyle(const Question& question)
{
    return {.size = Theme::HeadingSize,
            .lines = 3,
            .lineSpacing = LineSpacing,
            .firstLineIndent = question.has_img ? PictureIndent : 0.0};
}

qreal questionHeight(const Question& question)
{
    return std::ceil(textSize(question.content, questionStyle(question), QuestionWidth).height());
}

/// 0 without an answer.
qreal answerBoxHeight(const Question& question)
{
    if (question.askContent.isEmpty())
        return 0;
    const QString answer = question.replyNickName + question.askContent;
    return std::ceil(textSize(answer, answerStyle, AnswerBoxWidth - 2 * AnswerPadding).height())
           + 2 * AnswerPadding;
}

} // namespace

UQQuestionsAndAnswersMainCellHeadView::UQQuestionsAndAnswersMainCellHeadView(const Frame& frame) : View(frame)
{
    userIcon = add<ImageView>({Screen::SideMargin, HeadLineTop, PhotoSize, PhotoSize})->round();
    nickLabel = add<Label>({NameLeft, HeadLineTop, NameWidth, HeadLineHeight}, QString(),
                           TextStyle{.size = Theme::MinorSize});
    scoreIcon = add<ImageView>(PointsIconFrame, Picture("wd_icon_jifen"));
    scoreLabel = add<Label>({Screen::Width - PointsWidth, HeadLineTop, PointsWidth, HeadLineHeight},
                            QString(), TextStyle{.size = Theme::TinySize, .color = 0xfd8505});
}

void UQQuestionsAndAnswersMainCellHeadView::updateByData(const Question& question)
{
    userIcon->setImageWithURL(question.user_img_url, "icon_head-portrait");
    nickLabel->setText(question.nick_name);
    updateRewardIntegral(question.reward_score);
}

void UQQuestionsAndAnswersMainCellHeadView::updateRewardIntegral(qint64 points)
{
    scoreIcon->setVisible(points != 0);
    scoreLabel->setText(points != 0 ? QString::number(points) : QString());
}

UQQuestionsAndAnswersMainCellCenterView::UQQuestionsAndAnswersMainCellCenterView(const Frame& frame)
    : View(frame)
{
    const TextStyle small{.size = 9, .color = Theme::HintText};
    add<ImageView>(TopicIconFrame, Picture("wd_icon_lable"));
    tagLabel = add<Label>({TopicLeft, 0, TopicWidest, StripHeight}, QString(),
                          TextStyle{.size = Theme::TinySize, .color = Theme::HintText});
    lineLabel = add<Hairline>(RuleFrame, Theme::Placeholder);
    pubTimeLabel = add<Label>({0, 0, TimeWidth, StripHeight}, QString(), small);
    resolveLabel = add<Label>({SolvedLeft, 0, SolvedWidth, StripHeight}, "已解决",
                              TextStyle{.size = Theme::TinySize, .color = Theme::Blue});
    askCountLabel = add<Label>({Screen::Width - AnswersRight - AnswersWidth, 0, AnswersWidth, StripHeight},
                               QString(), small);
}

QString UQQuestionsAndAnswersMainCellCenterView::getReplyCountStr(qint64 count)
{
    return count > 9999 ? "9999+" : QString::number(count);
}

void UQQuestionsAndAnswersMainCellCenterView::updateByData(const Question& question)
{
    tagLabel->setText(question.topic);
    tagLabel->fitWidth(TopicWidest);
    lineLabel->setLeft(tagLabel->right() + RuleGap);
    pubTimeLabel->setText(question.pubTime);
    pubTimeLabel->setLeft(lineLabel->right() + TimeGap);
    resolveLabel->setVisible(question.hasResolve);
    askCountLabel->setText("回答 " + getReplyCountStr(question.reply_count));
}

UQQuestionsAndAnswersMainCell::UQQuestionsAndAnswersMainCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    backView = add<View>({0, 0, Screen::Width, 0});
    backView->setBackgroundColor(Qt::white);
    headView = backView->add<UQQuestionsAndAnswersMainCellHeadView>({0, 0, Screen::Width, HeadHeight});
    questionContentLabel = backView->add<Label>({Screen::SideMargin, QuestionTop, QuestionWidth, 0});
    hasPictag = backView->add<ImageView>(PictureTagFrame, Picture("qapic"));
    replyContentLabel = backView->add<Label>({AnswerLeft, 0, AnswerBoxWidth, 0}, QString(), answerStyle);
    replyContentLabel->setInsets({AnswerPadding, 0, AnswerPadding, 0});
    replyContentLabel->setBackgroundColor(Theme::GroupedBackground);
    replyContentLabel->setCornerRadius(AnswerRadius);
    centerView = backView->add<UQQuestionsAndAnswersMainCellCenterView>({0, 0, Screen::Width, StripHeight});
}

qreal UQQuestionsAndAnswersMainCell::heightForUQQuestionsAndAnswersMainCell(const Question& question)
{
    const qreal box = answerBoxHeight(question);
    return questionHeight(question) + HeightBesideQuestion
           + (box > 0 ? box + HeightAroundAnswer : HeightWithoutAnswer);
}

void UQQuestionsAndAnswersMainCell::updateByData(const Question& question)
{
    headView->updateByData(question);
    centerView->updateByData(question);
    hasPictag->setVisible(question.has_img);
    questionContentLabel->setTextStyle(questionStyle(question));
    questionContentLabel->setText(question.content);
    questionContentLabel->setHeight(questionHeight(question));

    const bool isAnswered = !question.askContent.isEmpty();
    replyContentLabel->setVisible(isAnswered);
    replyContentLabel->setPieces({{question.replyNickName, {.color = Theme::Blue}}, {question.askContent}});
    replyContentLabel->setTop(questionContentLabel->bottom() + AnswerGap);
    replyContentLabel->setHeight(answerBoxHeight(question));

    centerView->setTop(replyContentLabel->bottom()
                       + (isAnswered ? StripGapAfterAnswer : StripGapWithoutAnswer));
    backView->setHeight(centerView->bottom() + BottomPadding);
}
