#include "community/posts/write/UQPostTopicViewController.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "api/CirclePostCalls.h"
#include "community/posts/write/PostFormCells.h"
#include "platform/controls/TextLimit.h"
#include "platform/controls/TextView.h"
#include "platform/pages/NavigationStack.h"
#include "platform/scroll/ScrollView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PeopleRoutes.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"
#include "ui/pictures/PictureTray.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal TrayInset = 15, TrayBottom = 35, TileGap = 15, RowGap = 10;
constexpr qreal TileSide = (W - 75) / 4;
constexpr int MostTitle = 30;
constexpr int LeastContent = 5;
/// In topic mode, beside the prefix's two "#".
constexpr int LeastTopicExtra = 8;

} // namespace

UQPostTopicViewController::UQPostTopicViewController(const routes::NewPost& route)
    : opened(route), circleId(route.circleId), circle(route.circleName)
{
    Notifications::DidSelectCircle.observe({this, &UQPostTopicViewController::didSelectCircle});
}

void UQPostTopicViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    makeComposeBar("发布", {this, &UQPostTopicViewController::post});
    setCurrentTitle(isPostTalking() ? "参与话题" : "发帖");
    layoutForm();
    getCircleName();
    if (opened.picksCircleFirst) {
        picker = routes::make(routes::PickCircle{.isPostTalking = isPostTalking(), .isBackTwo = true});
        Window::current().present(picker, false);
    }
}

void UQPostTopicViewController::didLeaveStack()
{
    // The picker goes with the page that it picks for.
    if (picker)
        picker->close(false);
    ComposePage::didLeaveStack();
}

void UQPostTopicViewController::layoutForm()
{
    setBackgroundColor(Qt::white);
    form = add<ScrollView>({0, Screen::NavBarHeight, W, Screen::Height - Screen::NavBarHeight});
    form->willBeginDragging.connect({this, [] { Window::current().endEditing(); }});

    titleCell = form->add<UQPostTopicTitleCell>({0, 0, W, UQPostTopicTitleCell::Height});
    titleCell->didChangeTitle = {this, [this](const QString& title) { topictitleStr = title; }};
    titleCell->setVisible(!isPostTalking());

    contentCell = form->add<UQPostTopicContentCell>(
        {0, 0, W, isPostTalking() ? UQPostTopicContentCell::TopicHeight : UQPostTopicContentCell::Height});
    if (isPostTalking()) {
        contentCell->setTalking(opened.talkingName);
        topicContentStr = contentCell->prefix();
    }
    contentCell->didChangeContent = {this, [this](const QString& content) {
                                         topicContentStr = content;
                                         updateRightButton();
                                     }};

    tray = form->add<PictureTray>({TrayInset, 0, W - 2 * TrayInset, 0}, &pictures,
                                  PictureTray::Look{.columns = 4,
                                                    .side = TileSide,
                                                    .columnGap = TileGap,
                                                    .rowGap = RowGap,
                                                    .addPicture = Picture("icon_plus")});
    tray->onResize = {this, &UQPostTopicViewController::arrange};
    pictures.changed = {this, [this] { tray->displayImage(); }};

    circleCell = form->add<UQPostTopicCircleCell>({0, 0, W, UQPostTopicCircleCell::Height});
    circleCell->didTapCircle = {
        this,
        [this] { routes::push(routes::PickCircle{.isPostTalking = isPostTalking(), .isBackTwo = false}); }};
    circleCell->deleteAddress = {this, [this] {
                                     circleName.reset();
                                     showCircle();
                                 }};
    showCircle();
    arrange();
}

void UQPostTopicViewController::arrange()
{
    const qreal titleHeight = isPostTalking() ? 0 : UQPostTopicTitleCell::Height;
    contentCell->setTop(titleHeight);
    tray->setTop(contentCell->bottom());
    circleCell->setTop(tray->bottom() + TrayBottom);
    form->setContentHeight(circleCell->bottom() + TrayBottom);
}

void UQPostTopicViewController::getCircleName()
{
    UQHealthVCRequest::getCircleNameForPostContent({this,
                                                    [this](const QString& name) {
                                                        downloadAddressName = name;
                                                        circleName = name;
                                                        if (name.isEmpty() || name == circle)
                                                            circleName.reset();
                                                        showCircle();
                                                    }},
                                                   {this, [](const RequestError&) {}});
}

