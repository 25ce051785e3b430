#include "ads/AdSizes.h"

#include "platform/view/Screen.h"

#include <array>

using enum AdPartner;

namespace {

constexpr QSizeF FullScreen{720, 1280};
constexpr QSizeF Portrait{512, 768};
constexpr QSizeF Thumbnail{300, 200};

} // namespace

bool partnerServes(AdPartner partner, AdKind kind)
{
    switch (partner) {
    case Unknown:
        return false;
    case Own:
        return kind != AdKind::InFeed;
    case Baidu:
        return kind == AdKind::Splash || kind == AdKind::Banner;
    case SM:
        return kind != AdKind::Banner;
    case Mutual:
        return kind == AdKind::InFeed;
    default:
        return true;
    }
}

QSizeF requestedAdSize(AdPartner partner, AdKind kind, QSizeF hostSize)
{
    const auto byKind = [kind](QSizeF splash, QSizeF popup, QSizeF inFeed, QSizeF banner) {
        return std::array{splash, popup, inFeed, banner}[int(kind) - int(AdKind::Splash)];
    };
    switch (partner) {
    case SM:
        return byKind({640, 960}, {300, 250}, hostSize, hostSize);
    case JG:
        return byKind(FullScreen, FullScreen, {300, 300}, hostSize);
    case YN:
        return byKind(FullScreen, {300, 360}, FullScreen, {300, 360});
    case Adwo:
        return byKind(FullScreen, Portrait, Thumbnail, {600, 100});
    case AdView:
        return byKind({640, 960}, Portrait, {600, 300}, hostSize);
    default:
        return byKind(FullScreen, Portrait, Thumbnail, hostSize);
    }
}

QSizeF displayedAdSize(AdPartner partner, AdKind kind, QSizeF hostSize)
{
    const bool fillsFrame = partner == Own || partner == JG || partner == YN || partner == AdView;
    return kind == AdKind::Popup && fillsFrame ? popupFrameSize(partner) : hostSize;
}

QSizeF popupFrameSize(AdPartner partner)
{
    constexpr qreal width = Screen::Width - 60;
    switch (partner) {
    case SM:
        return {300, 250};
    case YN:
        return {300, 360};
    case Adwo:
    case AdView:
    case SouMi:
        return Portrait / 2;
    default:
        return {width, width / 260 * 350};
    }
}
