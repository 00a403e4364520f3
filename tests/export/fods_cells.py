#!/usr/bin/python3
"""Lists the cells of the first sheet of a flat OpenDocument spreadsheet, as
LibreOffice wrote it from a workbook: one line per cell that holds a value or
a style of its own, tab-separated:

    REF  TYPE  FORMULA  FONT  BOLD  SIZE  TEXT

TYPE is the cell's value type ("string", "float", ... or "" for none),
FORMULA 1 when the cell holds a formula, FONT, BOLD (1/0) and SIZE (points)
the font the cell shows after its style and the defaults are applied. In TEXT
a backslash, a tab and a line feed are written \\\\, \\t and \\n.
Runs on the system's own python3 with nothing but its standard library."""

import sys
import xml.etree.ElementTree as ET

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
}


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def text_properties(style):
    props = {}
    tp = style.find("style:text-properties", NS)
    if tp is not None:
        for key, attr in (("font", q("style", "font-name")),
                          ("weight", q("fo", "font-weight")),
                          ("size", q("fo", "font-size"))):
            if attr in tp.attrib:
                props[key] = tp.attrib[attr]
    return props


def resolved_fonts(root):
    """Font properties of every cell style, parents and defaults applied."""
    default = {}
    for d in root.iter(q("style", "default-style")):
        if d.get(q("style", "family")) == "table-cell":
            default.update(text_properties(d))
    styles = {}
    parents = {}
    for s in root.iter(q("style", "style")):
        if s.get(q("style", "family")) != "table-cell":
            continue
        name = s.get(q("style", "name"))
        styles[name] = text_properties(s)
        parents[name] = s.get(q("style", "parent-style-name"))

    def resolve(name, depth=0):
        if name is None or name not in styles or depth > 20:
            return dict(default)
        merged = resolve(parents.get(name), depth + 1)
        merged.update(styles[name])
        return merged

    return {name: resolve(name) for name in styles}, resolve("Default")


def paragraph_text(p):
    out = [p.text or ""]
    for child in p:
        if child.tag == q("text", "s"):
            out.append(" " * int(child.get(q("text", "c"), "1")))
        elif child.tag == q("text", "tab"):
            out.append("\t")
        elif child.tag == q("text", "line-break"):
            out.append("\n")
        else:
            out.append(paragraph_text(child))
        out.append(child.tail or "")
    return "".join(out)


def column_name(c):
    name = ""
    while c > 0:
        c, r = divmod(c - 1, 26)
        name = chr(ord("A") + r) + name
    return name


def escape(s):
    return s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def main(path):
    root = ET.parse(path).getroot()
    fonts, plain = resolved_fonts(root)
    table = next(root.iter(q("table", "table")))
    row = 0
    for tr in table.iter(q("table", "table-row")):
        rows = int(tr.get(q("table", "number-rows-repeated"), "1"))
        col = 0
        for tc in tr:
            if tc.tag not in (q("table", "table-cell"), q("table", "covered-table-cell")):
                continue
            repeat = int(tc.get(q("table", "number-columns-repeated"), "1"))
            style = tc.get(q("table", "style-name"))
            vtype = tc.get(q("office", "value-type"), "")
            if style is not None or vtype:
                font = fonts.get(style, plain)
                text = "\n".join(paragraph_text(p) for p in tc.findall("text:p", NS))
                formula = "1" if q("table", "formula") in tc.attrib else "0"
                size = font.get("size", "").removesuffix("pt")
                bold = "1" if font.get("weight") == "bold" else "0"
                for r in range(rows):
                    for c in range(repeat):
                        ref = column_name(col + c + 1) + str(row + r + 1)
                        print("\t".join([ref, vtype, formula, font.get("font", ""), bold, size,
                                         escape(text)]))
            col += repeat
        row += rows


if __name__ == "__main__":
    main(sys.argv[1])
