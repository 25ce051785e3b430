#include "platform/controls/TextField.h"

#include "platform/controls/Button.h"
#include "platform/pictures/Pictures.h"
#include "platform/view/Fonts.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

constexpr qreal ClearButtonWidth = 28;
/// Qt keeps this much free on both sides of a line, and sets Chinese type this much too low.
constexpr qreal EditorMargin = 2;
constexpr qreal EditorDrop = 1;

class ClearButton : public Button {
public:
    explicit ClearButton(const Frame& frame) : Button(frame, Picture(), "清除文本") {}

protected:
    void draw(QPainter& painter) override
    {
        Art::paintGlyph(painter, centered({17, 17}, rect()), "cancel", QColor(0xc4c4c8));
    }
};

/// The usual password dot is as large as a Chinese character in this typeface.
class SmallDots : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_LineEdit_PasswordCharacter ? u'•'
                                                     : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

TextField::TextField(const Frame& frame, const QString& placeholder, const TextStyle& style)
    : TextInput(frame, placeholder, style, {}), line(new QLineEdit)
{
    line->setFrame(false);
    connect(line, &QLineEdit::textChanged, this, &TextField::editorChanged);
    attach(line);
}

void TextField::setSecure(bool secure)
{
    if (!line->testAttribute(Qt::WA_SetStyle)) {
        auto* dots = new SmallDots;
        dots->setParent(this);
        line->setStyle(dots);
    }
    line->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    // Qt turns the input method off for a password, which would hide the editing from the window.
    line->setAttribute(Qt::WA_InputMethodEnabled);
    fitDots();
}

void TextField::fitDots()
{
    // Even the small dot is shaped as wide as a Chinese character in Chinese text, so it comes from a Latin
    // typeface.
    QFont font = line->font();
    const QString chinese = systemFont(font.pixelSize()).family();
    const QStringList families = isSecure() ? QStringList{"DejaVu Sans", chinese} : QStringList{chinese};
    if (font.families() != families) {
        font.setFamilies(families);
        line->setFont(font);
    }
}

bool TextField::isSecure() const
{
    return line->echoMode() == QLineEdit::Password;
}

void TextField::setShowsClearButton(bool shows)
{
    delete std::exchange(clearButton, nullptr);
    if (shows) {
        clearButton = add<ClearButton>({});
        clearButton->setOnTap({this, [this] {
                                   line->clear();
                                   onClear();
                               }});
    }
    arrange();
}

QStringList TextField::visibleTexts() const
{
    return line->text().isEmpty() ? TextInput::visibleTexts() : QStringList{line->displayText()};
}

EditedText TextField::edited() const
{
    return {line->text(), line->cursorPosition()};
}

void TextField::putInEditor(const EditedText& text)
{
    line->setText(text.text);
    line->setCursorPosition(int(text.cursor));
}

void TextField::arrange()
{
    fitDots();
    QRectF area = textArea();
    if (clearButton) {
        const bool offered = isEditing() && !line->text().isEmpty();
        clearButton->setVisible(offered);
        clearButton->setFrame({area.right() - ClearButtonWidth, 0, ClearButtonWidth, frame().height()});
        if (offered)
            area.setRight(clearButton->left());
    }
    line->setGeometry(
        area.adjusted(-std::min(EditorMargin, area.left()), -EditorDrop, 0, -EditorDrop).toRect());
    line->setAlignment((textStyle().align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void TextField::drawPlaceholder(QPainter& painter, TextStyle style)
{
    const QRectF area =
        QRectF(line->geometry()).adjusted(EditorMargin, EditorDrop, -EditorMargin, EditorDrop);
    paintText(painter, besideCaret(area, style.align), placeholder(), style);
}
