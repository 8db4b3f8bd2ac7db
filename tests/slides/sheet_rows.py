"""Prints the shape of each sheet of a workbook straight from its XML, for workbooks too long for openpyxl to read
in good time: per sheet one line with its name, its dimension, its number of rows, and the row number and cell
texts (separated by "|") of its second row (the first record) and of its last row.

Usage: python3 sheet_rows.py WORKBOOK.xlsx
"""
import re
import sys
import zipfile

CHUNK = 1 << 20
EDGE = 1 << 16


def describe_row(xml):
    number = re.match(rb'r="(\d+)"', xml).group(1).decode()
    texts = re.findall(rb"<t[^>]*>([^<]*)</t>", xml.split(b"</row>")[0])
    return number + ":" + "|".join(text.decode("utf-8") for text in texts)


def describe_sheet(stream):
    """Counts the rows while keeping only the head and the tail of the part, so memory stays small."""
    head, tail, carry, rows = b"", b"", b"", 0
    while chunk := stream.read(CHUNK):
        data = carry + chunk
        rows += data.count(b"<row ")
        carry = data[-4:]
        if len(head) < EDGE:
            head += chunk[:EDGE]
        tail = (tail + chunk)[-EDGE:]
    dimension = re.search(rb'<dimension ref="([^"]*)"', head).group(1).decode()
    pieces = head.split(b"<row ")
    first = describe_row(pieces[2]) if len(pieces) > 2 else "-"
    last = describe_row(tail.rsplit(b"<row ", 1)[1]) if rows else "-"
    return f"dimension={dimension} rows={rows} first={first} last={last}"


def describe(path):
    lines = []
    with zipfile.ZipFile(path) as workbook:
        names = re.findall(r'<sheet name="([^"]*)"', workbook.read("xl/workbook.xml").decode("utf-8"))
        for number, name in enumerate(names, 1):
            with workbook.open(f"xl/worksheets/sheet{number}.xml") as stream:
                lines.append(f"{name} {describe_sheet(stream)}")
    return "".join(line + "\n" for line in lines)


if __name__ == "__main__":
    sys.stdout.buffer.write(describe(sys.argv[1]).encode("utf-8"))
