#pragma once

#include "models/UQMySelectDnaModel.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/view/Animation.h"

/// A panel that slides out under a "请选择栏目" bar: the host's fixed column titles, then its tags to tick,
/// four to a row. The host shows it over its content, and hides it when told that it has closed.
class UQZXFilterView : public View {
public:
    explicit UQZXFilterView(const Frame& frame);

    /// Fills the panel and slides it open. The panel ticks and unticks the records in place.
    void reloadData(const QStringList& buttonTitleArray, QList<UQMySelectDnaModel>* tags);
    /// Slides the panel closed; the host hears of it once it is up.
    void hidenView();

    /// The confirmation, with the ticked tags in their order.
    Callback<const QList<UQMySelectDnaModel>&> UQZXFilterDidSelect;
    Callback<UQZXFilterView*> UQZXFilterClose;

    static constexpr qreal TopHeight = 45;

private:
    void btnClick(Button* button);
    void okClick();
    void slide(bool open);

    View* const contentView;
    View* const topView;
    ImageView* imageView = nullptr;
    QList<UQMySelectDnaModel>* array = nullptr;
    int count = 0;
    Animation motion;
};
