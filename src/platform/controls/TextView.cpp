#include "platform/controls/TextView.h"

#include <QScrollBar>
#include <QTextEdit>

namespace {

constexpr QMarginsF DefaultInsets(6, 6, 6, 6);
/// The editor stacks lines at the typeface's own pitch, in type sizes.
constexpr qreal EditorLinePitch = 1.45;

} // namespace

TextView::TextView(const Frame& frame, const QString& placeholder, const TextStyle& style)
    : TextInput(frame, placeholder, style, DefaultInsets), page(new QTextEdit)
{
    page->setFrameShape(QFrame::NoFrame);
    page->setAcceptRichText(false);
    page->setTabChangesFocus(true);
    page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->viewport()->setAutoFillBackground(false);
    page->document()->setDocumentMargin(0);
    connect(page, &QTextEdit::textChanged, this, &TextView::editorChanged);
    connect(page, &QTextEdit::cursorPositionChanged, this, [this] { onSelectionChange(); });
    connect(page, &QTextEdit::selectionChanged, this, [this] { onSelectionChange(); });
    attach(page);
}

qreal TextView::contentHeight() const
{
    // A hidden editor does not lay its own document out.
    const std::unique_ptr<QTextDocument> copy(page->document()->clone());
    copy->setDocumentMargin(0);
    copy->setDefaultFont(page->font());
    copy->setTextWidth(textArea().width());
    return std::ceil(copy->size().height()) + height() - textArea().height();
}

void TextView::insertText(const QString& text)
{
    page->insertPlainText(text);
}

void TextView::setCursorPosition(qsizetype position)
{
    QTextCursor cursor = page->textCursor();
    cursor.setPosition(int(std::clamp<qsizetype>(position, 0, page->document()->characterCount() - 1)));
    page->setTextCursor(cursor);
}

qsizetype TextView::selectionStart() const
{
    return page->textCursor().selectionStart();
}

bool TextView::wantsDrag(const Drag& drag) const
{
    return !drag.isHorizontal() && page->verticalScrollBar()->maximum() > 0;
}

void TextView::dragBegan(const Drag&)
{
    scrollAtDragStart = page->verticalScrollBar()->value();
}

void TextView::dragMoved(const Drag& drag)
{
    page->verticalScrollBar()->setValue(scrollAtDragStart - qRound(drag.translation().y()));
}

EditedText TextView::edited() const
{
    return {page->toPlainText(), page->textCursor().selectionStart()};
}

void TextView::putInEditor(const EditedText& text)
{
    page->setPlainText(text.text);
    QTextCursor cursor = page->textCursor();
    cursor.setPosition(std::min(int(text.cursor), page->document()->characterCount() - 1));
    page->setTextCursor(cursor);
    if (!isEditing())
        page->verticalScrollBar()->setValue(0);
}

void TextView::arrange()
{
    page->setGeometry(textArea().toRect());
}

void TextView::drawPlaceholder(QPainter& painter, TextStyle style)
{
    style.align = Qt::AlignTop;
    style.lines = 0;
    style.lineSpacing = style.size * (EditorLinePitch - LineHeightFactor);
    const QRectF firstLine = textArea().adjusted(0, style.lineSpacing * 0.75, 0, 0);
    paintText(painter, besideCaret(firstLine, style.align), placeholder(), style);
}
