#include "sandbox/common/AccessPoint.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic thisHospital([](Server& server) {
    server.on("hos/service/all_service.json",
              [](Request& r) { return isOnHospitalWifi(r) ? ok(r.data("guide/this-hospital.json")) : ok(); });
});

} // namespace
} // namespace sandbox
