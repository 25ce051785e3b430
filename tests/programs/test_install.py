"""The programs as `cmake --install` lays them out under a prefix, started from there."""
import configparser
import os
import struct
import subprocess
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from programs import ENVIRONMENT, Drive, Workplace, run

APP_ID = "health.quorin.Quorin"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def png_size(path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temporary = tempfile.TemporaryDirectory()
        cls.prefix = Path(cls.temporary.name) / "prefix"
        subprocess.run(["cmake", "--install", os.environ["QUORIN_BUILD"], "--prefix", cls.prefix], check=True,
                       capture_output=True, timeout=300)
        cls.bin = cls.prefix / "bin"

    @classmethod
    def tearDownClass(cls):
        cls.temporary.cleanup()

    def test_the_menu_entry_names_an_installed_program_and_an_icon_of_every_size(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(self.prefix / "share" / "applications" / f"{APP_ID}.desktop", encoding="utf-8")
        desktop = entry["Desktop Entry"]
        self.assertEqual(desktop["Type"], "Application")
        self.assertTrue(os.access(self.bin / desktop["Exec"].split()[0], os.X_OK))
        self.assertEqual(desktop["Icon"], APP_ID)
        icons = self.prefix / "share" / "icons" / "hicolor"
        for side in ICON_SIZES:
            with self.subTest(side=side):
                self.assertEqual(png_size(icons / f"{side}x{side}" / "apps" / f"{APP_ID}.png"), (side, side))
        self.assertIn("<svg", (icons / "scalable" / "apps" / f"{APP_ID}.svg").read_text())

    def test_the_metainfo_launches_the_menu_entry_and_names_the_installed_version(self):
        component = ElementTree.parse(self.prefix / "share" / "metainfo" / f"{APP_ID}.metainfo.xml").getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("launchable"), f"{APP_ID}.desktop")
        version = run("quorin", "--version", folder=self.bin).stdout.split()[1]
        self.assertEqual(component.find("releases/release").get("version"), version)

    def test_the_installed_program_starts_and_takes_messages(self):
        with Workplace(self.bin) as place:
            application = subprocess.Popen([self.bin / "quorin", *place.options], env=ENVIRONMENT,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            self.addCleanup(application.communicate)
            self.addCleanup(application.kill)
            # The running application answers once its window stands; until then the message finds no one.
            message = ["--profile", place.profile, "--send", '{"event":"network","kind":"4g"}']
            deadline = time.monotonic() + 120
            while run("quorin", *message, folder=self.bin).returncode != 0:
                self.assertIsNone(application.poll(), "the installed quorin ended")
                self.assertLess(time.monotonic(), deadline, "the installed quorin never answered")
                time.sleep(0.1)

    def test_the_installed_modules_are_loaded_from_the_prefix(self):
        with Workplace(self.bin) as place, Drive(place) as app:
            app.do("expect 医院免费WiFi", *["drag 330 400 40 400"] * 3, "tap 立即体验", "expect 广告图片")
            app.do("tap 187 330", "expect 积分怎么用")
            libraries = Path(f"/proc/{app.process.pid}/maps").read_text()
            self.assertIn(f"{self.prefix}/lib/quorin/libquorin-web.so", libraries)


if __name__ == "__main__":
    unittest.main()
