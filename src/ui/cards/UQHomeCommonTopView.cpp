#include "ui/cards/UQHomeCommonTopView.h"

#include "ui/Theme.h"
#include "ui/cards/CardLook.h"

UQHomeCommonTopView::UQHomeCommonTopView(const Frame& frame)
    : View(frame),
      titleLabel(
          add<Label>({10, 13, 120, 20}, "", TextStyle{.size = Theme::BodySize, .color = Theme::HintText})),
      button(CardLook::addMoreButton(this, {this, [this] { moreBtnClick(); }})),
      lineView(add<Hairline>({0, Height - 0.5, Screen::Width, 0.5}, Theme::LightLine))
{
    setBackgroundColor(Qt::white);
}

void UQHomeCommonTopView::setMoreTitle(const QString& moreTitle, const QString& title)
{
    titleLabel->setText(title);
    button->setTitle(moreTitle);
    button->setAccessibleName("更多" + title);
}

void UQHomeCommonTopView::hideLine()
{
    lineView->hide();
}
