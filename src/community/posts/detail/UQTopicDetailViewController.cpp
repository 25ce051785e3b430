#include "community/posts/detail/UQTopicDetailViewController.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Tabs.h"
#include "api/CircleCalls.h"
#include "api/CirclePostCalls.h"
#include "community/posts/body/UQImageAndTextVC.h"
#include "community/posts/detail/ReplyViews.h"
#include "community/posts/row/PostPictureGrid.h"
#include "community/posts/row/UQCircleInfoHeaderView.h"
#include "community/posts/row/UQHealthCircleLine.h"
#include "community/posts/row/UQHomePageDetailFooterView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/TextLimit.h"
#include "platform/controls/TextView.h"
#include "platform/scroll/ListView.h"
#include "routes/PeopleRoutes.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal PageSize = 10;
constexpr qreal BottomHeight = 50;
constexpr qreal InputMargin = 10;
constexpr qreal InputTop = 8;
constexpr qreal InputHeight = 34;
constexpr qreal SendWidth = 50;
constexpr qreal LineWithAnswers = 15;
constexpr qreal LineWithout = 1;
const QString PostPlaceholder = "评论";

using Post = UQCircleContentModel;

QString nameOf(const UQTopicDetailViewController::Target& target)
{
    if (const auto* reply = std::get_if<UQTopicReplyModel>(&target))
        return reply->nickName;
    if (const auto* answer = std::get_if<UQTopicAnswerModel>(&target))
        return answer->nickName;
    return {};
}

} // namespace

void UQTopicDetailViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("帖子详情");
    Analytics::event("healthcircle_allposts_clickrate", "健康圈所有帖子点击量");
    if (shell::tabs().currentTab() == Tab::Home) {
        setRightBy("更多", {this, &UQTopicDetailViewController::more})
            ->setTextStyle({.size = Theme::BodySize, .color = Theme::Blue});
    }
    layoutList();
    layoutInput();
    Notifications::LoginStatusChange.observe({this, [this] {
                                                  if (ZVUser_Info::hasLogin())
                                                      replies.reload();
                                              }});
    replies.reload();
}

void UQTopicDetailViewController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    Analytics::beginPage(pageTimeName());
}

void UQTopicDetailViewController::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    Analytics::endPage(pageTimeName());
}

void UQTopicDetailViewController::more()
{
    const bool onHome = shell::tabs().currentTab() == Tab::Home;
    if (onHome)
        Analytics::event("app_homepage_toppostspage_more_clickrate_outofhospital",
                         "APP 首页热帖详情页 “更多”点击量");
    routes::mainNav()->popToRoot();
    if (onHome)
        shell::tabs().select(Tab::Circles);
}

QString UQTopicDetailViewController::pageTimeName() const
{
    return opened.topicId.isEmpty() ? "健康圈每个帖子浏览帖子时长" : "健康圈每个话题的浏览时长";
}

