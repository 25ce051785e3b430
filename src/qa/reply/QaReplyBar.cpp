#include "qa/reply/QaReplyBar.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

constexpr qreal LineTop = 2;
constexpr int MostLines = 5;
constexpr qreal LineHeight = 20;
constexpr qreal InputPadding = 12;

} // namespace

QaReplyBar::QaReplyBar(const Frame& frame, const QString& placeholder, const Look& look)
    : View(frame),
      textView(add<TextView>({look.side, look.top, frame.width() - 2 * look.side, look.minimumInput},
                             placeholder, TextStyle{.size = Theme::BodySize, .color = Theme::Text})),
      look(look)
{
    setBackgroundColor(Qt::white);
    add<Hairline>({0, LineTop, frame.width(), Hairline::Thickness}, Theme::Line);
    textView->setBorder(Theme::LightLine, 0.5);
    textView->setCornerRadius(4);
    textView->setInsets({4, 6, 4, 6});
    textView->onChange = {this, [this](const QString& text) {
                              fit();
                              onTextChange(text);
                          }};
    textView->onReturn = {this, [this] {
                              if (!textView->text().isEmpty())
                                  onSend();
                          }};
}

qreal QaReplyBar::inputHeight() const
{
    const qreal wanted = std::min(textView->contentHeight(), MostLines * LineHeight + InputPadding);
    return std::max(look.minimumInput, std::floor(wanted + 0.9));
}

qreal QaReplyBar::fittingHeight() const
{
    return inputHeight() + 2 * look.top;
}

void QaReplyBar::fit()
{
    const qreal height = fittingHeight();
    textView->setHeight(inputHeight());
    if (qFuzzyCompare(height, frame().height()))
        return;
    setFrame({frame().left(), frame().bottom() - height, frame().width(), height});
    onResize();
}
