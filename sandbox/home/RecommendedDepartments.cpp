#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic recommendedDepartments([](Server& server) {
    server.serve("V2.0/treat/getCommenddeptList.json", "home/recommended-departments.json");
    server.accept({"V2.0/treat/submitUqdept.json"});
});

} // namespace
} // namespace sandbox
