#pragma once

#include "platform/controls/TextInput.h"

class QTextEdit;

/// Several lines of plain input, which scroll when they outgrow the frame.
///
///     auto* opinion = add<TextView>({15, 80, 345, 120}, "请输入您的意见", TextStyle{.size = 14});
class TextView : public TextInput {
public:
    explicit TextView(const Frame& frame = {}, const QString& placeholder = {}, const TextStyle& style = {});

    /// The frame height that would show the whole text.
    qreal contentHeight() const;
    /// Enters text at the cursor as if it were typed.
    void insertText(const QString& text);
    /// An empty selection there; the text stays as it is.
    void setCursorPosition(qsizetype position);
    qsizetype selectionStart() const;

    /// The cursor has moved or the selection has changed, by a tap, a key or an edit.
    Action onSelectionChange;

    bool wantsDrag(const Drag& drag) const override;
    void dragBegan(const Drag& drag) override;
    void dragMoved(const Drag& drag) override;

protected:
    EditedText edited() const override;
    void putInEditor(const EditedText& text) override;
    void arrange() override;
    bool takesNewLines() const override { return true; }
    void drawPlaceholder(QPainter& painter, TextStyle style) override;

private:
    QTextEdit* page;
    int scrollAtDragStart = 0;
};
