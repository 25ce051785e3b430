#pragma once

#include "ads/AdTypes.h"

#include <QSizeF>

/// Whether the partner is asked for this kind of place at all.
bool partnerServes(AdPartner partner, AdKind kind);
/// The size to ask of the partner; `hostSize` where it has none of its own for the kind.
QSizeF requestedAdSize(AdPartner partner, AdKind kind, QSizeF hostSize);
/// The size of the view that shows the partner's advertisement.
QSizeF displayedAdSize(AdPartner partner, AdKind kind, QSizeF hostSize);
/// The size of the pop-up's frame around it.
QSizeF popupFrameSize(AdPartner partner);
