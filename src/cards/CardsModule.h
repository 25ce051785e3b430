#pragma once

/// Registers the pictures and pages of the cards module.
void registerCardsModule();
