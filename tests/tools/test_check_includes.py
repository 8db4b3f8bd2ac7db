"""Tests of tools/check_includes.py on small trees made for each case."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_includes  # noqa: E402


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


class CheckIncludes(unittest.TestCase):
    # Headers every case may include; each case adds one including file.
    HEADERS = {
        "common/text.h": "",
        "slides/slides.h": "",
        "report/report.h": "",
        "report/model/internal/lines.h": "",
        "report/script/value.h": "",
        "report/script/internal/nodes.h": '#include "value.h"\n',
        "report/ui/preview.h": "",
        "labels/labels.h": "",
        "app/form1.h": "",
        "batch/commands.h": "",
        "tests/common/temp_dir.h": "",
    }

    def setUp(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        self.root = directory.name
        make_tree(self.root, self.HEADERS)

    def faults(self, path, include):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {**self.HEADERS, path: f'#include <vector>\n#include "{include}"\n'})
            return check_includes.check(root)

    def test_allowed_includes(self):
        cases = [
            ("slides/qdata.cpp", "common/text.h"),  # downward
            ("report/render/page.cpp", "report/report.h"),  # render sits above the engine's model
            ("report/model/lines.cpp", "internal/lines.h"),  # a folder's own internal header
            ("report/model/element.cpp", "report/model/internal/lines.h"),
            ("app/form1.cpp", "report/ui/preview.h"),
            ("app/form1.cpp", "labels/labels.h"),
            ("batch/print.cpp", "labels/labels.h"),
            ("tests/slides/test_qdata.cpp", "app/form1.h"),
            ("tests/report/test_x.cpp", "common/temp_dir.h"),  # found through the tests folder
            ("app/form1.cpp", "QWidget"),  # outside the tree
        ]
        for path, include in cases:
            self.assertEqual(self.faults(path, include), [], f"{path} -> {include}")

    def test_faults(self):
        cases = [
            ("common/text.cpp", "slides/slides.h", "common is below slides"),
            ("report/model/band.cpp", "report/ui/preview.h", "report is below report/ui"),
            ("report/render/page.cpp", "report/script/internal/nodes.h", "report/script/internal/ is for"),
            ("report/template/reader.cpp", "report/model/internal/lines.h", "report/model/internal/ is for"),
            ("tests/script/test_nodes.cpp", "report/script/internal/nodes.h", "report/script/internal/ is for"),
            ("batch/commands.cpp", "app/form1.h", "batch and app are peers"),
            ("app/form1.cpp", "batch/commands.h", "app and batch are peers"),
            ("batch/print.cpp", "report/ui/preview.h", "batch may not use report/ui"),
            ("slides/qdata.cpp", "tests/common/temp_dir.h", "module slides includes tests/ code"),
            ("scratch/tool.cpp", "common/text.h", "is in no module"),
        ]
        for path, include, reason in cases:
            faults = self.faults(path, include)
            self.assertEqual(len(faults), 1, f"{path} -> {include}: {faults}")
            self.assertIn(reason, faults[0])
            self.assertTrue(faults[0].startswith(path), faults[0])

    def test_internal_headers_find_their_folder(self):
        # report/script/internal/nodes.h includes "value.h", which the compiler finds in report/script/.
        self.assertEqual(check_includes.resolve(self.root, "report/script/internal/nodes.h", "value.h"),
                         "report/script/value.h")

    def test_build_trees_and_test_data_are_not_read(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {
                **self.HEADERS,
                "out/CMakeCache.txt": "",
                "out/app/moc_form1.cpp": '#include "batch/commands.h"\n',
                "tests/report/data/bad.h": '#include "report/script/internal/nodes.h"\n',
            })
            self.assertEqual(check_includes.check(root), [])



if __name__ == "__main__":
    unittest.main()
