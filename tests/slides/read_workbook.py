"""Prints what a spreadsheet reader sees in a workbook, for the workbook export tests: the sheet names, then for
each sheet (after the first, headed by "sheet=" and its name) the centre section of its page footer and every row
with its cells separated by tabs and a bold cell marked "*".

Usage: python3 read_workbook.py WORKBOOK.xlsx
"""
import sys

import openpyxl


def describe(path):
    workbook = openpyxl.load_workbook(path)
    lines = ["sheets=" + "|".join(workbook.sheetnames)]
    for index, sheet in enumerate(workbook.worksheets):
        if index > 0:
            lines.append("sheet=" + sheet.title)
        lines.append("footer=" + (sheet.oddFooter.center.text or ""))
        for row in sheet.iter_rows():
            lines.append("\t".join(("*" if cell.font.b else "") + ("" if cell.value is None else str(cell.value))
                                   for cell in row))
    return "".join(line + "\n" for line in lines)


if __name__ == "__main__":
    sys.stdout.buffer.write(describe(sys.argv[1]).encode("utf-8"))
