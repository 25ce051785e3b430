#pragma once

/// Registers the pictures and pages of the wallet and of paying.
void registerWalletModule();
