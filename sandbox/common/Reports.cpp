#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// Logs and statistics change nothing that the application reads back; tests find them in the request log.
const Topic reports([](Server& server) {
    server.accept({
        "V2.0/data/saveAppInvokeErrorLog.json",
        "V2.0/data/app_data.html",
        "V2.0/deviceinfo/upload.html",
        "V2.0/user/addUserLog.html",
        "V2.0/user/userLeaveLog.html",
        "V2.0/user/adHospitalLog.json",
        "api/data/datalog.json",
        "api/data/hospitallog.json",
        "api/data/adlog.json",
        "api/activity/cat_click.json",
    });
});

} // namespace
} // namespace sandbox
