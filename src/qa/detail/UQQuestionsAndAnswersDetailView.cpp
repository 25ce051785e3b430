#include "qa/detail/UQQuestionsAndAnswersDetailView.h"

#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/session/ZVUser_Info.h"
#include "api/QuestionAnswerCalls.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/controls/PhotoBrowser.h"
#include "platform/controls/TextView.h"
#include "qa/detail/UQQuestionsAndAnswersDetailCell.h"
#include "qa/reply/QaReplyBar.h"
#include "routes/Routes.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int PageSize = 10;
constexpr auto DeletedQuestion = "20037";
constexpr auto TooOften = "20031";
constexpr QColor TableBackground{0xf2, 0xf2, 0xf2};
const QString QuestionPrompt = "回答是一种美德,说两句吧";

// The question at the top
constexpr Frame AvatarFrame{12, 15, 39, 39};
constexpr qreal NameLeft = 62;
constexpr qreal NameTop = 20;
constexpr qreal NameHeight = 16;
constexpr qreal TimeTop = 40;
constexpr qreal TimeHeight = 12;
constexpr qreal PointsIconSize = 11;
constexpr qreal PointsTop = 42;
constexpr qreal PointsWidth = 28;
constexpr qreal TagTop = 22;
constexpr qreal TagHeight = 16;
constexpr qreal TagRight = 12;
constexpr qreal TagPadding = 10;
constexpr qreal EmptyTagWidth = 30;
constexpr qreal ContentTop = 64;
constexpr qreal ContentSide = 12;
constexpr qreal QuestionMarkSize = 18;
constexpr qreal QuestionIndent = QuestionMarkSize + 6;
constexpr qreal LineSpacing = 5;
constexpr qreal PicturesGap = 15;
constexpr qreal HeaderBottom = 10;

// The title over the answers
constexpr qreal SectionHeight = 44;
constexpr qreal SectionBandTop = 8;
constexpr Frame SectionTitleFrame{18, 18, 200, 18};
constexpr Frame SectionBarFrame{10, 40, 68, 2};

/// "回答 (n)" over the answers, or "新回答" over those that the asker has not seen.
class AnswersTitle : public View {
public:
    explicit AnswersTitle(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Theme::GroupedBackground);
        add<View>({0, SectionBandTop, Screen::Width, SectionHeight - SectionBandTop})
            ->setBackgroundColor(Qt::white);
        title = add<Label>(SectionTitleFrame, QString(),
                           TextStyle{.size = Theme::BodySize, .color = Theme::Text});
        add<View>(SectionBarFrame)->setBackgroundColor(Theme::Blue);
        add<Hairline>({0, SectionHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness},
                      Theme::LightLine);
    }

    void setTitle(const QString& text) { title->setText(text); }

private:
    Label* title;
};

qreal pictureSide()
{
    return Screen::Width * 96 / 320;
}

} // namespace

UQQuestionsAndAnswersDetailView::UQQuestionsAndAnswersDetailView(const Frame& frame)
    : ZVViewWithPullRefresh(frame)
{
    setBackgroundColor(TableBackground);
    m_tableView->setBackgroundColor(TableBackground);
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQQuestionsAndAnswersDetailCell::heightForUQQuestionsAndAnswersMainCell(rows[index.row]) + 2;
    };
    m_tableView->rowCount = [this](int) { return int(rows.size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<UQQuestionsAndAnswersDetailCell>();
        cell->updateByData(rows[index.row], detailModel->reward_score, detailModel->reward_status);
        cell->likeClick = {this, &UQQuestionsAndAnswersDetailView::likeClick};
        cell->rewardClick = {this, &UQQuestionsAndAnswersDetailView::rewardClick};
        return cell;
    };
    m_tableView->onSelect = {this, &UQQuestionsAndAnswersDetailView::didSelect};
    m_tableView->headerHeightFor = [this](int) { return rows.isEmpty() ? 0 : SectionHeight; };
    m_tableView->headerFor = [this](int) { return sectionHeader(); };

    answers.attach(body,
                   {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = QString()},
                   [this](const PageLoad<Answer>& page) { request(page); });
    answers.setCursor(&Answer::Id);
    answers.onLoaded = {this, &UQQuestionsAndAnswersDetailView::loaded};
    answers.onFailed = {this, &UQQuestionsAndAnswersDetailView::failed};
    // A pull shows all answers again, not only the new ones.
    body.onPull = {this, [this] { last_reply_id.clear(); }};
    body.show(&answers);

    layoutSendBtn();
    layoutSubviews();
}

