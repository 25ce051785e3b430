#pragma once

/// Registers the pictures of the notices and of the sparkle.
void registerEffectPictures();
