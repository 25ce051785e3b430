#include "community/people/invitations/UQFollowCirclesVC.h"

#include "api/MessageCentreCalls.h"
#include "platform/controls/ImageView.h"
#include "routes/PostsRoutes.h"

namespace {

constexpr int PageSize = 10;
constexpr qreal W = Screen::Width;
constexpr qreal CardTop = 5;
constexpr qreal ContentTop = 48;
/// The words show at most as much as fits this high.
constexpr qreal MostContentHeight = 50;
constexpr qreal RowExtra = 90;
constexpr qreal LineTop = 15;
constexpr qreal LineHeight = 16;
constexpr qreal CircleRight = 14;

constexpr TextStyle Content{.size = Theme::HeadingSize, .color = Theme::Text, .lines = 0};
constexpr TextStyle CircleName{.size = Theme::CaptionSize, .color = Theme::Blue, .align = Qt::AlignCenter};

qreal contentHeight(const QString& content)
{
    return std::min(textSize(content, Content, W - 24).height(), MostContentHeight);
}

} // namespace

void UQFollowCirclesVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("邀您关注");
    tableBackColor = Theme::GroupedBackground;
    m_tableView = addTable();
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQFollowCirclesCell::getCellHeight(uqDataSource.items().at(index.row));
    };
    m_tableView->bind<UQFollowCirclesCell>(
        uqDataSource.items(), &UQFollowCirclesCell::updateData,
        {this, [](const UQFollowCirclesModel& invitation) {
             routes::push(routes::Post{.contentId = invitation.tieziId.toLongLong()});
         }});
    uqDataSource.attach(m_tableView,
                        {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                         .emptyText = "抱歉，暂无相关内容喔",
                         .showsFailedView = false,
                         .toast = FailureToast::Never},
                        [](const PageLoad<UQFollowCirclesModel>& page) {
                            UQHomeRequest::getInviteAttentionListPageSize(page.size, page.number,
                                                                          page.success, page.failure);
                        });
    uqDataSource.refresh();
}

qreal UQFollowCirclesCell::getCellHeight(const UQFollowCirclesModel& invitation)
{
    return contentHeight(invitation.content) + RowExtra;
}

UQFollowCirclesCell::UQFollowCirclesCell(const Frame& frame)
    : View(frame),
      backView(add<View>({0, CardTop, W, 0})),
      iv(add<ImageView>({12, 15, 18, 18})),
      nickLabel(
          add<Label>({42, 15, 160, 14}, QString(), TextStyle{.size = Theme::BodySize, .color = Theme::Text})),
      contentLabel(add<Label>({12, ContentTop, W - 24, 0}, QString(), Content)),
      timeLabel(add<Label>({12, 0, W - 24, LineHeight}, QString(),
                           TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText})),
      circleLabel(add<Label>({0, 0, 0, LineHeight}, QString(), CircleName))
{
    setBackgroundColor(Theme::GroupedBackground);
    backView->setBackgroundColor(Qt::white);
    iv->setCornerRadius(9);
    circleLabel->setBorder(Theme::Blue, 1);
}

void UQFollowCirclesCell::updateData(const UQFollowCirclesModel& invitation)
{
    iv->setImageWithURL(invitation.img_url, Picture("icon_head-portrait"));
    nickLabel->setText(invitation.nick_name);
    contentLabel->setText(invitation.content);
    contentLabel->setHeight(contentHeight(invitation.content));
    timeLabel->setText(invitation.create_time);
    timeLabel->setTop(contentLabel->bottom() + LineTop);
    circleLabel->setText(invitation.circle);
    const qreal textWidth = textSize(invitation.circle, CircleName, W - 60).width();
    circleLabel->setFrame(
        {W - textWidth - 4 - CircleRight, contentLabel->bottom() + LineTop, textWidth + 4, LineHeight});
    backView->setHeight(getCellHeight(invitation) - CardTop);
}
