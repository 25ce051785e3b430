#include "platform/controls/TextInput.h"

#include "platform/view/Fonts.h"

#include <QInputMethodEvent>
#include <QScopedValueRollback>

namespace {

constexpr QColor SelectionColor(0x33, 0x9e, 0xe2, 70);
/// The caret is a point wide; the placeholder keeps two more from it.
constexpr qreal CaretRoom = 3;

EditedText digitsOf(const EditedText& edited)
{
    const auto digits = [](QString text) {
        return text.removeIf([](QChar each) { return each < u'0' || each > u'9'; });
    };
    return {digits(edited.text), digits(edited.text.left(edited.cursor)).size()};
}

} // namespace

TextInput::TextInput(const Frame& frame, const QString& placeholder, const TextStyle& style,
                     const QMarginsF& insets)
    : View(frame), look(style), insets(insets)
{
    setPlaceholder(placeholder);
}

TextInput::~TextInput()
{
    // The editor still loses the focus as it is destroyed.
    editor->removeEventFilter(this);
    editor->disconnect(this);
}

void TextInput::attach(QWidget* qtEditor)
{
    editor = addSubview(qtEditor);
    // Qt hands the focus of a widget that is hidden to the next one that takes Tab.
    editor->setFocusPolicy(Qt::ClickFocus);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setAcceptDrops(false);
    editor->setAccessibleName(prompt);
    editor->installEventFilter(this);
    setTextStyle(look);
}

void TextInput::setText(const QString& text, qsizetype cursor)
{
    composing = false;
    replace({text, cursor < 0 ? text.size() : std::min(cursor, text.size())});
}

void TextInput::replace(const EditedText& text)
{
    {
        const QScopedValueRollback busy(editorBusy, true);
        putInEditor(text);
    }
    accepted = edited().text;
    arrange();
    update();
}

void TextInput::setPlaceholder(const QString& text)
{
    if (accessibleName() == prompt)
        setAccessibleName(text);
    prompt = text;
    update();
}

void TextInput::setPlaceholderColor(const QColor& color)
{
    promptColor = color;
    update();
}

void TextInput::setPlaceholderSize(qreal size)
{
    promptSize = size;
    update();
}

void TextInput::setTextStyle(const TextStyle& style)
{
    look = style;
    editor->setFont(look.bold ? boldFont(look.size) : systemFont(look.size));
    setTextColor(look.color);
    arrange();
}

void TextInput::setTextColor(const QColor& color)
{
    look.color = color;
    QPalette colors = editor->palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, color);
    colors.setColor(QPalette::HighlightedText, color);
    colors.setColor(QPalette::Highlight, SelectionColor);
    editor->setPalette(colors);
}

void TextInput::setInsets(const QMarginsF& margins)
{
    insets = margins;
    arrange();
    update();
}

void TextInput::setDigitsOnly(bool only)
{
    digitsOnly = only;
    editor->setInputMethodHints(editor->inputMethodHints().setFlag(Qt::ImhDigitsOnly, only));
}

void TextInput::setEditable(bool editable)
{
    if (!editable)
        endEditing();
    editor->setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
    editor->setFocusPolicy(editable ? Qt::ClickFocus : Qt::NoFocus);
}

bool TextInput::isEditing() const
{
    return editing;
}

void TextInput::beginEditing()
{
    if (editor->focusPolicy() != Qt::NoFocus)
        editor->setFocus();
}

void TextInput::endEditing()
{
    if (window()->focusWidget() == editor)
        window()->setFocus();
}

bool TextInput::wantsTap() const
{
    return View::wantsTap() || editor->focusPolicy() != Qt::NoFocus;
}

void TextInput::tapped(QPointF point)
{
    beginEditing();
    View::tapped(point);
}

QStringList TextInput::visibleTexts() const
{
    const QString shown = text();
    return {shown.isEmpty() ? prompt : shown};
}

void TextInput::draw(QPainter& painter)
{
    if (!composing && accepted.isEmpty()) {
        const qreal size = promptSize > 0 ? promptSize : look.size;
        drawPlaceholder(painter, {.size = size, .color = promptColor, .align = look.align});
    }
}

QRectF TextInput::besideCaret(const QRectF& line, Qt::Alignment align) const
{
    if (editor->focusPolicy() == Qt::NoFocus)
        return line;
    // It keeps that place while the input is not being edited, so that a tap does not make it jump.
    switch (int(align & Qt::AlignHorizontal_Mask)) {
    case Qt::AlignRight:
        return line.adjusted(0, 0, -CaretRoom, 0);
    case Qt::AlignHCenter:
        return line;
    default:
        return line.adjusted(CaretRoom, 0, 0, 0);
    }
}

void TextInput::editorChanged()
{
    if (editorBusy || composing)
        return;
    const EditedText entered = edited();
    if (entered.text == accepted)
        return;

    EditedText kept = digitsOnly ? digitsOf(entered) : entered;
    const bool overLimit = maxLength > 0 && kept.text.size() > maxLength;
    if (overLimit)
        kept = limitedTo(maxLength, kept);
    if (filter && !filter(kept.text)) {
        const qsizetype afterCursor = entered.text.size() - entered.cursor;
        kept = {accepted, std::max<qsizetype>(accepted.size() - afterCursor, 0)};
    }

    const bool changed = std::exchange(accepted, kept.text) != kept.text;
    if (kept.text != entered.text)
        replace(kept);
    arrange();
    update();
    if (changed)
        onChange(kept.text);
    if (overLimit)
        onLimitReached();
}

bool TextInput::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        composing = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
        update();
        return deliver(event);
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Leaving for another window does not end the editing.
        focusChanged(event->type() == QEvent::FocusIn
                     || static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason);
        return false;
    case QEvent::Hide:
        if (!event->spontaneous())
            endEditing();
        return false;
    default:
        return false;
    }
}

bool TextInput::handleKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape) {
        key->ignore();
        return true;
    }
    const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!isReturn || (takesNewLines() && !onReturn))
        return deliver(key);
    if (onReturn)
        onReturn();
    else
        endEditing();
    return true;
}

/// One entry can change the editor in several steps; only the outcome is judged.
bool TextInput::deliver(QEvent* event)
{
    {
        const QScopedValueRollback busy(editorBusy, true);
        static_cast<QObject*>(editor)->event(event);
    }
    editorChanged();
    return true;
}

void TextInput::focusChanged(bool focused)
{
    if (std::exchange(editing, focused) == focused)
        return;
    if (!focused) {
        composing = false;
        editorChanged();
    }
    arrange();
    update();
    (focused ? onBeginEditing : onEndEditing)();
}
