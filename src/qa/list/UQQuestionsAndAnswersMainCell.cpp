#include "qa/list/UQQuestionsAndAnswersMainCell.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

using Question = UQQuestionsAndAnswersMainModel;

constexpr qreal QuestionWidth = Screen::Width - 35;
constexpr qreal AnswerBoxWidth = Screen::Width - 40;
constexpr qreal AnswerPadding = 10;
const TextStyle answerStyle{
    .size = Theme::BodySize, .color = Theme::SecondaryText, .lines = 3, .lineSpacing = 5};

TextStyle questionStyle(const Question& question)
{
    return {.size = Theme::HeadingSize,
            .lines = 3,
            .lineSpacing = 5,
            .firstLineIndent = question.has_img ? 20.0 : 0.0};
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
    userIcon = add<ImageView>({15, 10, 18, 18})->round();
    nickLabel = add<Label>({43, 10, 200, 18}, QString(), TextStyle{.size = Theme::MinorSize});
    scoreIcon = add<ImageView>({Screen::Width - 44, 13, 11, 11}, Picture("wd_icon_jifen"));
    scoreLabel = add<Label>({Screen::Width - 28, 10, 28, 18}, QString(),
                            TextStyle{.size = Theme::TinySize, .color = 0xfd8505});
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
    add<ImageView>({20, 3.5, 13, 13}, Picture("wd_icon_lable"));
    tagLabel =
        add<Label>({43, 0, 100, 20}, QString(), TextStyle{.size = Theme::TinySize, .color = Theme::HintText});
    lineLabel = add<Hairline>({0, 4, 1, 12}, Theme::Placeholder);
    pubTimeLabel = add<Label>({0, 0, 62, 20}, QString(), small);
    resolveLabel =
        add<Label>({190, 0, 34, 20}, "已解决", TextStyle{.size = Theme::TinySize, .color = Theme::Blue});
    askCountLabel = add<Label>({Screen::Width - 68, 0, 54, 20}, QString(), small);
}

QString UQQuestionsAndAnswersMainCellCenterView::getReplyCountStr(qint64 count)
{
    return count > 9999 ? "9999+" : QString::number(count);
}

void UQQuestionsAndAnswersMainCellCenterView::updateByData(const Question& question)
{
    tagLabel->setText(question.topic);
    tagLabel->fitWidth(100);
    lineLabel->setLeft(tagLabel->right() + 8);
    pubTimeLabel->setText(question.pubTime);
    pubTimeLabel->setLeft(lineLabel->right() + 10);
    resolveLabel->setVisible(question.hasResolve);
    askCountLabel->setText("回答 " + getReplyCountStr(question.reply_count));
}

UQQuestionsAndAnswersMainCell::UQQuestionsAndAnswersMainCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    backView = add<View>({0, 0, Screen::Width, 0});
    backView->setBackgroundColor(Qt::white);
    headView = backView->add<UQQuestionsAndAnswersMainCellHeadView>({0, 0, Screen::Width, 40});
    questionContentLabel = backView->add<Label>({15, 42, QuestionWidth, 0});
    hasPictag = backView->add<ImageView>({15, 44, 16, 16}, Picture("qapic"));
    replyContentLabel = backView->add<Label>({20, 0, AnswerBoxWidth, 0}, QString(), answerStyle);
    replyContentLabel->setInsets({AnswerPadding, 0, AnswerPadding, 0});
    replyContentLabel->setBackgroundColor(Theme::GroupedBackground);
    replyContentLabel->setCornerRadius(6);
    centerView = backView->add<UQQuestionsAndAnswersMainCellCenterView>({0, 0, Screen::Width, 20});
}

qreal UQQuestionsAndAnswersMainCell::heightForUQQuestionsAndAnswersMainCell(const Question& question)
{
    const qreal box = answerBoxHeight(question);
    return questionHeight(question) + 80 + (box > 0 ? box + 14 : 5);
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
    replyContentLabel->setTop(questionContentLabel->bottom() + 8);
    replyContentLabel->setHeight(answerBoxHeight(question));

    centerView->setTop(replyContentLabel->bottom() + (isAnswered ? 6 : -4));
    backView->setHeight(centerView->bottom() + 10);
}
