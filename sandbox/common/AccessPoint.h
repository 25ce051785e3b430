#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// Whether the request comes over the partner hospital's Wi-Fi. A real server sees that in the network; a
/// simulated device names its Wi-Fi in a header, and a client that names none counts as in the hospital.
bool isOnHospitalWifi(const Request& request);

} // namespace sandbox
