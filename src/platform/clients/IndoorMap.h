#pragma once

class Page;

/// The indoor-map client. It has no maps here, and its screen says so.
namespace IndoorMap {

/// The map screen, to be presented by itself or as the root of a presented stack. It closes either.
Page* makePage(int mapId);

} // namespace IndoorMap