void UQTopicDetailViewController::layoutList()
{
    list = add<ListView>({0, Screen::NavBarHeight, W, Screen::Height - Screen::NavBarHeight - BottomHeight});
    list->showsSeparators = false;
    // A reply's header scrolls away with its answers instead of covering them.
    list->stickyHeaders = false;
    list->setBackgroundColor(Qt::white);

    PostDelegate delegate = usualPostDelegate(this, {}, {this, &UQTopicDetailViewController::applyToPost});
    delegate.gotoCirclePage = {this, [](const Post&) {}};
    delegate.gotoTieZiDetail = {};
    delegate.didSelectCircleDetail = {};
    const auto likePost = delegate.upTieZi;
    delegate.upTieZi = {this, [likePost](const Post& liked) { likePost(liked); }};

    // Hidden on the page until the post has come and the block heads the list: the page owns it meanwhile.
    postBlock = add<View>(Frame{0, 0, W, 0});
    postHeader = postBlock->add<UQCircleInfoHeaderView>({0, 0, W, 0});
    postHeader->setPaddingTop(0);
    pictures = postBlock->add<PostPictureGrid>({0, 0, W, 0});
    postFooter = postBlock->add<UQHomePageDetailFooterView>({0, 0, W, UQHomePageDetailFooterView::Height});
    postHeader->delegate = pictures->delegate = postFooter->delegate = delegate;
    postBlock->hide();

    // The post stands above its replies, so a post without any is no empty list.
    replies.attach(list, {.paging = {.pageSize = int(PageSize), .end = ListEnd::ShortPage}, .emptyText = {}},
                   [this](const PageLoad<UQTopicReplyModel>& page) { request(page); });
    replies.onLoaded = {this, &UQTopicDetailViewController::pageLoaded};
    replies.onFailed = {this, &UQTopicDetailViewController::loadFailed};
    list->sectionCount = [this] { return int(replies.items().size()); };
    list->rowCount = [this](int section) { return int(replies.items()[section].answerList.size()); };
    list->rowFor = [this](RowIndex index) { return rowFor(index); };
    list->heightFor = [this](RowIndex index) {
        const auto& answers = replies.items()[index.section].answerList;
        return UQHomePageRemarkCell::heightFor(answers[index.row], index.row, int(answers.size()));
    };
    list->headerHeightFor = [this](int section) { return headerHeight(section); };
    list->headerFor = [this](int section) { return headerFor(section); };
    list->footerHeightFor = [this](int section) {
        if (hotNum > 0 && section == hotNum - 1)
            return 0.0;
        return replies.items()[section].answerList.isEmpty() ? LineWithout : LineWithAnswers;
    };
    list->footerFor = [this](int) { return list->reuse<UQHealthCircleLine>(); };
    list->onSelect = {this, &UQTopicDetailViewController::tapAnswer};
    // Dragging the list closes the keyboard, and with it the choice of a reply to answer.
    list->willBeginDragging.connect({this, [this] {
                                         textView->endEditing();
                                         if (post)
                                             setTarget({}, true);
                                     }});
}

