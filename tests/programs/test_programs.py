"""The four programs as a user starts them."""
import errno
import os
import stat
import struct
import subprocess
import unittest
from datetime import date, timedelta
from pathlib import Path

from kill_test import BACK_TO_HOME, event, log_in_and_add_a_plan
from programs import Drive, Workplace, run


class Programs(unittest.TestCase):
    def setUp(self):
        self.place = self.enterContext(Workplace())

    def send(self, event):
        return run("quorin", "--profile", self.place.profile, "--send", event)

    def test_each_program_explains_itself(self):
        for program in ("quorin", "quorin-drive", "quorin-sandbox"):
            with self.subTest(program):
                self.assertIn("Usage:", run(program, "--help").stdout)
                self.assertRegex(run(program, "--version").stdout, rf"^{program} \d+\.\d+\.\d+")

    def test_bad_settings_end_in_one_line_and_status_2(self):
        settings = self.place.folder / "bad.ini"
        for contents in (None, "[hosts]\n"):
            if contents:
                settings.write_text(contents)
            result = run("quorin", "--config", settings, "--profile", self.place.profile)
            self.assertEqual(result.returncode, 2)
            self.assertRegex(result.stderr, r"\Aquorin: .*bad\.ini.*hosts/default.*\n\Z")

    def mount_small_disk(self, folder, options):
        """A file system of its own for the folder, which the test takes down again."""
        folder.mkdir(parents=True, exist_ok=True)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", folder], capture_output=True,
                                 text=True)
        if mounted.returncode:
            self.skipTest(f"a file system cannot be mounted here: {mounted.stderr.strip()}")
        self.addCleanup(subprocess.run, ["umount", "--lazy", folder])

    def test_a_profile_that_cannot_be_used_ends_in_one_line_naming_it_and_status_2(self):
        a_file = self.place.folder / "a-file"
        a_file.write_text("")
        read_only = self.place.folder / "read-only"
        if os.geteuid() == 0:
            self.mount_small_disk(read_only, "ro,size=64k")
        else:
            read_only.mkdir()
            read_only.chmod(0o500)
        for profile, problem in ((a_file, "is a file, not a folder"), (read_only, "is read-only")):
            for program in ("quorin", "quorin-drive"):
                with self.subTest(program=program, problem=problem):
                    result = run(program, "--config", self.place.settings, "--profile", profile, script="")
                    self.assertEqual(result.returncode, 2)
                    # Qt may say something of its own before.
                    self.assertRegex(result.stderr, rf"(\A|\n){program}: the profile \S*{profile.name} {problem}\n\Z")

    def test_a_disk_that_fills_while_the_application_runs_loses_neither_the_login_nor_the_reminders(self):
        self.mount_small_disk(self.place.profile, "size=2m,mode=700")
        log_in_and_add_a_plan(self.place)
        filler = self.place.profile / "filler"
        days = [date.today() + timedelta(days=number) for number in (1, 2)]
        with Drive(self.place) as app:
            app.do("expect 健康资讯", "wait 500")
            with filler.open("wb", buffering=0) as file:
                with self.assertRaises(OSError) as full:
                    while True:
                        file.write(b"\0" * 4096)
                self.assertEqual(full.exception.errno, errno.ENOSPC)
            # Coming to the front writes the token and the caches; a dose that rings and a saved plan, the
            # reminders.
            app.do(*BACK_TO_HOME, event(event="background"), event(event="foreground"), "tap 个人中心",
                   "expect 健康用户8000", event(event="clock", time=f"{days[0]}T08:01:00"),
                   "expect 时间到了，快去用药吧！", event(event="network", kind="wifi"), "tap 打卡赢积分",
                   "tap 维生素D", "expect 打卡记录：", "tap 保存", "expect 我已经康复啦", "wait 2000")
        full = run("quorin", *self.place.options)
        self.assertEqual(full.returncode, 2)
        self.assertRegex(full.stderr, r"\Aquorin: the profile \S*profile is on a full disk\n\Z")

        filler.unlink()
        with Drive(self.place) as app:
            app.do("expect 健康资讯", "wait 500", *BACK_TO_HOME, "tap 个人中心", "expect 健康用户8000",
                   event(event="clock", time=f"{days[1]}T08:01:00"), "expect 时间到了，快去用药吧！")
        self.assertEqual(list(self.place.profile.glob("*.damaged")), [])

    def test_a_script_stops_at_its_first_failure(self):
        picture = self.place.folder / "never.png"
        result = run("quorin-drive", *self.place.options, script=f"wait 1\nkey Nonsense\nshot {picture}\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("line 2", result.stderr)
        self.assertFalse(picture.exists())

    def test_a_first_run_reaches_the_tabs_and_takes_messages_from_later_starts(self):
        self.assertEqual(self.send('{"event":"background"}').returncode, 1)
        with Drive(self.place) as app:
            app.do("expect 医院免费WiFi", *["drag 330 400 40 400"] * 3, "tap 立即体验", "expect 健康资讯", "wait 3000")
            self.assertEqual(stat.S_IMODE(self.place.profile.stat().st_mode), 0o700)
            made = {path.name: stat.S_IMODE(path.stat().st_mode) for path in self.place.profile.rglob("*")}
            self.assertLessEqual({"lock", "ZVCoreDataModel.sqlite", "pictures"}, made.keys())
            self.assertEqual({name: mode for name, mode in made.items() if mode & 0o077}, {})

            self.assertEqual(self.send('{"event":"network","kind":"4g"}').returncode, 0)
            self.assertEqual(self.send('{"event":"earthquake"}').returncode, 1)
            self.assertEqual(run("quorin", *self.place.options).returncode, 0)
            self.assertIsNone(app.process.poll())

    def test_the_web_engine_is_loaded_with_the_first_web_page_and_no_sooner(self):
        def libraries():
            return Path(f"/proc/{app.process.pid}/maps").read_text()

        with Drive(self.place) as app:
            app.do("expect 医院免费WiFi", *["drag 330 400 40 400"] * 3, "tap 立即体验", "expect 广告图片")
            for library in ("libQt6WebEngineCore", "libQt6Multimedia", "libquorin-"):
                self.assertNotIn(library, libraries())
            page = "".join(app.do("tap 187 330", "expect 积分怎么用"))
            self.assertIn("每天签到领积分，连续签到七天另有健康好礼。", page)
            self.assertIn("/lib/quorin/libquorin-web.so", libraries())

    def test_a_small_screen_shows_the_whole_phone_smaller(self):
        def size_of(picture):
            return struct.unpack(">II", picture.read_bytes()[16:24])

        # 1280 × 1024 device pixels at two to a point, where the phone's 667 points would need 1334 of them.
        screen = self.place.folder / "screen.json"
        screen.write_text('{"screens": [{"name": "small", "x": 0, "y": 0, "width": 640, "height": 512, "dpr": 2}]}')
        picture = self.place.folder / "small.png"
        with Drive(self.place, QT_QPA_PLATFORM=f"offscreen:configfile={screen}") as app:
            app.do("expect 医院免费WiFi", *["drag 330 400 40 400"] * 3, "tap 立即体验", "expect 健康资讯",
                   f"shot {picture}")
            width, height = size_of(picture)
            self.assertLessEqual(height, 1024 - 32)
            self.assertGreaterEqual(height, 900)
            self.assertAlmostEqual(width / height, 375 / 667, delta=0.01)
            # The tab bar is within reach: a tap on its last tab, in points, opens the news.
            texts = app.do("wait 3000", "key Escape", "key Escape", "tap 337 643", "wait 1000")
            self.assertTrue(any(text.endswith("阅读量") for text in texts), texts)

        # A scale factor of the user's own still counts, and the window still fits.
        with Drive(self.place, QT_QPA_PLATFORM=f"offscreen:configfile={screen}", QT_SCALE_FACTOR="0.5") as app:
            app.do("expect 健康资讯", f"shot {picture}")
            width, height = size_of(picture)
            self.assertAlmostEqual(height, 667, delta=1)
            self.assertAlmostEqual(width, 375, delta=1)

    def test_a_real_device_takes_no_events(self):
        self.place.settings.write_text(self.place.settings.read_text().replace("simulated=true", "simulated=false"))
        result = run("quorin-drive", *self.place.options, script='send {"event":"background"}\n')
        self.assertEqual(result.returncode, 1)


if __name__ == "__main__":
    unittest.main()
