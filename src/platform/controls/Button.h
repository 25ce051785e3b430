#pragma once

#include "platform/controls/TextBlock.h"
#include "platform/pictures/Picture.h"
#include "platform/view/View.h"

#include <array>

/// A title, a picture or both, with a look for each state. What a state does not set is as in Normal;
/// a button with no pressed look of its own dims under the finger.
///
///     add<Button>({0, tableView->bottom(), Screen::Width, SaveHeight}, "保存",
///                 TextStyle{.color = Qt::white})
///         ->filled(Theme::Blue)
///         ->setOnTap({this, &PlanFormPage::onSave});
///     add<Button>({0, 20, 44, 44}, Picture("back"), "返回");
class Button : public View {
public:
    enum State { Normal, Pressed, Selected, Disabled };
    enum class PicturePlace { Left, Right, Above };

    explicit Button(const Frame& frame = {}, const QString& title = {}, const TextStyle& style = {});
    /// A picture alone, with the name that assistive tools give it.
    Button(const Frame& frame, const Picture& picture, const QString& accessibleName);

    /// Sets the background and its corners.
    Button* filled(const QColor& color, qreal cornerRadius = 0);
    /// Sets a border and its corners.
    Button* outlined(const QColor& color, qreal cornerRadius = 0, qreal lineWidth = 1);

    // What is shown in the present state.
    QString title() const;
    QColor titleColor() const;
    Picture picture() const;
    Picture backgroundPicture() const;

    void setTitle(const QString& title, State state = Normal);
    void setTitleColor(const QColor& color, State state = Normal);
    /// Shown at its natural size, or smaller where it would not fit.
    void setPicture(const Picture& picture, State state = Normal);
    /// Stretched over the whole button.
    void setBackgroundPicture(const Picture& picture, State state = Normal);
    using View::setBackgroundColor;
    void setBackgroundColor(const QColor& color, State state);

    const TextStyle& textStyle() const { return titleStyle; }
    void setTextStyle(const TextStyle& style);
    void setAlignment(Qt::Alignment align);
    void setInsets(const QMarginsF& margins);
    void setPicturePlace(PicturePlace place, qreal gap = 4);
    void setDimsWhenPressed(bool dims) { dimsWhenPressed = dims; }

    bool isSelected() const { return selected; }
    void setSelected(bool isSelected);

    QSizeF sizeThatFits() const;
    void sizeToFit() { setSize(sizeThatFits()); }
    void fitWidth() { setWidth(sizeThatFits().width()); }

    bool wantsTap() const override { return true; }
    void setPressed(bool isPressed) override;
    QStringList visibleTexts() const override;

protected:
    void draw(QPainter& painter) override;

private:
    template <class T>
    using PerState = std::array<std::optional<T>, Disabled + 1>;

    template <class T>
    T current(const PerState<T>& values, const T& otherwise = {}) const;
    QSizeF joined(QSizeF pictureSize, QSizeF titleSize) const;
    const TextBlock& titleBlock(QSizeF room);
    void drawBackground(QPainter& painter, bool dimmed) const;
    void drawContents(QPainter& painter);

    PerState<QString> titles;
    PerState<QColor> titleColors;
    PerState<QColor> backgroundColors;
    PerState<Picture> pictures;
    PerState<Picture> backgroundPictures;
    TextStyle titleStyle;
    QMarginsF insets;
    PicturePlace picturePlace = PicturePlace::Left;
    qreal pictureGap = 4;
    bool selected = false;
    bool pressed = false;
    bool dimsWhenPressed = true;

    std::unique_ptr<TextBlock> laidOut;
    std::pair<QString, QSizeF> laidOutFor;
};