void UQTopicDetailViewController::layoutInput()
{
    bottomView = add<View>({0, Screen::Height - BottomHeight, W, BottomHeight});
    bottomView->setBackgroundColor(Qt::white);
    bottomView->add<Hairline>({0, 0, W, Hairline::Thickness});
    textView =
        bottomView->add<TextView>({InputMargin, InputTop, W - 3 * InputMargin - SendWidth, InputHeight},
                                  PostPlaceholder, TextStyle{.size = Theme::BodySize});
    textView->setCornerRadius(4);
    textView->setBorder(Theme::Line, 0.5);
    textView->setInsets({5, 7, 0, 0});
    textView->onBeginEditing = {
        this, [] { Analytics::event("healthcircle_eachpost_comment_clickrate", "评论点击数"); }};
    textView->onReturn = {this, &UQTopicDetailViewController::submit};
    textView->onEndEditing = {this, [this] {
                                  if (post)
                                      setTarget({}, true);
                              }};
    auto* send = bottomView->add<Button>({W - InputMargin - SendWidth, InputTop, SendWidth, InputHeight},
                                         "发送", TextStyle{.size = Theme::BodySize, .color = Qt::white});
    send->filled(Theme::Blue, 4);
    send->setOnTap({this, &UQTopicDetailViewController::submit});
    // Joining from here stays out of sight: the footer's circle link leads to the circle instead.
    postCircleContainer = bottomView->add<View>({0, 0, 0, BottomHeight});
    auto* joinButton = postCircleContainer->add<Button>(
        {0, InputTop, 0, InputHeight}, "加入", TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
    joinButton->outlined(Theme::Blue, 4);
    joinButton->setOnTap({this, &UQTopicDetailViewController::joinCircle});
    postCircleContainer->hide();
    bottomView->hide();
}

void UQTopicDetailViewController::request(const PageLoad<UQTopicReplyModel>& page)
{
    const auto arrived = [this, page](const PostDetail& detail) {
        if (page.isFirst) {
            if (!detail.post) {
                hideAllHuds(this);
                toast("加载有误");
                return page.success({});
            }
            arriving[page.serial] = {*detail.post, detail.hotCount};
        }
        page.success(detail.replies);
    };
    UQHealthVCRequest::getTopicDetail(opened.contentId, page.number, page.size, {this, arrived},
                                      page.failure);
}

void UQTopicDetailViewController::pageLoaded(const PageRequest& page)
{
    if (page.isFirst) {
        const auto found = arriving.find(page.serial);
        if (found != arriving.end()) {
            post = found->second.first;
            hotNum = found->second.second;
        }
        arriving.clear();
        showPost();
    }
    removeRepeatData();
}

void UQTopicDetailViewController::loadFailed(const RequestError& error)
{
    hideAllHuds(this);
    if (error.refusedWith("20060")) {
        showError(error.errorMsg, this);
        goBack();
    }
}

void UQTopicDetailViewController::showPost()
{
    if (!post)
        return;
    if (post->isFormat) {
        showImageAndText();
    } else {
        const qreal headerHeight =
            UQCircleInfoHeaderView::heightFor(*post, 0) - UQCircleInfoHeaderView::PaddingTop;
        postHeader->setHeight(headerHeight);
        postHeader->initHeader(*post);
        pictures->setTop(postHeader->bottom());
        pictures->showPictures(*post);
    }
    // In its own circle, a post without a place has the counters alone under its text.
    using Footer = UQHomePageDetailFooterView;
    const bool compact = Footer::isCompact(*post, opened.isFromCircle);
    postFooter->setHeight(Footer::heightFor(*post, opened.isFromCircle));
    postFooter->setTop(pictures->bottom() + (compact ? Footer::CompactInset : 0));
    postFooter->initFooter(*post);
    if (opened.isFromCircle)
        postFooter->hiddenCircle();
    postBlock->setHeight(postFooter->bottom());
    // Shown only once it lies in the list: a view without a parent would open a window of its own and
    // take the keyboard's focus from this one.
    list->setHeaderView(postBlock);
    postBlock->show();
    bottomView->show();
    if (std::holds_alternative<std::monostate>(replyData))
        setTarget({}, true);
}

void UQTopicDetailViewController::showImageAndText()
{
    // The body shows the text and the pictures: the header keeps the author and the title.
    UQCircleContentModel head = *post;
    head.content.clear();
    const qreal bodyTop = UQCircleInfoHeaderView::textTop(head);
    if (!imageAndText)
        imageAndText = postHeader->add<UQImageAndTextVC>({0, bodyTop, W, 0});
    QList<UQPostBodyItem> datas = post->imageList;
    if (!post->content.isEmpty())
        datas.prepend({.img_desc = post->content, .topic = post->topic});
    imageAndText->setDatas(datas);
    imageAndText->sortDatas();
    imageAndText->setTop(bodyTop);
    postHeader->setHeight(bodyTop + imageAndText->getTotalHeight());
    postHeader->initHeader(head);
    imageAndText->raise();
    pictures->setTop(postHeader->bottom());
    pictures->showPictures(UQCircleContentModel{});
}

void UQTopicDetailViewController::removeRepeatData()
{
    QSet<qint64> met;
    QList<UQTopicReplyModel>& items = replies.items();
    for (qsizetype i = 0; i < items.size();) {
        if (!items[i].isHot && met.contains(items[i].replyId)) {
            items.removeAt(i);
            continue;
        }
        if (!items[i].isHot)
            met.insert(items[i].replyId);
        ++i;
    }
}

qreal UQTopicDetailViewController::headerHeight(int section) const
{
    qreal height = UQHomePageRemarkHeaderView::blockHeight(replies.items()[section]);
    if (section == 0)
        height += UQHomePageRemarkHeaderView::FirstTitleHeight;
    else if (hotNum > 0 && section == hotNum)
        height += UQHomePageRemarkHeaderView::LaterTitleHeight;
    return height;
}

View* UQTopicDetailViewController::headerFor(int section)
{
    const UQTopicReplyModel& reply = replies.items()[section];
    auto* header = list->reuse<UQHomePageRemarkHeaderView>();
    header->delegate = {
        .didTapIcon = {this, [](const QString& userId) { routes::push(routes::PersonalPage{userId}); }},
        .tapToReply = {this, [this](const UQTopicReplyModel& tapped, int) { tapToReply(tapped); }},
        .up = {this, &UQTopicDetailViewController::upReply},
    };
    const bool titled = section == 0 || (hotNum > 0 && section == hotNum);
    const QString title = hotNum > 0 && section == 0 ? "最热评论" : "最新评论";
    const QString time =
        isHot(section) ? " " + reply.time : QString("%1楼  %2").arg(reply.flour).arg(reply.time);
    header->initHeader(reply, section, titled ? title : QString(),
                       headerHeight(section) - UQHomePageRemarkHeaderView::blockHeight(reply), time);
    return header;
}

View* UQTopicDetailViewController::rowFor(RowIndex index)
{
    auto* cell = list->reuse<UQHomePageRemarkCell>();
    cell->initCell(replies.items()[index.section].answerList[index.row], index.row);
    return cell;
}

void UQTopicDetailViewController::setTarget(const Target& target, bool keepsText)
{
    if (!keepsText)
        textView->setText({});
    replyData = target;
    const QString name = nameOf(target);
    textView->setPlaceholder(name.isEmpty() ? PostPlaceholder : "回复 " + name);
}

void UQTopicDetailViewController::tapToReply(const UQTopicReplyModel& reply)
{
    if (ZVUser_Info::isMySelf(reply.userId))
        return;
    const auto* current = std::get_if<UQTopicReplyModel>(&replyData);
    setTarget(reply, current && current->replyId == reply.replyId);
    textView->beginEditing();
}

void UQTopicDetailViewController::tapAnswer(RowIndex index)
{
    const UQTopicReplyModel reply = replies.items()[index.section];
    const UQTopicAnswerModel answer = reply.answerList[index.row];
    if (answer.isViewAllRow())
        return getReplyInfoList(reply.replyId);
    if (ZVUser_Info::isMySelf(answer.userId))
        return;
    const auto* current = std::get_if<UQTopicReplyModel>(&replyData);
    setTarget(answer, current && current->replyId == reply.replyId);
    textView->beginEditing();
}

void UQTopicDetailViewController::getReplyInfoList(qint64 replyId)
{
    showLoadingGif(this);
    UQHealthVCRequest::getReplyInfoList(
        replyId,
        {this,
         [this, replyId](const QList<UQTopicAnswerModel>& answers) {
             hideAllHuds(this);
             editReplies(replyId, [&answers](UQTopicReplyModel& reply) { reply.answerList = answers; });
         }},
        {this, [this](const RequestError&) { hideAllHuds(this); }});
}

void UQTopicDetailViewController::editReplies(qint64 replyId,
                                              const std::function<void(UQTopicReplyModel&)>& change)
{
    replies.update([replyId](const UQTopicReplyModel& reply) { return reply.replyId == replyId; }, change);
}

void UQTopicDetailViewController::submit()
{
    PublicConfig::authenticateRun(
        {this, [this] {
             const QString text = visibleText(textView->text());
             if (text.isEmpty())
                 return toast("请输入内容");
             if (!post)
                 return;
             Parameters form{{"tiezi_id", opened.contentId}, {"comment", text}};
             if (const auto* reply = std::get_if<UQTopicReplyModel>(&replyData))
                 form += Parameters{{"re_user_id", reply->userId},
                                    {"re_nick_name", reply->nickName},
                                    {"reply_id", reply->replyId}};
             if (const auto* answer = std::get_if<UQTopicAnswerModel>(&replyData))
                 form += Parameters{{"re_user_id", answer->userId},
                                    {"reply_id", answer->replyId},
                                    {"answer_id", answer->answerId.value_or(0)},
                                    {"re_nick_name", answer->nickName}};
             const Target target = replyData;
             showLoading("努力加载中...", this);
             UQHealthVCRequest::submitReply(
                 form, {this, [this, target](const SubmittedReply& result) { replied(target, result); }},
                 {this, [this, target](const RequestError& error) {
                      hideAllHuds(this);
                      // The reply may be up already: the text goes, so as not to send it twice, and the
                      // replies are read again to show whether it is among them.
                      if (error.mayHaveBeenDone()) {
                          setTarget({}, false);
                          replies.reload();
                          return toast("评论未能确认，请在列表中查看是否已发出");
                      }
                      // The text and what it answers stay, for another try.
                      setTarget(target, true);
                      toast(error.isRefusal() ? error.errorMsg : error.message());
                  }});
         }});
}

void UQTopicDetailViewController::replied(const Target& target, const SubmittedReply& result)
{
    hideAllHuds(this);
    if (!post)
        return;
    ++post->replyCount;
    postFooter->initFooter(*post);
    opened.didComment();
    Notifications::DidCommentTieZi.post(opened.contentId);
    setTarget({}, false);
    textView->endEditing();
    if (const auto* reply = std::get_if<UQTopicReplyModel>(&result)) {
        UQTopicReplyModel added = *reply;
        added.flour = post->replyCount;
        added.isAddByLocalInfo = true;
        replies.items().insert(hotNum, added);
        replies.itemsChanged();
        return;
    }
    const auto& answers = std::get<QList<UQTopicAnswerModel>>(result);
    qint64 replyId = 0;
    if (const auto* reply = std::get_if<UQTopicReplyModel>(&target))
        replyId = reply->replyId;
    if (const auto* answer = std::get_if<UQTopicAnswerModel>(&target))
        replyId = answer->replyId;
    editReplies(replyId, [&answers](UQTopicReplyModel& reply) { reply.answerList = answers; });
}

void UQTopicDetailViewController::upReply(const UQTopicReplyModel& reply)
{
    showLoadingGif(this);
    UQHealthVCRequest::upReply(reply.replyId,
                               {this,
                                [this, replyId = reply.replyId] {
                                    hideAllHuds(this);
                                    editReplies(replyId, [](UQTopicReplyModel& each) {
                                        each.isHelpful = true;
                                        ++each.yesCount;
                                    });
                                }},
                               {this, [this](const RequestError& error) {
                                    hideAllHuds(this);
                                    toast(error.isRefusal() ? error.errorMsg : error.message());
                                }});
}

void UQTopicDetailViewController::applyToPost(const PostEdit& edit)
{
    if (!post)
        return;
    const Post before = *post;
    edit(*post);
    if (post->yesCount != before.yesCount)
        opened.didUp(*post);
    showPost();
}

void UQTopicDetailViewController::joinCircle()
{
    Analytics::event("jkqdjjrdj", "健康圈“点击加入”点击量");
    PublicConfig::authenticateRun({this, [this] {
                                       if (!post)
                                           return;
                                       showLoadingGif(this);
                                       UQHealthVCRequest::joinAndQuitCircle(
                                           QString::number(post->circleId), post->isJoinCircle,
                                           {this,
                                            [this] {
                                                hideAllHuds(this);
                                                post->isJoinCircle = !post->isJoinCircle;
                                                opened.isJoinOrQuitCircle(post->isJoinCircle);
                                                Notifications::DidJoinOrQuitCircle.post();
                                            }},
                                           {this, [this](const RequestError& error) {
                                                hideAllHuds(this);
                                                if (!error.message().isEmpty())
                                                    showError(error.message(), this);
                                            }});
                                   }});
}
