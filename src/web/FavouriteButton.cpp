#include "web/FavouriteButton.h"

#include "Common/Notifications.h"
#include "api/FavouriteArticleCalls.h"
#include "models/HealthTaskList.h"
#include "platform/clients/Analytics.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int FavouriteTask = 12;
constexpr qreal GlyphSize = 22;

} // namespace

FavouriteButton::FavouriteButton(const Frame& frame)
    : Button(frame, Picture::glyph(0xE652, GlyphSize, Theme::SecondaryText), "收藏")
{
    setPicture("h5_collected", Selected);
    setOnTap({this, &FavouriteButton::collectClick});
    hide();
    Notifications::LoginSuccess.observe({this, &FavouriteButton::askState});
}

void FavouriteButton::setArticle(const QString& id)
{
    hosInfoId = id;
    hide();
    askState();
}

void FavouriteButton::askState()
{
    if (hosInfoId.isEmpty())
        return;
    const auto answered = [this, id = hosInfoId](bool collected) {
        if (id == hosInfoId)
            showState(collected);
    };
    HTTPRequest::findInfoIsCollectionWithId(hosInfoId, {this, answered}, {});
}

void FavouriteButton::showState(bool collected)
{
    setSelected(collected);
    setAccessibleName(collected ? "取消收藏" : "收藏");
    show();
}

void FavouriteButton::collectClick()
{
    const bool adds = !isSelected();
    const OnFlag answered{this, [this, adds, id = hosInfoId](bool granted) {
                              setInteractive(true);
                              onIdle();
                              if (granted)
                                  didChange(id, adds);
                          }};
    const OnError failed{this, [this, adds] {
                             setInteractive(true);
                             onIdle();
                             toastInCenter(adds ? "收藏失败" : "取消收藏失败");
                         }};

    // The page's overlay does not cover the bar.
    setInteractive(false);
    onBusy(adds ? "收藏中..." : "取消收藏中...");
    if (adds)
        return HTTPRequest::addCollectionHosInfoWithId(hosInfoId, answered, failed);
    Analytics::event("cancelcollectaritcle", "取消收藏资讯");
    HTTPRequest::delCollectionHosInfoWithId(hosInfoId, answered, failed);
}

void FavouriteButton::didChange(const QString& id, bool collected)
{
    if (collected) {
        PublicConfig::finshTaskOfAlertView(FavouriteTask);
        Analytics::event("collectaritcle", "收藏资讯");
    }
    if (id == hosInfoId)
        showState(collected);
    Notifications::FavoriteStatusChange.post();
}
