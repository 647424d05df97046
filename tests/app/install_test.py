"""What `cmake --install` and the Debian package put on a Linux desktop.

usage: install_test.py BUILD_DIR [unittest options]
"""

import glob
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

from xharness import Session, XServer

BUILD = sys.argv.pop(1)
with open(os.path.join(BUILD, "version.json"), encoding="utf-8") as _version:
    VERSION = json.load(_version)
APP_ID = VERSION["appId"]


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs)


def png_size(path):
    with open(path, "rb") as image:
        header = image.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        run("cmake", "--install", BUILD, "--prefix", "/usr", env=dict(os.environ, DESTDIR=cls.scratch.name))
        cls.root = os.path.join(cls.scratch.name, "usr")

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_installs_the_program_its_desktop_files_and_icons(self):
        installed = sorted(os.path.relpath(os.path.join(d, f), self.root)
                           for d, _, files in os.walk(self.root) for f in files)
        self.assertEqual(installed, sorted([
            "bin/tintbox",
            f"share/applications/{APP_ID}.desktop",
            f"share/metainfo/{APP_ID}.metainfo.xml",
            f"share/icons/hicolor/16x16/apps/{APP_ID}.png",
            f"share/icons/hicolor/32x32/apps/{APP_ID}.png",
            "share/doc/tintbox/copyright",
            "share/doc/tintbox/changelog.gz",
            "share/man/man1/tintbox.1.gz",
        ]))
        for size in (16, 32):
            self.assertEqual(png_size(f"{self.root}/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"),
                             (size, size))

    def test_desktop_entry_is_valid_and_names_the_program(self):
        path = f"{self.root}/share/applications/{APP_ID}.desktop"
        result = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotIn("error:", result.stdout)
        with open(path, encoding="utf-8") as entry:
            fields = dict(line.split("=", 1) for line in entry.read().splitlines() if "=" in line)
        self.assertEqual(fields["Name"], VERSION["productName"])
        self.assertRegex(fields["Comment"], r"^[ -~]+$")  # English, for every desktop
        self.assertEqual(fields["Comment[ja]"], VERSION["comments"])
        self.assertEqual(fields["Exec"], "tintbox")
        self.assertEqual(fields["Icon"], APP_ID)
        self.assertEqual(fields["Categories"], "Graphics;Utility;")

    def test_appstream_metadata_is_valid(self):
        path = f"{self.root}/share/metainfo/{APP_ID}.metainfo.xml"
        result = subprocess.run(["appstreamcli", "validate", "--no-net", path], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        with open(path, encoding="utf-8") as metainfo:
            text = metainfo.read()
        self.assertIn(f'<release version="{VERSION["productVersion"]}"', text)
        self.assertIn("<project_license>MIT</project_license>", text)
        self.assertIn("<developer_name>Tintbox developers</developer_name>", text)
        self.assertIn(f'<summary xml:lang="ja">{VERSION["comments"]}</summary>', text)
        self.assertIn(f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>', text)

    def test_executable_carries_the_version_block_as_a_package_note(self):
        notes = run("readelf", "--notes", f"{self.root}/bin/tintbox").stdout
        found = re.search(r"Packaging Metadata: (\{.*\})", notes)
        self.assertTrue(found, notes)
        metadata = json.loads(found.group(1))
        self.assertEqual(metadata["type"], "deb")
        self.assertEqual(metadata["name"], VERSION["productName"])
        self.assertEqual(metadata["version"], VERSION["productVersion"])
        self.assertEqual(metadata["comments"], VERSION["comments"])
        self.assertEqual(metadata["originalFilename"], VERSION["originalFilename"])


class DebianPackage(unittest.TestCase):
    def test_package_declares_its_dependencies_and_its_program_starts(self):
        with tempfile.TemporaryDirectory() as scratch:
            run("cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", scratch)
            (package,) = glob.glob(os.path.join(scratch, "*.deb"))
            fields = run("dpkg-deb", "--field", package).stdout
            self.assertRegex(fields, r"Package: tintbox\n")
            self.assertRegex(fields, rf"Version: {re.escape(VERSION['productVersion'])}\n")
            self.assertRegex(fields, r"Depends: .*libqt6widgets6")
            self.assertRegex(fields, r"Depends: .*qt6-qpa-plugins")
            self.assertRegex(fields, r"Recommends: fonts-ipafont-gothic.*qt6-translations-l10n.*qt6-wayland")
            self.assertRegex(fields, r"Maintainer: Tintbox developers <maintainers@tintbox\.org>\n")

            # Debian's own checks: no error and no warning, no tag overridden.
            checked = subprocess.run(["lintian", "--fail-on", "error,warning", package],
                                     capture_output=True, text=True)
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
            self.assertNotRegex(checked.stdout, r"(?m)^[EW]: ")

            root = os.path.join(scratch, "root")
            run("dpkg-deb", "--extract", package, root)
            with XServer() as server:
                session = Session(server)
                program = session.launch([os.path.join(root, "usr/bin/tintbox")])
                try:
                    window = session.wait_for_window("Form1")
                    session.request_close(window)
                    self.assertEqual(program.wait(timeout=30), 0)
                finally:
                    if program.poll() is None:
                        program.kill()
                    session.close()


if __name__ == "__main__":
    unittest.main()
