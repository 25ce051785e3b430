#pragma once

#include "platform/view/View.h"

/// A card over a veil that dims the whole window and takes its touches: the base of alerts and sheets.
/// Give `card()` its frame and contents, then call present(). Keep a shown pop-up in a QPointer.
///
/// A pop-up belongs to the page in front when it is presented, and goes with no choice made as soon as
/// that page disappears: under another page, with its tab, or off its stack. One raised over whatever is
/// shown, such as a reminder or a logged-out notice, calls outlivePage().
class Popup : public View {
public:
    enum class Entrance {
        Fade,
        FromBottom, ///< a sheet; a tap on its veil cancels it
    };

    explicit Popup(Entrance entrance = Entrance::Fade, qreal veilOpacity = 0.4);

    View* card() const { return cardView; }
    /// Gives the card a size in the middle of the window or, for a sheet, along its bottom.
    void placeCard(QSizeF size, const QColor& color = Qt::white, qreal cornerRadius = 0);
    void setCancelsOnVeilTap(bool cancels) { cancelsOnVeilTap = cancels; }

    /// Ends any editing and shows the pop-up over the window, for as long as its page is shown.
    void present();
    /// Keeps the pop-up up while pages come and go under it.
    void outlivePage();
    /// Takes the pop-up away and deletes it. It answers no more touches from this call on.
    void dismiss(bool animated = true);
    bool isDismissed() const { return dismissed; }

    /// After Escape or a tap on the veil has dismissed the pop-up.
    Action onCancel;

    bool wantsTap() const override { return cancelsOnVeilTap; }
    /// Until it has come in whole, a touch was aimed at what lay there before: the pop-up takes none.
    bool refusesTouch() const override { return !dismissed && presence < 1; }
    void tapped(QPointF point) override;
    bool handleEscape() override;

protected:
    /// What Escape and a tap on the veil do.
    virtual void cancel();
    void draw(QPainter& painter) override;

private:
    void moveTo(qreal target, Action done = {});
    void belongToFrontPage();

    const Entrance entrance;
    const qreal veilOpacity;
    View* stage; ///< moves and fades with the card, which keeps its own frame
    View* cardView;
    bool cancelsOnVeilTap;
    bool dismissed = false;
    bool goesWithPage = false;
    qreal presence = 1;
    Animation motion;
};
