#include "ui/search/ZVSearchBar.h"

#include "ui/Theme.h"

namespace {
constexpr qreal CancelWidth = 50;
constexpr qreal MagnifierWidth = 30;
constexpr Duration SlideDuration = 300ms;
/// At rest the field leaves room at the right, where the cancel button half shows.
constexpr qreal FieldLeft = 5;
constexpr qreal FieldRight = 60;
} // namespace

ZVSearchBar::ZVSearchBar(const Frame& frame)
    : View(frame),
      background(add<ImageView>(bounds(), "search_background")),
      inputField(add<TextField>(restingField(), QString(), TextStyle{.size = Theme::CaptionSize})),
      suicideBtn(
          add<Button>(restingCancelButton(), "取消", TextStyle{.size = Theme::BodySize, .color = 0x808080}))
{
    setOnTap({this, &ZVSearchBar::searchBarBecomeFirstResponder});
    setUpField();
    suicideBtn->hide();
    suicideBtn->setOnTap({this, &ZVSearchBar::cancelAction});
}

Frame ZVSearchBar::restingField() const
{
    return {FieldLeft, 0, frame().width() - FieldLeft - FieldRight, frame().height()};
}

Frame ZVSearchBar::restingCancelButton() const
{
    return {frame().width() - CancelWidth / 2, 0, CancelWidth, frame().height()};
}

void ZVSearchBar::setUpField()
{
    inputField->setShowsClearButton(true);
    inputField->setInsets({MagnifierWidth, 0, 0, 0});
    magnifier =
        inputField->add<Button>({0, 0, MagnifierWidth, frame().height()}, Picture("search"), "输入搜索内容");
    magnifier->setDimsWhenPressed(false);
    magnifier->setOnTap({this, &ZVSearchBar::searchBarBecomeFirstResponder});

    inputField->onChange = {this, [this](const QString& text) { onChange(text); }};
    inputField->onEndEditing = {this, [this] { onEndEditing(); }};
    inputField->onBeginEditing = {this, [this] {
                                      slideCancelIn();
                                      onBeginEditing();
                                  }};
    inputField->onReturn = {this, [this] {
                                inputField->endEditing();
                                search(text());
                            }};
}

void ZVSearchBar::hideMagnifier()
{
    magnifier->hide();
    inputField->setInsets({});
}

void ZVSearchBar::cancelAction()
{
    inputField->setText({});
    inputField->endEditing();
    slideCancelOut();
    onCancel();
}

void ZVSearchBar::slideCancelIn()
{
    if (changeInputWidth || std::exchange(offersCancel, true))
        return;
    const qreal fieldWidth = frame().width() - CancelWidth;
    inputField->animateFrame({0, 0, fieldWidth, frame().height()}, SlideDuration);
    suicideBtn->setAlpha(0);
    suicideBtn->show();
    suicideBtn->animateAlpha(1, SlideDuration);
    suicideBtn->animateFrame({fieldWidth, 0, CancelWidth, frame().height()}, SlideDuration);
}

void ZVSearchBar::slideCancelOut()
{
    if (!std::exchange(offersCancel, false))
        return;
    inputField->animateFrame(restingField(), SlideDuration);
    suicideBtn->animateFrame(restingCancelButton(), SlideDuration);
    suicideBtn->animateAlpha(0, SlideDuration, {suicideBtn, &QWidget::hide});
}
