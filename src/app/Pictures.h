#pragma once

/// The pictures of the launch, the guides and the tab bar.
void registerAppPictures();