void UQQuestionsAndAnswersDetailView::refreshView()
{
    m_tableView->scrollToTop(false);
    answers.reload();
}

void UQQuestionsAndAnswersDetailView::request(const PageLoad<Answer>& page)
{
    const QString anchor = !page.isFirst ? page.cursor : !last_reply_id.isEmpty() ? last_reply_id : "0";
    const int serial = page.serial;
    UQHTTPRequest::gettalk_InfoDetail(
        anchor, titleId, QString::number(PageSize), "1", QString::number(source),
        replyId > 0 ? QString::number(replyId) : QString(),
        {this,
         [this, page, serial](const UQQuestionsAndAnswersDetailModel& question) {
             questionOfPage.insert(serial, question);
             page.success(question.arrayData);
         }},
        page.failure);
}

void UQQuestionsAndAnswersDetailView::loaded(const PageRequest& page)
{
    const UQQuestionsAndAnswersDetailModel question = questionOfPage.take(page.serial);
    questionOfPage.clear();
    if (page.isFirst || !detailModel) {
        detailModel = question;
        myNewReplList.clear();
    } else {
        detailModel->insertArrayToArray(question, myNewReplList);
    }
    if (!std::exchange(hasHeader, true))
        m_tableView->setHeaderView(headContentView());
    showRows();
}

void UQQuestionsAndAnswersDetailView::failed(const RequestError& error)
{
    if (!error.refusedWith(DeletedQuestion))
        return;
    toastInCenter(error.errorMsg);
    Notifications::QADeleteNotice.post({titleId});
    routes::mainNav()->pop();
}

void UQQuestionsAndAnswersDetailView::showRows()
{
    rows = detailModel ? detailModel->arrayData + myNewReplList : QList<Answer>();
    m_tableView->reloadData();
}

UQQAReplyModel* UQQuestionsAndAnswersDetailView::answerWithId(const QString& id)
{
    if (!detailModel || id.isEmpty())
        return nullptr;
    for (QList<Answer>* list : {&detailModel->arrayData, &myNewReplList})
        if (const auto found = std::ranges::find(*list, id, &Answer::Id); found != list->end())
            return &*found;
    return nullptr;
}

