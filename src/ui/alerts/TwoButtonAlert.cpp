#include "ui/alerts/TwoButtonAlert.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {
constexpr qreal RuleThickness = 1;
}

void TwoButtonAlert::setLeftTitle(const QString& title)
{
    leftButton->setTitle(title);
}

void TwoButtonAlert::setRightTitle(const QString& title)
{
    rightButton->setTitle(title);
}

void TwoButtonAlert::addButtons(const Frame& strip, const QColor& leftColor, const QColor& ruleColor)
{
    const Frame half(strip.topLeft(), QSizeF(strip.width() / 2, strip.height()));
    leftButton = card()->add<Button>(half, QString(),
                                     TextStyle{.size = Theme::BodySize, .color = leftColor, .bold = true});
    rightButton = card()->add<Button>(half.translated(half.width(), 0), QString(),
                                      TextStyle{.size = Theme::BodySize, .color = Theme::Blue, .bold = true});
    leftButton->setOnTap({this, [this] { leftBtnClickBlock(); }});
    rightButton->setOnTap({this, [this] { rightBtnClickBlock(); }});
    card()->add<Hairline>({strip.left(), strip.top(), strip.width(), RuleThickness}, ruleColor);
    card()->add<Hairline>({half.right(), strip.top(), RuleThickness, strip.height()}, ruleColor);
}
