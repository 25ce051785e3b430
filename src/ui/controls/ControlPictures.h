#pragma once

/// Registers the pictures of the bars, carousels, search controls and small controls.
void registerControlPictures();