void UQPostTopicViewController::didSelectCircle(qint64 pickedId, const QString& name)
{
    circleId = pickedId;
    circle = name;
    if (!downloadAddressName.isEmpty())
        circleName = downloadAddressName;
    if (circleName && *circleName == circle)
        circleName.reset();
    showCircle();
}

void UQPostTopicViewController::showCircle()
{
    circleCell->setCircle(circleId ? circle : QString());
    circleCell->setAddress(downloadAddressName);
    if (circleName && !circleName->isEmpty())
        circleCell->showAddressInfo();
    else
        circleCell->hiddenAddressInfo();
}

QString UQPostTopicViewController::trimmedContent() const
{
    return visibleText(topicContentStr);
}

bool UQPostTopicViewController::contentIsLongEnough(const QString& content) const
{
    // Characters as a person counts them: an emoji is one, a zero-width space none.
    if (isPostTalking())
        return visibleLength(content) >= visibleLength(opened.talkingName) + LeastTopicExtra;
    return visibleLength(content) >= LeastContent;
}

void UQPostTopicViewController::updateRightButton()
{
    setActionEnabled(contentIsLongEnough(trimmedContent()));
}

void UQPostTopicViewController::post()
{
    Window::current().endEditing();
    if (posting)
        return;
    const QString content = trimmedContent();
    if (topictitleStr && visibleLength(*topictitleStr) > MostTitle)
        return toast("标题不能超过30个字哦");
    if (content.isEmpty())
        return toast("请输入内容");
    if (!contentIsLongEnough(content))
        return toast("内容字数应不少于5个字");
    if (circleId == 0)
        return toast("请选择圈子");

    posting = true;
    showLoadingGif(this);
    pictures.upload({this, &UQPostTopicViewController::uploadInfo},
                    {this, [this](const RequestError& error) {
                         // The attempt ends here; the form keeps everything for another try.
                         posting = false;
                         hideAllHuds(this);
                         const QString message = error.isRefusal() ? error.errorMsg : error.message();
                         toast(message.isEmpty() ? "图片上传失败" : message);
                     }});
}

void UQPostTopicViewController::uploadInfo(const QStringList& addresses)
{
    Parameters form{{"type_id", circleId}, {"content", trimmedContent()}};
    if (topictitleStr && !isPostTalking())
        form += Parameters{{"title", visibleText(*topictitleStr)}};
    if (circleName)
        form += Parameters{{"address", *circleName}};
    if (isPostTalking())
        form += Parameters{{"topic_id", opened.talkingId}};
    if (pictures.count() > 0)
        form += Parameters{{"img_urls", addresses.join(',')}};
    // The post may go up whether or not its answer comes back: the page stays to tell which.
    holdPage(true);
    UQHealthVCRequest::submitTieZi(
        form,
        {this,
         [this](const UQCircleContentModel& posted) {
             hideAllHuds(this);
             holdPage(false);
             toast("发帖成功");
             opened.didPost(posted);
             replaceBy(routes::make(
                 routes::Post{.contentId = posted.contentId,
                              .topicId = isPostTalking() ? QString::number(opened.talkingId) : QString(),
                              .isFromCircle = !opened.picksCircleFirst}));
         }},
        {this, [this](const RequestError& error) {
             hideAllHuds(this);
             holdPage(false);
             if (error.mayHaveBeenDone())
                 return unconfirmed();
             posting = false;
             toast(error.isRefusal() ? error.errorMsg : error.message());
         }});
}

void UQPostTopicViewController::unconfirmed()
{
    // The post may be up already: the form takes no second one, and gives way to the user's own posts.
    UQAlertController::showAlert(
        "发帖未能确认", "请在“我的帖子”中查看是否已发出\n以免重复发帖", "查看我的帖子", {},
        {this, [this](int, const QString&) {
             replaceBy(routes::make(routes::PersonalPage{ZVUser_Info::getUserInfo().my_User_id}));
         }});
}

void UQPostTopicViewController::replaceBy(Page* page)
{
    NavigationStack* stack = routes::mainNav();
    QList<Page*> pages = stack->pages();
    pages.removeOne(this);
    pages << page;
    stack->setPages(pages);
}
