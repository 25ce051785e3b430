#include "community/people/topics/UQMyJoinCell.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr Frame IconFrame{10, 18, 20, 20};
constexpr qreal TitleGap = 5;
constexpr QSizeF ArrowSize{10, 14};
constexpr QColor Separator{Theme::Line};

} // namespace

UQMyJoinCell::UQMyJoinCell(const Frame& frame)
    : View(frame),
      titleImageView(add<ImageView>(IconFrame, Picture("icon_my_comments"))),
      titleLable(add<Label>(
          {IconFrame.right() + TitleGap, IconFrame.top(), W - IconFrame.right() - 30, IconFrame.height()},
          QString(), TextStyle{.size = Theme::BodySize, .color = Theme::Text})),
      returnImageView(add<ImageView>({W - 20, IconFrame.top() + (IconFrame.height() - ArrowSize.height()) / 2,
                                      ArrowSize.width(), ArrowSize.height()},
                                     Picture("icon_returns_topic")))
{
    setBackgroundColor(Qt::white);
    add<Hairline>({0, 56, W, Hairline::Thickness}, Separator);
}

void UQMyJoinCell::setTopic(const UQTopicModel& topic)
{
    titleLable->setText(topic.title);
    titleImageView->setPicture(topic.has_red_sign == "1" ? "icon_blue_message" : "icon_blue_comments");
}
