"""The layer check on small trees of its own: what it refuses, what it lets pass and what it counts."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check-layers"

# Two features above the web layer; neither includes the other.
BASE = {
    "Common/Notifications.h": "",
    "ui/Theme.h": "",
    "platform/controls/Palette.h": "",
    "web/CMakeLists.txt": "quorin_module(web)\n",
    "web/Bridge.h": "",
    "plans/CMakeLists.txt": "quorin_module(plans web)\n",
    "plans/Plan.h": "",
    "home/CMakeLists.txt": "quorin_module(home web)\n",
    "home/Page.cpp": '#include "web/Bridge.h"\n',
    "api/CMakeLists.txt": "quorin_module(api)\n",
    "routes/HomeRoutes.h": "struct Home {\n    QString id;\n};\n",
}


def check(changes):
    with tempfile.TemporaryDirectory() as root:
        for name, text in {**BASE, **changes}.items():
            (Path(root) / "src" / name).parent.mkdir(parents=True, exist_ok=True)
            (Path(root) / "src" / name).write_text(text)
        done = subprocess.run([sys.executable, "-B", str(CHECK), root], capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr


class LayerCheck(unittest.TestCase):
    def assertRefused(self, changes, message):
        code, _, problems = check(changes)
        self.assertNotEqual(code, 0)
        self.assertIn(message, problems)

    def assertPasses(self, changes):
        code, _, problems = check(changes)
        self.assertEqual((code, problems), (0, ""))

    def test_a_feature_is_linked_only_where_it_is_included(self):
        self.assertPasses({})
        linked = {"home/CMakeLists.txt": "quorin_module(home web plans)\n"}
        self.assertRefused(linked, "home links plans, but includes none of it")
        self.assertPasses({**linked, "home/Page.cpp": '#include "plans/Plan.h"\n#include "web/Bridge.h"\n'})

    def test_a_request_function_hands_json_only_where_it_is_named_or_uncalled(self):
        facade = {"api/Calls.h": "namespace HTTPRequest {\n\nvoid getPlan(const QString& id, OnReply success,\n"
                                 "             OnError failure);\nvoid getHotActivity(OnReply success, OnError failure);"
                                 "\n\n} // namespace HTTPRequest\n"}
        self.assertPasses(facade)
        called = {**facade, "home/Page.cpp": 'void f() { HTTPRequest::getPlan("1", {}, {}); }\n'}
        self.assertRefused(called, "src/api/Calls.h: getPlan hands its callers JSON; hand them a record")
        self.assertPasses({**facade, "home/Page.cpp": "void f() { HTTPRequest::getHotActivity({}, {}); }\n"})

    def test_a_feature_reads_keys_only_in_a_records_reader_or_a_named_file(self):
        reader = ('Plan Plan::from(const QJsonValue& json)\n{\n    return {UQstringForKey(json, "id")};\n}\n'
                  'QList<Row> rowsFrom(const QJsonValue& list, const QString& key)\n{\n    return {list["rows"]};\n}\n')
        self.assertPasses({"plans/PlanRecords.cpp": reader, "ads/partners/Tool.cpp": 'x = reply["ad"];\n'})
        self.assertRefused({"plans/PlanPage.cpp": reader + 'void show(const QJsonValue& reply) { reply["title"]; }\n'},
                           'src/plans/PlanPage.cpp: reads "title" of JSON')
        self.assertRefused({"home/Page.cpp": 'int n = intForKey(result,\n    "count");\n'}, 'reads "count" of JSON')

    def test_a_route_holds_json_only_for_a_web_pages_login(self):
        self.assertPasses({"routes/AccountRoutes.h": "struct Login {\n    QJsonObject loginParaDic;\n};\n"})
        self.assertRefused({"routes/HomeRoutes.h": "struct Home {\n    QJsonValue payload;\n};\n"},
                           "src/routes/HomeRoutes.h: payload carries JSON; give the page a record")

    def test_the_counts_take_in_the_named_exceptions(self):
        _, counts, _ = check({
            "api/Calls.h": "namespace HTTPRequest {\nvoid getHotActivity(OnReply success, OnError failure);\n}\n",
            "home/Page.cpp": "void f() { HTTPRequest::getHotActivity({}, {}); }\n",
            "ads/partners/Tool.cpp": 'a = reply["ad"];\nb = UQstringForKey(reply, "id");\n',
            "routes/AccountRoutes.h": "struct Login {\n    QJsonObject loginParaDic;\n};\n",
        })
        self.assertIn("1 request functions with a caller hand it, 2 keys are read in features' files, "
                      "1 fields of routes hold it", counts)


if __name__ == "__main__":
    unittest.main()
