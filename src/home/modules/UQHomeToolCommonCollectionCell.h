#pragma once

#include "models/UQHomeModuleModel.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

/// One module of the common-tools page: a large icon over its name.
class UQHomeToolCommonCollectionCell : public View {
public:
    static constexpr QSizeF Size{int(Screen::Width / 3), 100};

    using View::View;

    void refreViewModel(const UQHomeModuleModel& module)
    {
        iv->setImageWithURL(module.imgUrl);
        descLabel->setText(module.name);
    }

private:
    ImageView* const iv = add<ImageView>({(Size.width() - 60) / 2, 18, 60, 60});
    Label* const descLabel = add<Label>({10, 82, Size.width() - 20, 18}, "",
                                        TextStyle{.size = Theme::LeadSize, .align = Qt::AlignHCenter});
};