View* UQQuestionsAndAnswersDetailView::headContentView()
{
    const auto& question = *detailModel;
    const qreal w = Screen::Width;
    auto* head = new View({0, 0, w, 0});
    head->setBackgroundColor(Qt::white);
    head->add<ImageView>(AvatarFrame)->round()->setImageWithURL(question.user_img_url, "icon_head-portrait");
    head->add<Label>({NameLeft, NameTop, w - 122, NameHeight}, question.nick_name,
                     TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
    head->add<Label>({NameLeft, TimeTop, 140, TimeHeight}, "提问于  " + question.gmt_createtime,
                     TextStyle{.size = Theme::TinySize, .color = Theme::HintText});
    if (question.reward_score > 0) {
        const qreal iconLeft = w - 54;
        head->add<ImageView>({iconLeft, PointsTop + 1, PointsIconSize, PointsIconSize},
                             Picture("wd_icon_jifen"));
        head->add<Label>({iconLeft + PointsIconSize + 5, PointsTop - 2, PointsWidth, 16},
                         QString::number(question.reward_score),
                         TextStyle{.size = Theme::LeadSize, .color = 0xfd8505});
    }
    const TextStyle tagStyle{.size = Theme::TinySize, .color = Theme::Blue, .align = Qt::AlignCenter};
    const qreal tagWidth =
        question.topic.isEmpty()
            ? EmptyTagWidth
            : std::trunc(textSize(question.topic, tagStyle, 60).width() + 0.9) + TagPadding;
    head->add<Label>({w - TagRight - tagWidth, TagTop, tagWidth, TagHeight}, question.topic, tagStyle)
        ->setBorder(Theme::Blue, 1);

    const TextStyle contentStyle{.size = Theme::HeadingSize,
                                 .color = Theme::Text,
                                 .lines = 0,
                                 .lineSpacing = LineSpacing,
                                 .firstLineIndent = QuestionIndent};
    const qreal contentWidth = w - 2 * ContentSide;
    const qreal contentHeight = std::ceil(textSize(question.content, contentStyle, contentWidth).height());
    auto* content = head->add<Label>({ContentSide, ContentTop, contentWidth, contentHeight}, question.content,
                                     contentStyle);
    head->add<ImageView>({ContentSide, ContentTop + 1, QuestionMarkSize, QuestionMarkSize},
                         Picture("icon_q"));

    qreal bottom = content->bottom() + PicturesGap;
    imVArray.clear();
    if (!question.imgList.isEmpty()) {
        const qreal side = pictureSide();
        for (int i = 0; i < question.imgList.size(); ++i) {
            auto* picture =
                head->add<ImageView>({w * 12 / 320 + i * (side + w * 4 / 320), bottom, side, side});
            picture->setImageWithURL(question.imgList[i]);
            picture->setAccessibleName(QString("图片%1").arg(i + 1));
            picture->setOnTap({this, [this, i] { openPicture(i); }});
            imVArray << picture;
        }
        bottom += side + HeaderBottom;
    }
    head->setHeight(bottom);
    return head;
}

View* UQQuestionsAndAnswersDetailView::sectionHeader()
{
    auto* header = m_tableView->reuse<AnswersTitle>();
    header->setTitle(!last_reply_id.isEmpty()
                         ? QString("新回答")
                         : QString("回答 (%1)").arg(detailModel ? detailModel->reply_count : 0));
    return header;
}

void UQQuestionsAndAnswersDetailView::openPicture(int index)
{
    QList<Photo> photos;
    for (int i = 0; i < detailModel->imgList.size(); ++i)
        photos << Photo{.url = detailModel->imgList[i],
                        .source = i < imVArray.size() ? imVArray[i] : nullptr};
    PhotoBrowser::open(photos, index);
}

void UQQuestionsAndAnswersDetailView::likeClick(const QString& answerId)
{
    if (!ZVUser_Info::getUserInfo().my_isLogin)
        return PublicConfig::authenticateRun({this, &UQQuestionsAndAnswersDetailView::refreshView}, {});
    UQHTTPRequest::answerReplyLikeReply_id(answerId,
                                           {this,
                                            [this, answerId] {
                                                if (Answer* answer = answerWithId(answerId)) {
                                                    answer->has_yes = true;
                                                    ++answer->yes_count;
                                                }
                                                showRows();
                                                toastInCenter("点赞成功");
                                            }},
                                           {this, [](const RequestError&) { toastInCenter("点赞失败"); }});
}

void UQQuestionsAndAnswersDetailView::rewardClick(const QString& answerId)
{
    if (!detailModel)
        return;
    UQHTTPRequest::reply_rewardById(
        detailModel->Id, answerId,
        {this,
         [this, answerId] {
             Answer* found = answerWithId(answerId);
             if (!found)
                 return;
             Answer adopted = *found;
             adopted.re_status = 1;
             detailModel->reward_status = false;
             detailModel->arrayData.removeIf([&](const Answer& answer) { return answer.Id == answerId; });
             myNewReplList.removeIf([&](const Answer& answer) { return answer.Id == answerId; });
             detailModel->arrayData.prepend(adopted);
             showRows();
         }},
        {});
}

// The reply bar

void UQQuestionsAndAnswersDetailView::layoutSendBtn()
{
    // Over the answers while the user types: a tap on it ends the typing.
    backView = add<View>(bounds());
    backView->setOnTap({this, &UQQuestionsAndAnswersDetailView::backViewClick});
    backView->setAccessibleName("收起键盘");
    backView->hide();

    commentView =
        add<QaReplyBar>(Frame{0, bounds().height() - MinimumBarHeight, Screen::Width, MinimumBarHeight},
                        QuestionPrompt, QaReplyBar::Look{});
    commentView->onResize = {this, &UQQuestionsAndAnswersDetailView::layoutSubviews};
    commentView->onSend = {this, &UQQuestionsAndAnswersDetailView::requestReply};
    textView = commentView->textView;
    textView->setAccessibleName("回答");
    textView->onBeginEditing = {this, [this] { beginEditing(); }};
    textView->onEndEditing = {this, &UQQuestionsAndAnswersDetailView::endedEditing};
}

void UQQuestionsAndAnswersDetailView::layoutSubviews()
{
    const Frame area = bounds();
    const qreal barHeight = commentView ? commentView->frame().height() : MinimumBarHeight;
    m_tableView->setFrame(area.adjusted(0, 0, 0, -barHeight));
    if (commentView)
        commentView->setFrame({0, area.height() - barHeight, area.width(), barHeight});
    if (backView)
        backView->setFrame(area.adjusted(0, 0, 0, -barHeight));
}

void UQQuestionsAndAnswersDetailView::calculTextHeight()
{
    commentView->fit();
}

bool UQQuestionsAndAnswersDetailView::beginEditing()
{
    if (ZVUser_Info::getUserInfo().my_isLogin) {
        backView->show();
        backView->raise();
        commentView->raise();
        return true;
    }
    textView->endEditing();
    PublicConfig::authenticateRun({this, &UQQuestionsAndAnswersDetailView::refreshView}, {});
    return false;
}

void UQQuestionsAndAnswersDetailView::endedEditing()
{
    backView->hide();
    saveReplyData(target);
}

void UQQuestionsAndAnswersDetailView::didSelect(RowIndex index)
{
    if (index.row < 0 || index.row >= rows.size())
        return;
    if (!ZVUser_Info::getUserInfo().my_isLogin)
        return PublicConfig::authenticateRun({this, &UQQuestionsAndAnswersDetailView::refreshView}, {});
    const Answer& answer = rows[index.row];
    if (ZVUser_Info::isMySelf(answer.user_id))
        return;
    // The text of the reply that was going elsewhere stays with that answer.
    if (textView->isEditing())
        saveReplyData(target);
    target = answer.Id;
    textView->setPlaceholder("回复:" + answer.nick_name);
    textView->setText(PublicConfig::getQaStringByReplyId(answer.Id));
    calculTextHeight();
    textView->beginEditing();
}

void UQQuestionsAndAnswersDetailView::backViewClick()
{
    if (textView->text().isEmpty()) {
        target.clear();
        textView->setPlaceholder(QuestionPrompt);
    }
    textView->endEditing();
}

void UQQuestionsAndAnswersDetailView::saveReplyData(const QString& answerId)
{
    if (!answerId.isEmpty())
        PublicConfig::setQaContentByREplyId(answerId, textView->text());
}

void UQQuestionsAndAnswersDetailView::requestReply()
{
    if (isSending || !detailModel)
        return;
    textView->endEditing();
    isSending = true;
    showLoading("回复中..", this);
    UQHTTPRequest::reply_submit(detailModel->Id, target, textView->text(), QString(),
                                {this, &UQQuestionsAndAnswersDetailView::replied},
                                {this, &UQQuestionsAndAnswersDetailView::replyFailed});
}

void UQQuestionsAndAnswersDetailView::replied(const Answer& answer)
{
    isSending = false;
    hideAllHuds(this);
    toastInCenter("回复成功", this);
    const QString answered = std::exchange(target, QString());
    textView->setText(QString());
    saveReplyData(answered);
    loadDefault();
    myNewReplList << answer;
    if (detailModel)
        ++detailModel->reply_count;
    showRows();
}

void UQQuestionsAndAnswersDetailView::replyFailed(const RequestError& error)
{
    isSending = false;
    hideAllHuds(this);
    // The answer may be up already: the text goes, so as not to send it twice, and the answers are read again
    // to show whether it is among them.
    if (error.mayHaveBeenDone()) {
        target.clear();
        textView->setText(QString());
        loadDefault();
        refreshView();
        return toastInCenter("回复未能确认，请在列表中查看是否已发出", this);
    }
    if (error.refusedWith(TooOften))
        return toastInCenter("您的回复过于频繁,请稍后再试", this);
    toastInCenter(error.isRefusal() ? error.errorMsg : error.message(), this);
}

void UQQuestionsAndAnswersDetailView::loadDefault()
{
    textView->endEditing();
    textView->setPlaceholder(QuestionPrompt);
    calculTextHeight();
}
