#include "qa/mine/UQMyQuestionsCell.h"

#include "ui/Theme.h"

namespace {

constexpr qreal BandHeight = 8;
constexpr qreal Side = 10;
constexpr qreal TitleTop = 23;
constexpr qreal StripHeight = 30;
/// Below the text: the strip and the band above the next question.
constexpr qreal HeightBesideText = 53;
constexpr qreal NewAnswersWidth = 90;
constexpr qreal TimeWidth = 80;
constexpr qreal TimeGap = 10;
constexpr qreal TimeInset = 4;
constexpr qreal CountWidth = 60;
constexpr qreal CountRight = 110;
constexpr qreal RuleRight = 45;
constexpr qreal RuleHeight = 10;
constexpr qreal SolvedRight = 40;
constexpr qreal SolvedWidth = 38;
/// The room that the mark of a chosen row takes while the list is edited.
constexpr qreal MarkRoom = 36;
constexpr qreal MarkSize = 22;
constexpr QColor NewAnswers{0xf4, 0x35, 0x30};
constexpr QColor Waiting{0xe6, 0x72, 0x3a};

const TextStyle titleStyle{.size = Theme::BodySize, .color = Theme::Text, .lines = 0};

qreal titleWidth(bool editing)
{
    return Screen::Width - 2 * Side - (editing ? MarkRoom : 0);
}

qreal titleHeight(const UQMyQuestionsModel& model, bool editing)
{
    return std::ceil(textSize(model.content, titleStyle, titleWidth(editing)).height());
}

} // namespace

UQMyQuestionsCell::UQMyQuestionsCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    add<View>({0, 0, Screen::Width, BandHeight})->setBackgroundColor(Theme::GroupedBackground);
    chosenMark = add<ImageView>({Side, 0, MarkSize, MarkSize});
    titleLab = add<Label>({Side, TitleTop, titleWidth(false), StripHeight}, QString(), titleStyle);
    answerLab = add<Label>({Side, 0, NewAnswersWidth, StripHeight}, QString(),
                           TextStyle{.size = Theme::CaptionSize, .color = NewAnswers});
    const TextStyle small{.size = Theme::TinySize, .color = Theme::HintText};
    timeLab = add<Label>({0, 0, TimeWidth, StripHeight}, QString(), small);
    answerNumberLab =
        add<Label>({Screen::Width - CountRight, 0, CountWidth, StripHeight}, QString(),
                   TextStyle{.size = Theme::TinySize, .color = Theme::HintText, .align = Qt::AlignRight});
    line = add<View>({Screen::Width - RuleRight, 0, 1, RuleHeight});
    line->setBackgroundColor(Theme::HintText);
    solveLab = add<Label>({Screen::Width - SolvedRight, 0, SolvedWidth, StripHeight}, QString(),
                          TextStyle{.size = Theme::TinySize, .align = Qt::AlignCenter});
}

qreal UQMyQuestionsCell::cellForHeigheOfMyQuestionsModel(const UQMyQuestionsModel& model, bool editing)
{
    return titleHeight(model, editing) + HeightBesideText;
}

void UQMyQuestionsCell::setModel(const UQMyQuestionsModel& model, bool editing, bool chosen)
{
    const qreal left = Side + (editing ? MarkRoom : 0);
    titleLab->setFrame({left, TitleTop - BandHeight / 2, titleWidth(editing), titleHeight(model, editing)});
    titleLab->setText(model.content);
    chosenMark->setVisible(editing);
    chosenMark->setPicture(Picture(chosen ? "qa_chosen" : "qa_unchosen"));
    chosenMark->setTop(titleLab->top() + (titleLab->frame().height() - MarkSize) / 2);

    const qreal strip = titleLab->bottom();
    const bool hasNew = model.last_count.toLongLong() >= 1;
    answerLab->setFrame({left, strip, NewAnswersWidth, StripHeight});
    answerLab->setText(hasNew ? QString("【%1条新回答】").arg(model.last_count) : QString());
    answerLab->fitWidth(NewAnswersWidth);
    timeLab->setText(model.gmt_createtime);
    timeLab->setFrame(
        {hasNew ? answerLab->right() + TimeGap : left + TimeInset, strip, TimeWidth, StripHeight});
    answerNumberLab->setTop(strip);
    answerNumberLab->setText("回答:" + model.reply_count);
    line->setTop(strip + (StripHeight - RuleHeight) / 2);
    solveLab->setTop(strip);
    const bool solved = model.status.toLongLong() >= 1;
    solveLab->setText(solved ? "已解决" : "待解决");
    solveLab->setTextColor(solved ? Theme::HintText : Waiting);
}
