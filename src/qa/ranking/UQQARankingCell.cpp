#include "qa/ranking/UQQARankingCell.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal AvatarSize = 34;
constexpr qreal TextLeft = 56;
constexpr qreal CrownSize = 22;
constexpr int Crowned = 3;

} // namespace

UQQARankingCell::UQQARankingCell(const Frame& frame)
    : View(frame),
      avatarImagevew(add<ImageView>({12, (Height - AvatarSize) / 2, AvatarSize, AvatarSize})),
      nickLabel(add<Label>({TextLeft, 9, W - TextLeft - CrownSize - 24, 20}, QString(),
                           TextStyle{.size = Theme::BodySize, .color = Theme::Text})),
      hasContentLabel(add<Label>({TextLeft, 30, W - TextLeft - CrownSize - 24, 16}, QString(),
                                 TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText})),
      rankIv(add<ImageView>({W - 12 - CrownSize, (Height - CrownSize) / 2, CrownSize, CrownSize}))
{
    setBackgroundColor(Qt::white);
    avatarImagevew->setCornerRadius(17);
    add<Hairline>({TextLeft, Height - Hairline::Thickness, W - TextLeft, Hairline::Thickness},
                  Theme::LightLine);
}

void UQQARankingCell::setModel(const UQQARankingModel& model)
{
    avatarImagevew->setImageWithURL(model.user_img_url, Picture("icon_head-portrait"));
    nickLabel->setText(model.nick_name);
    hasContentLabel->setText(QString("%1条被采纳,%2个赞").arg(model.caina_count, model.yes_count));
}

void UQQARankingCell::setRow(int row)
{
    rankIv->setVisible(row < Crowned);
    if (row < Crowned) {
        rankIv->setPicture(QString("crown%1").arg(row + 1));
        rankIv->setAccessibleName(QString("第%1名").arg(row + 1));
    }
}
