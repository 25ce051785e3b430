#pragma once

#include "ui/alerts/SpeedServiceOffer.h"

/// The offer of the in-patient speed-up service, on the Wi-Fi of a hospital that has it.
namespace SpeedUpOffers {

/// The user-defaults entries that hold the day of the last offer.
inline constexpr auto VisitorOfferKey = "kShowZYPrompt";
inline constexpr auto InPatientOfferKey = SpeedServiceOffer::ShownOnKey;

/// A visitor is invited to log in and an in-patient to subscribe, each at most once a day, and never
/// over another pop-up.
void showWhenDue();
/// Subscribes the user and tells them the outcome.
void openBillRequest();

} // namespace SpeedUpOffers
