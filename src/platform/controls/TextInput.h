#pragma once

#include "platform/controls/Palette.h"
#include "platform/controls/TextLimit.h"
#include "platform/controls/TextStyle.h"
#include "platform/view/View.h"

/// What a TextField and a TextView share. While an input method is composing, the text is neither
/// filtered nor limited and no change is reported; all that follows when the characters are chosen.
class TextInput : public View {
public:
    QString text() const { return edited().text; }
    /// Not filtered, limited or reported. The cursor goes to the end unless it is given.
    void setText(const QString& text, qsizetype cursor = -1);
    qsizetype cursorPosition() const { return edited().cursor; }

    const QString& placeholder() const { return prompt; }
    void setPlaceholder(const QString& text);
    void setPlaceholderColor(const QColor& color);
    /// By default that of the text.
    void setPlaceholderSize(qreal size);
    const TextStyle& textStyle() const { return look; }
    void setTextStyle(const TextStyle& style);
    void setTextColor(const QColor& color);
    /// Room between the frame and the text.
    void setInsets(const QMarginsF& margins);

    /// In UTF-16 units; 0 is no limit. What goes beyond it is dropped from the entry that brought it.
    void setMaxLength(qsizetype length) { maxLength = length; }
    /// Drops everything but 0 to 9 from what is entered.
    void setDigitsOnly(bool only);
    /// A change is undone unless the filter accepts the whole text that would result.
    void setFilter(std::function<bool(const QString& proposed)> accepts) { filter = std::move(accepts); }
    /// An input that is not editable only shows its text; setOnTap() gives it something else to do.
    void setEditable(bool editable);

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    /// The user has changed the text.
    Callback<const QString&> onChange;
    Action onLimitReached;
    /// Without it, Return ends the editing of a field, and starts a new line in a text view.
    Action onReturn;
    Action onBeginEditing;
    Action onEndEditing;

    bool wantsTap() const override;
    void tapped(QPointF point) override;
    QStringList visibleTexts() const override;

protected:
    TextInput(const Frame& frame, const QString& placeholder, const TextStyle& style,
              const QMarginsF& insets);
    ~TextInput() override;

    /// Ends a subclass's constructor.
    void attach(QWidget* qtEditor);
    /// To be called whenever the editor's text may have changed.
    void editorChanged();
    QRectF textArea() const { return QRectF(rect()) - insets; }
    /// The room for a placeholder set with this alignment in the editor's line: beside the caret that
    /// an empty editor draws at the start of the line, not under it.
    QRectF besideCaret(const QRectF& line, Qt::Alignment align) const;

    virtual EditedText edited() const = 0;
    virtual void putInEditor(const EditedText& text) = 0;
    /// Places the editor and whatever else depends on the text, the style, the focus or the size.
    virtual void arrange() = 0;
    virtual bool takesNewLines() const = 0;
    virtual void drawPlaceholder(QPainter& painter, TextStyle style) = 0;

    void layoutSubviews() override { arrange(); }
    void draw(QPainter& painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* key);
    bool deliver(QEvent* event);
    void focusChanged(bool focused);
    void replace(const EditedText& text);

    QWidget* editor = nullptr;
    QString prompt;
    QColor promptColor{Palette::FieldPrompt};
    qreal promptSize = 0;
    TextStyle look;
    QMarginsF insets;
    qsizetype maxLength = 0;
    bool digitsOnly = false;
    std::function<bool(const QString&)> filter;
    QString accepted;
    bool composing = false;
    bool editing = false;
    bool editorBusy = false;
};
