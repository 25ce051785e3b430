#include "community/circles/managers/UQCircleManagerListVC.h"

#include "api/CirclePeopleCalls.h"
#include "community/posts/row/RoleBadge.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "routes/PeopleRoutes.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal RowHeight = 70;
constexpr qreal AvatarSize = 46;
constexpr qreal ExpertSize = 14;
constexpr qreal BadgeHeight = 18;
constexpr QSizeF WatchSize{64, 28};
constexpr qreal MaxNameWidth = 150;

/// A manager: picture with the expert mark, name, role and the follow button.
class CircleManagerRow : public View {
public:
    explicit CircleManagerRow(const Frame& frame)
        : View(frame),
          icon(add<ImageView>({Screen::SideMargin, (RowHeight - AvatarSize) / 2, AvatarSize, AvatarSize})),
          daRenIcon(add<ImageView>(
              {icon->right() - ExpertSize, icon->bottom() - ExpertSize, ExpertSize, ExpertSize})),
          nameLabel(add<Label>({icon->right() + 12, 14, MaxNameWidth, 22}, QString(),
                               TextStyle{.size = Theme::LeadSize, .color = Theme::Text})),
          managerIcon(add<RoleBadge>({nameLabel->left(), 40, 0, BadgeHeight})),
          watchButton(
              add<Button>({frame.width() - Screen::SideMargin - WatchSize.width(),
                           (RowHeight - WatchSize.height()) / 2, WatchSize.width(), WatchSize.height()},
                          QString(), TextStyle{.size = Theme::FootnoteSize}))
    {
        setBackgroundColor(Qt::white);
        icon->setCornerRadius(AvatarSize / 2);
        watchButton->setCornerRadius(4);
        add<Hairline>(
            {Screen::SideMargin, RowHeight - Hairline::Thickness, frame.width(), Hairline::Thickness});
    }

    void show(const UQTopManModel& manager, const Callback<const UQTopManModel&>& watch)
    {
        icon->setImageWithURL(manager.imageUrlStr,
                              ComponentsFactory::drawOriginalWhiteImage(icon->frame().size()));
        daRenIcon->setPicture(manager.isDaRen == 1 ? "v_s1" : manager.isDaRen == 2 ? "v_s2" : "");
        daRenIcon->setVisible(manager.isDaRen != 0);
        nameLabel->setText(manager.nickName);
        // Every manager has a role; a code without a title of its own reads as a guardian's, in blue.
        managerIcon->setRole(manager.isManager >= 1 && manager.isManager <= 5 ? manager.isManager : -1);

        const QColor tint = manager.status ? Theme::HintText : Theme::Blue;
        watchButton->setTitle(manager.status ? "已关注" : "+ 关注");
        watchButton->setTitleColor(tint);
        watchButton->setBorder(tint, 1);
        watchButton->setAccessibleName((manager.status ? "取消关注" : "关注") + manager.nickName);
        watchButton->setOnTap(
            {this, [this, watch, manager] {
                 PublicConfig::authenticateRun({this, [watch, manager] { watch(manager); }});
             }});
    }

private:
    ImageView* const icon;
    ImageView* const daRenIcon;
    Label* const nameLabel;
    RoleBadge* const managerIcon;
    Button* const watchButton;
};

void openPersonalPage(const UQTopManModel& manager)
{
    routes::push(routes::PersonalPage{manager.userid});
}

} // namespace

void UQCircleManagerListVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("管理员");
    tableBackColor = Theme::GroupedBackground;
    collectionView = addTable();
    collectionView->showsSeparators = false;
    collectionView->rowHeight = RowHeight;
    const Callback<const UQTopManModel&> watch{this, &UQCircleManagerListVC::didTapWatchButton};
    collectionView->rowCount = [this](int) { return int(list.size()); };
    collectionView->rowFor = [this, watch](RowIndex index) {
        auto* row = collectionView->reuse<CircleManagerRow>();
        row->show(list.at(index.row), watch);
        return row;
    };
    collectionView->onSelect = {this, [this](RowIndex index) { openPersonalPage(list.at(index.row)); }};
    loadManagerList();
}

void UQCircleManagerListVC::loadManagerList()
{
    const auto arrived = [this](const QList<UQTopManModel>& managers) {
        hideAllHuds(this);
        list = managers;
        collectionView->reloadData();
    };
    showLoadingGif(this);
    UQHealthVCRequest::getManagerList(typeId, {this, arrived},
                                      {this, [this](const RequestError&) { hideAllHuds(this); }});
}

void UQCircleManagerListVC::didTapWatchButton(const UQTopManModel& manager)
{
    const QString userId = manager.userid;
    const bool wasFollowed = manager.status;
    const auto changed = [this, userId, wasFollowed] {
        hideAllHuds(this);
        for (UQTopManModel& each : list)
            if (each.userid == userId)
                each.status = !wasFollowed;
        collectionView->reloadData();
    };
    showLoadingGif(this);
    UQHealthVCRequest::watch(userId, wasFollowed, {this, changed},
                             {this, [this](const RequestError&) { hideAllHuds(this); }});
}
