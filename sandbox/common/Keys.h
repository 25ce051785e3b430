#pragma once

/// Throw-away values: no real server accepts them.
namespace sandbox::keys {

inline constexpr auto Scrambler = "sandbox-scrambler";
inline constexpr auto BoxSignSalt = "sandbox-salt";

} // namespace sandbox::keys
