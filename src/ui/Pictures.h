#pragma once

/// Registers the kit's own pictures and those that several features share.
void registerUiPictures();
