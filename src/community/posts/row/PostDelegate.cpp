#include "community/posts/row/PostDelegate.h"

#include "Common/json/Readers.h"
#include "api/CirclePeopleCalls.h"
#include "api/CirclePostCalls.h"
#include "platform/view/View.h"
#include "routes/CirclesRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/Routes.h"
#include "ui/overlays/Messages.h"

namespace {

using Post = UQCircleContentModel;

struct Reactions {
    View* page;
    Callback<const PostEdit&> apply;

    void like(const Post& post) const
    {
        const PostEdit edit = editOfPost(post.contentId, [](Post& liked) {
            ++liked.yesCount;
            liked.hasYes = true;
        });
        showLoadingGif(page);
        UQHealthVCRequest::up(post.contentId, agreed(edit), refused());
    }

    void favourite(const Post& post) const
    {
        const PostEdit edit =
            editOfPost(post.contentId, [was = post.isStore](Post& each) { each.isStore = !was; });
        showLoadingGif(page);
        UQHealthVCRequest::storeTieZi(post.contentId, post.isStore, agreed(edit), refused());
    }

    void follow(const Post& post) const
    {
        const PostEdit edit = [author = post.userId, was = post.status](Post& each) {
            if (each.userId == author)
                each.status = !was;
        };
        showLoadingGif(page);
        UQHealthVCRequest::watch(post.userId, post.status, agreed(edit), refused());
    }

    Action agreed(const PostEdit& edit) const
    {
        return {page, [*this, edit] {
                    hideAllHuds(page);
                    apply(edit);
                }};
    }

    OnError refused() const
    {
        return {page, [*this](const RequestError& error) {
                    hideAllHuds(page);
                    if (!error.message().isEmpty())
                        toast(error.message());
                }};
    }
};

} // namespace

PostEdit editOfPost(qint64 contentId, PostEdit change)
{
    return [contentId, change](Post& post) {
        if (post.contentId == contentId)
            change(post);
    };
}

routes::Post detailOfListedPost(const QObject* owner, const Post& post,
                                std::function<void(const PostEdit&)> apply)
{
    const qint64 id = post.contentId;
    const auto didUp = [apply, id](const Post& liked) {
        apply(editOfPost(id, [&liked](Post& listed) {
            listed.yesCount = liked.yesCount;
            listed.hasYes = liked.hasYes;
        }));
    };
    const auto didComment = [apply, id] { apply(editOfPost(id, [](Post& listed) { ++listed.replyCount; })); };
    return {
        .contentId = id, .topicId = post.topicId, .didUp = {owner, didUp}, .didComment = {owner, didComment}};
}

PostDelegate usualPostDelegate(View* page, OnPost openPost, Callback<const PostEdit&> apply)
{
    const Reactions reactions{page, apply};
    return {
        .didTapUserIcon = {page, [](const QString& userId) { routes::push(routes::PersonalPage{userId}); }},
        .didSelectCircleDetail = openPost,
        .gotoCirclePage = {page, [](const Post& post) { routes::push(routes::Topic{longOf(post.topicId)}); }},
        .watchTieZiOrNot = {page, [reactions](const Post& post) { reactions.follow(post); }},
        .storeTiez = {page, [reactions](const Post& post) { reactions.favourite(post); }},
        .upTieZi = {page, [reactions](const Post& post) { reactions.like(post); }},
        .gotoTieZiDetail = openPost,
        .gotoCircle = {page,
                       [](const Post& post) {
                           routes::push(routes::Circle{post.circleId, post.circle});
                       }},
    };
}
