#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/TextField.h"

/// The input of the search pages, with a magnifier and a cancel button that slides in when editing begins.
///
///     searchbar = add<ZVSearchBar>({16, 26, Screen::Width - 80, 32});
///     searchbar->inputField->setPlaceholder("搜索医院");
///     searchbar->onSearch = {this, &UQGHSearchView::startLoadSearResult};
class ZVSearchBar : public View {
public:
    explicit ZVSearchBar(const Frame& frame = {});

    QString text() const { return inputField->text(); }
    void setInputText(const QString& text) { inputField->setText(text); }
    void searchBarBecomeFirstResponder() { inputField->beginEditing(); }
    void searchBarResignFirstResponder() { inputField->endEditing(); }
    void search(const QString& text) { onSearch(text); }
    /// What the cancel button does: empties the field, ends the editing and reports.
    void cancelAction();
    /// Gives the magnifier's room to the text.
    void hideMagnifier();

    /// The backdrop; hide it to show the bar's own background.
    ImageView* const background;
    /// Listen through the bar's callbacks, not the field's.
    TextField* const inputField;
    Button* const suicideBtn; ///< "取消"

    /// True keeps the field where it is and the cancel button hidden.
    bool changeInputWidth = false;

    /// The Return key, also on an empty field; the editing has ended by then.
    Callback<const QString&> onSearch;
    Action onCancel;
    Action onBeginEditing;
    Action onEndEditing;
    Callback<const QString&> onChange;

private:
    Frame restingField() const;
    Frame restingCancelButton() const;
    void setUpField();
    void slideCancelIn();
    void slideCancelOut();

    Button* magnifier = nullptr;
    bool offersCancel = false;
};
