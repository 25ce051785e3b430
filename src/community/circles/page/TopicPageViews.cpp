#include "community/circles/page/TopicPageViews.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal BarButtonSize = 44;

} // namespace

TopicTopBar::TopicTopBar(const Frame& frame, Action back, Action share)
    : View(frame),
      backButton(add<Button>({0, frame.height() - BarButtonSize, BarButtonSize, BarButtonSize})),
      titleLabel(add<Label>({BarButtonSize + 20, frame.height() - BarButtonSize,
                             frame.width() - 2 * (BarButtonSize + 20), BarButtonSize},
                            QString(),
                            TextStyle{.size = Theme::TitleSize, .bold = true, .align = Qt::AlignHCenter})),
      line(add<Hairline>({0, frame.height() - Hairline::Thickness, frame.width(), Hairline::Thickness})),
      shareButton(add<Button>(
          {frame.width() - BarButtonSize - 5, frame.height() - BarButtonSize, BarButtonSize, BarButtonSize}))
{
    backButton->setAccessibleName("返回");
    backButton->setOnTap(std::move(back));
    shareButton->setAccessibleName("分享");
    shareButton->setOnTap(std::move(share));
    hiddenTopView();
}

void TopicTopBar::setTitle(const QString& title)
{
    titleLabel->setText(title);
}

void TopicTopBar::showTopView()
{
    opaque = true;
    setBackgroundColor(Qt::white);
    line->show();
    backButton->setPicture(Picture("back"));
    titleLabel->setTextColor(Theme::Text);
    shareButton->setPicture(Picture::glyph(0xE629, 22, Theme::SecondaryText));
}

void TopicTopBar::hiddenTopView()
{
    opaque = false;
    setBackgroundColor(Qt::transparent);
    line->hide();
    backButton->setPicture(Picture("back_white"));
    titleLabel->setTextColor(Qt::transparent);
    shareButton->setPicture(Picture::glyph(0xE629, 22, Qt::white));
}
