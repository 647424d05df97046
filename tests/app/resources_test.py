"""The resources and imports of the built Tintbox.exe, read from the file."""

import json
import struct
import sys
import unittest

import pefile

EXE = sys.argv.pop(1)
with open(sys.argv.pop(1), encoding="utf-8") as _version:
    VERSION = json.load(_version)

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
JAPANESE = 0x0411

# DLLs that every Windows installation carries.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "msvcrt.dll",
               "oleacc.dll", "ole32.dll", "oleaut32.dll"}


def resources(pe, kind):
    """{id: (language, data)} for one resource type."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for item in entry.directory.entries:
            for language in item.directory.entries:
                data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
                found[item.id] = (language.id, data)
    return found


class TintboxExe(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(EXE)

    def test_is_a_64_bit_gui_program(self):
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])
        self.assertEqual(self.pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])

    def test_imports_only_windows_own_dlls(self):
        imported = {entry.dll.decode().lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT}
        self.assertLessEqual(imported, SYSTEM_DLLS)

    def test_version_block(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        a, b, c, d = (int(part) for part in VERSION["fixed"].split("."))
        expected = ((a << 16) | b, (c << 16) | d)
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), expected)
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), expected)
        self.assertEqual(fixed.FileType, 1)  # VFT_APP
        strings, translations = {}, []
        for info in self.pe.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                for table in info.StringTable:
                    strings[table.LangID] = {k.decode(): v.decode() for k, v in table.entries.items()}
            elif info.Key == b"VarFileInfo":
                for var in info.Var:
                    translations.append(var.entry[b"Translation"])
        self.assertEqual(strings, {b"041104B0": {
            "FileVersion": VERSION["fileVersion"], "ProductVersion": VERSION["productVersion"],
            "Comments": VERSION["comments"], "FileDescription": VERSION["fileDescription"],
            "ProductName": VERSION["productName"],
            "InternalName": VERSION["internalName"],
            "OriginalFilename": VERSION["originalFilename"]}})
        self.assertEqual(translations, ["0x0411 0x04b0"])
        self.assertEqual({language for language, _ in resources(self.pe, RT_VERSION).values()}, {JAPANESE})

    def test_icon_group_one_holds_the_two_sixteen_colour_images(self):
        groups = resources(self.pe, RT_GROUP_ICON)
        self.assertEqual(list(groups), [1])
        directory = groups[1][1]
        reserved, kind, count = struct.unpack_from("<HHH", directory)
        self.assertEqual((reserved, kind, count), (0, 1, 2))
        images = resources(self.pe, RT_ICON)
        listed = {}
        for n in range(count):
            width, height, colours, _, planes, bits, size, image_id = struct.unpack_from(
                "<BBBBHHIH", directory, 6 + 14 * n)
            listed[image_id] = (width, height, colours, bits)
            self.assertEqual(size, len(images[image_id][1]))
        self.assertEqual(listed, {30001: (32, 32, 16, 4), 30002: (16, 16, 16, 4)})

        for image_id, side in ((30001, 32), (30002, 16)):
            data = images[image_id][1]
            header = struct.unpack_from("<IiiHHI", data)
            self.assertEqual(header, (40, side, 2 * side, 1, 4, 0))
            palette = [data[40 + 4 * i:43 + 4 * i] for i in range(16)]
            self.assertIn(bytes([0, 255, 255]), palette)  # yellow, stored blue-green-red
            # The mask marks the corners transparent and the centre opaque.
            mask_row = ((side + 31) // 32) * 4
            mask = data[40 + 64 + side * ((side * 4 + 31) // 32) * 4:]
            self.assertEqual(len(mask), side * mask_row)
            self.assertTrue(mask[0] & 0x80)  # bottom-left pixel
            self.assertFalse(mask[(side // 2) * mask_row + side // 16] & (0x80 >> (side // 2 % 8)))

    def test_manifest_asks_for_common_controls_6_and_per_monitor_dpi(self):
        manifest = resources(self.pe, RT_MANIFEST)[1][1].decode()
        self.assertIn('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"', manifest)
        self.assertIn("PerMonitorV2", manifest)

    def test_manifest_names_every_windows_the_exe_runs_on(self):
        manifest = resources(self.pe, RT_MANIFEST)[1][1].decode()
        for windows in ("35138b9a-5d96-4fbd-8e2d-a2440225f93a",   # 7
                        "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",   # 8
                        "1f676c76-80e1-4239-95bb-83d0f6d0da78",   # 8.1
                        "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"):  # 10 and 11
            self.assertIn(f'<supportedOS Id="{{{windows}}}"/>', manifest)

    def test_imports_no_function_newer_than_windows_7(self):
        # The per-monitor DPI functions are looked up at run time instead.
        imported = {entry.name.decode() for dll in self.pe.DIRECTORY_ENTRY_IMPORT
                    for entry in dll.imports if entry.name}
        for newer in ("GetDpiForWindow", "GetDpiForSystem", "AdjustWindowRectExForDpi"):
            self.assertNotIn(newer, imported)


if __name__ == "__main__":
    unittest.main()
