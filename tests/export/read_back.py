#!/usr/bin/python3
"""Reads an exported file back with independent tools and prints it as JSON.

  read_back.py xlsx FILE   {"sheets": [names], "rows": {"1": {"A": text, ...}, ...}, "margins": {...}}
  read_back.py vcf FILE    [{property: [{"value": ..., "params": {...}}, ...]}, ...]
"""
import json
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}


def unescape(text):
    # Spreadsheet XML writes characters XML cannot hold as _xHHHH_.
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), text)


def cell_text(cell, shared):
    kind = cell.get("t")
    if kind == "inlineStr":
        return unescape("".join(t.text or "" for t in cell.iter("{%s}t" % NS["m"])))
    value = cell.find("m:v", NS)
    if value is None:
        return None
    if kind == "s":
        return shared[int(value.text)]
    return value.text


# Attributes the format defines as decimal numbers; a reader refuses the
# file when one is not (a decimal comma, for instance).
NUMBER_ATTRIBUTES = {"left", "right", "top", "bottom", "header", "footer", "defaultRowHeight", "ht",
                     "width", "val"}
NUMBER_ELEMENTS = {"pageMargins", "sheetFormatPr", "row", "col", "sz"}


def check_numbers(root, part):
    for element in root.iter():
        if element.tag.split("}")[-1] not in NUMBER_ELEMENTS:
            continue
        for name, value in element.attrib.items():
            if name in NUMBER_ATTRIBUTES and not re.fullmatch(r"-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?", value):
                raise ValueError("%s: %s=\"%s\" is not a decimal number" % (part, name, value))


def read_xlsx(path):
    with zipfile.ZipFile(path) as z:
        for part in z.namelist():
            if part.endswith(".xml"):
                check_numbers(ET.fromstring(z.read(part)), part)
        workbook = ET.fromstring(z.read("xl/workbook.xml"))
        sheets = [s.get("name") for s in workbook.iter("{%s}sheet" % NS["m"])]
        shared = []
        if "xl/sharedStrings.xml" in z.namelist():
            for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", NS):
                shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
        sheet = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
    rows = {}
    for row in sheet.iter("{%s}row" % NS["m"]):
        cells = {}
        for cell in row.findall("m:c", NS):
            column = re.match(r"[A-Z]+", cell.get("r")).group(0)
            text = cell_text(cell, shared)
            if text is not None:
                cells[column] = text
        rows[row.get("r")] = cells
    margins = sheet.find("m:pageMargins", NS)
    return {"sheets": sheets, "rows": rows, "margins": dict(margins.attrib) if margins is not None else {}}


def plain(value):
    if isinstance(value, (list, tuple)):
        return [plain(v) for v in value]
    if hasattr(value, "family"):  # vobject Name
        return {"family": value.family, "given": value.given, "additional": value.additional,
                "prefix": value.prefix, "suffix": value.suffix}
    if hasattr(value, "street"):  # vobject Address
        return {"street": value.street, "city": value.city, "code": value.code,
                "country": value.country, "region": value.region}
    return value


def read_vcf(path):
    import vobject
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    cards = []
    for card in vobject.readComponents(text, validate=True):
        props = {}
        for name, lines in card.contents.items():
            props[name] = [{"value": plain(line.value), "params": line.params} for line in lines]
        cards.append(props)
    return cards


if __name__ == "__main__":
    kind, path = sys.argv[1], sys.argv[2]
    result = read_xlsx(path) if kind == "xlsx" else read_vcf(path)
    json.dump(result, sys.stdout, ensure_ascii=False)
