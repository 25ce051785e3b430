#include "qa/ranking/QaRankingModule.h"

#include "platform/pictures/Pictures.h"
#include "qa/ranking/UQQARankingVC.h"
#include "ui/Theme.h"

namespace {

constexpr QColor Gold{0xf5, 0xb8, 0x1e};
constexpr QColor Silver{0xa9, 0xb4, 0xc2};
constexpr QColor Bronze{0xd0, 0x8a, 0x4e};

void registerPictures()
{
    using namespace Art;
    Pictures::add({
        {"crown1", Icon{"workspace_premium", Gold, 22}},
        {"crown2", Icon{"workspace_premium", Silver, 22}},
        {"crown3", Icon{"workspace_premium", Bronze, 22}},
        {"icon_exceptionalhzw", Words{"打赏", Theme::SecondaryText, 12, {50, 15}}},
        {"icon_thumb_uphzw", Words{"点赞", Theme::SecondaryText, 12, {50, 15}}},
        {"icon_answerhzw", Words{"回答", Theme::SecondaryText, 12, {50, 15}}},
        {"icon_have_been_adoptedhzw", Words{"被采纳", Theme::SecondaryText, 12, {60, 15}}},
        {"icon_by_thumb_uphzw", Words{"被点赞", Theme::SecondaryText, 12, {60, 15}}},
    });
}

} // namespace

void registerQaRankingModule()
{
    registerPictures();
    routes::add<routes::AnswererRanking, UQQARankingVC>();
}
