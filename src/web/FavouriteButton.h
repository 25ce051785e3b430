#pragma once

#include "platform/controls/Button.h"

/// Shows and changes whether a news article is among the user's favourites. It is hidden until the server
/// has said which.
class FavouriteButton : public Button {
public:
    explicit FavouriteButton(const Frame& frame);

    /// The empty id hides the button.
    void setArticle(const QString& id);

    /// A change is under way, described by the text; and it has ended.
    Callback<const QString&> onBusy;
    Action onIdle;

private:
    void askState();
    void showState(bool collected);
    void collectClick();
    void didChange(const QString& id, bool collected);

    QString hosInfoId;
};
