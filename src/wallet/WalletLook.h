#pragma once

#include "Common/text/Quantities.h"
#include "ui/Theme.h"

/// What the wallet's pages share.
namespace WalletLook {

/// The blue of the wallet's header, amounts and buttons.
inline constexpr QColor Blue{51, 158, 226};
inline constexpr QColor Title{51, 51, 51};
inline constexpr QColor Caption{102, 102, 102};
inline constexpr QColor Faint{153, 153, 153};

/// The cents that a text of yuan says, beyond the cent cut off; none for a text that is no price (see
/// priceCentsOf()).
std::optional<qint64> centsOfText(const QString& text);

} // namespace WalletLook
