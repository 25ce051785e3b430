#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A button dressed as a search field, for navigation bars. Without a title it answers to "搜索".
class UQSearchBtn : public Button {
public:
    enum class Type {
        Bare,        ///< a white magnifier and text, no box
        Translucent, ///< the same on a light box, over a coloured bar
        DarkGrey,
        LightGrey, ///< grey on a pale box, for a white bar
    };

    explicit UQSearchBtn(const Frame& frame = {});

    void setSearchTitle(const QString& title);
    void setSearchType(Type type);

    ImageView* const bgImageView; ///< the magnifier
    Label* const placeOlderLabel;
};
