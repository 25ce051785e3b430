#include "community/posts/discussions/UQHotVoteCell.h"

#include "community/posts/discussions/DiscussionCells.h"
#include "community/posts/discussions/DiscussionViews.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

#include <cmath>

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal Margin = 10;
constexpr qreal B = W - 2 * Margin; ///< an option's width
constexpr qreal CutHeight = UQHotTopicCell::CutHeight;
constexpr qreal CheckSize = 21;
constexpr QColor LineColor{Theme::Line};
constexpr QColor BarColor{0xd6, 0xec, 0xfa};

qreal voteAreaHeight(qsizetype options)
{
    return options ? UQHotVoteCell::OptionPitch * qreal(options) - 15 : 0;
}

qreal shownTextHeight(const UQTopicModel& topic)
{
    const qreal h = discussionTextHeight(topic.content);
    return h >= CutHeight && !topic.isShowAll ? CutHeight : h;
}

} // namespace

qreal UQHotVoteCell::cellHeight(const UQTopicModel& topic)
{
    const qreal h = discussionTextHeight(topic.content);
    const qreal base = h >= CutHeight && !topic.isShowAll ? 123 : h + 72;
    const qreal options = OptionPitch * qreal(topic.optionArray.size());
    if (!topic.img_url.isEmpty())
        return base + 10 + UQTopicPhotoView::thumbnailHeight() + 15 + options + 30;
    return base + options + 30.5;
}

qreal UQHotVoteCell::cellAllHeight(const UQTopicModel& topic)
{
    qreal height =
        discussionTextHeight(topic.content) + 82 + OptionPitch * qreal(topic.optionArray.size()) + 30;
    if (!topic.img_url.isEmpty())
        height += UQTopicPhotoView::thumbnailHeight();
    return height;
}

double UQHotVoteCell::computePercentage(const UQTopicOptionModel& option)
{
    return option.total ? double(option.vote_count) / double(option.total) * 100 : 0;
}

UQHotVoteCell::UQHotVoteCell(const Frame& frame, int type)
    : View(frame),
      headView(add<UQHotTopicHeadView>({Margin, Margin, B, 30})),
      titleLabel(add<Label>({Margin, 48, B, 16}, QString(),
                            TextStyle{.size = Theme::HeadingSize, .color = Theme::Blue})),
      contentLabel(add<Label>(
          {Margin, 72, B, CutHeight}, QString(),
          TextStyle{.size = Theme::BodySize, .color = Theme::HintText, .align = Qt::AlignTop, .lines = 0})),
      photoView(add<UQTopicPhotoView>(
          {Margin, contentLabel->bottom() + 10, B, UQTopicPhotoView::thumbnailHeight()})),
      dateView(add<UQHotTopicDateView>({Margin, 0, B, UQHotTopicDateView::Height})),
      voteView(add<View>({Margin, photoView->bottom() + 15, B, 30})),
      line(add<Hairline>({0, 0, W, Hairline::Thickness}, LineColor)),
      mark(type)
{
    setBackgroundColor(Qt::white);
    line->raise();
}

void UQHotVoteCell::setTopic(const UQTopicModel& shown)
{
    topic = shown;
    const qsizetype n = topic.optionArray.size();
    if (topic.content.isEmpty()) {
        contentLabel->setFrame({Margin, titleLabel->bottom() - 2, B, 0});
    } else {
        contentLabel->setFrame({Margin, titleLabel->bottom() + 8, B, shownTextHeight(topic)});
    }
    photoView->setTop(contentLabel->bottom() + 10);
    photoView->reloadView(topic.img_url);
    const bool hasPictures = !topic.img_url.isEmpty();
    photoView->setHeight(hasPictures ? UQTopicPhotoView::thumbnailHeight() : 0);
    voteView->setTop(hasPictures ? photoView->bottom() + 10 : photoView->top());
    voteView->setHeight(voteAreaHeight(n));
    voteOptions(topic.optionArray);
    dateView->setTop(voteView->bottom() + 10);
    line->setTop(dateView->bottom());

    if (topic.myVote != 0) {
        for (int i = 0; i < optionViews.size(); ++i) {
            const UQTopicOptionModel& option = tempArray[i];
            const double percent = computePercentage(option);
            optionViews[i].percentage->setText(QString::number(std::lround(percent)) + '%');
            optionViews[i].percentage->show();
            optionViews[i].bar->setWidth(B / 100 * percent);
            optionViews[i].bar->show();
            optionViews[i].check->setVisible(topic.myVote == option.ID);
        }
    }

    titleLabel->setText(topic.title);
    contentLabel->setText(topic.content);
    headView->numberLabel->setText(topic.gmt_createtime);
    headView->titleLabel->setText(topic.issuer);
    dateView->eyeLabel->setText(topic.getclick_countString());
    dateView->commentLabel->setText(topic.getcomment_countString());
    dateView->dateLabel->setText(topic.discuss_type == UQTopicModel::Vote && n
                                     ? QString("%1人参与投票").arg(topic.optionArray.first().total)
                                     : QString());
}

void UQHotVoteCell::voteOptions(const QList<UQTopicOptionModel>& options)
{
    tempArray = options;
    for (const Option& old : optionViews)
        delete old.button;
    optionViews.clear();
    for (int i = 0; i < options.size(); ++i) {
        Option option;
        option.button = voteView->add<View>({0, OptionPitch * i, B, OptionHeight});
        option.button->setCornerRadius(3);
        option.button->setBorder(Theme::Blue, 1);
        option.bar = option.button->add<View>({0, 0, 28, OptionHeight - 1});
        option.bar->setBackgroundColor(BarColor);
        option.button->add<Label>(
            {0, 0, B, OptionHeight}, options[i].options,
            TextStyle{.size = Theme::HeadingSize, .color = Theme::Blue, .align = Qt::AlignCenter});
        option.check =
            option.button->add<ImageView>({B - 71, 13.5, CheckSize, CheckSize}, Picture("icon_yes"));
        option.percentage =
            option.button->add<Label>({B - 47, 0, 45, OptionHeight}, QString(),
                                      TextStyle{.size = Theme::LeadSize, .color = Theme::SecondaryText});
        option.bar->hide();
        option.check->hide();
        option.percentage->hide();
        option.button->setAccessibleName(options[i].options);
        // A cell that only shows the vote lets its options be.
        if (mark != DisplayOnly)
            option.button->setOnTap({this, [this, i] { butProcss(i); }});
        option.button->show();
        optionViews << option;
    }
}

void UQHotVoteCell::butProcss(int index)
{
    voteButton(index, UQTopicModel(topic));
}

void UQHotVoteCell::percentWithStateIsHide(bool hide, int row)
{
    if (tempArray.isEmpty())
        return;
    // A button's number may be handed on as it is.
    row %= 1000;
    for (const Option& option : optionViews)
        option.bar->setHidden(hide);
    if (row >= 0 && row < optionViews.size()) {
        optionViews[row].check->setHidden(hide);
        optionViews[row].percentage->setHidden(hide);
    }
}
