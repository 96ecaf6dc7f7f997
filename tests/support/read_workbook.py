"""Reads a workbook back with xlrd and prints what the tests check, as JSON.

    read_workbook.py book FILE     sheet name, size, every cell (type and value), column widths,
                                   whether each header cell is bold, the number format of row 2
    read_workbook.py stream FILE NAME   size and SHA-256 of a compound file's stream
"""
import hashlib
import json
import sys
import zipfile
from xml.etree import ElementTree

import xlrd
import xlrd.compdoc

TYPES = {
    xlrd.XL_CELL_EMPTY: "empty",
    xlrd.XL_CELL_TEXT: "text",
    xlrd.XL_CELL_NUMBER: "number",
    xlrd.XL_CELL_DATE: "date",
    xlrd.XL_CELL_BOOLEAN: "bool",
    xlrd.XL_CELL_ERROR: "error",
    xlrd.XL_CELL_BLANK: "blank",
}
NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}


def cell_value(cell, book):
    if cell.ctype == xlrd.XL_CELL_DATE:
        return list(xlrd.xldate_as_tuple(cell.value, book.datemode))
    return cell.value


def xls_styles(book, sheet):
    def xf(row, col):
        return book.xf_list[sheet.cell_xf_index(row, col)]

    widths = [sheet.colinfo_map[c].width / 256 if c in sheet.colinfo_map else None
              for c in range(sheet.ncols)]
    bold = [bool(book.font_list[xf(0, c).font_index].bold) for c in range(sheet.ncols)]
    formats = [book.format_map[xf(1, c).format_key].format_str if sheet.nrows > 1 else None
               for c in range(sheet.ncols)]
    return widths, bold, formats


def column_index(reference):
    index = 0
    for letter in reference.rstrip("0123456789"):
        index = index * 26 + ord(letter) - ord("A") + 1
    return index - 1


def xlsx_styles(path, ncols):
    with zipfile.ZipFile(path) as z:
        sheet = ElementTree.fromstring(z.read("xl/worksheets/sheet1.xml"))
        styles = ElementTree.fromstring(z.read("xl/styles.xml"))
    widths = [None] * ncols
    for col in sheet.iterfind("m:cols/m:col", NS):
        for c in range(int(col.get("min")) - 1, int(col.get("max"))):
            if c < ncols:
                widths[c] = float(col.get("width"))
    fonts = styles.findall("m:fonts/m:font", NS)
    xfs = styles.findall("m:cellXfs/m:xf", NS)
    codes = {f.get("numFmtId"): f.get("formatCode") for f in styles.iterfind("m:numFmts/m:numFmt", NS)}

    def row_styles(number):
        found = [None] * ncols
        for c in sheet.iterfind("m:sheetData/m:row[@r='%d']/m:c" % number, NS):
            found[column_index(c.get("r"))] = xfs[int(c.get("s", "0"))]
        return found

    bold = [x is not None and fonts[int(x.get("fontId"))].find("m:b", NS) is not None
            for x in row_styles(1)]
    formats = [None if x is None else codes.get(x.get("numFmtId"), "General") for x in row_styles(2)]
    return widths, bold, formats


def read_book(path):
    is_xls = not zipfile.is_zipfile(path)
    book = xlrd.open_workbook(path, formatting_info=is_xls)
    sheet = book.sheet_by_index(0)
    cells = [[[TYPES[c.ctype], cell_value(c, book)] for c in sheet.row(r)] for r in range(sheet.nrows)]
    widths, bold, formats = xls_styles(book, sheet) if is_xls else xlsx_styles(path, sheet.ncols)
    return {"sheet": sheet.name, "nsheets": book.nsheets, "nrows": sheet.nrows, "ncols": sheet.ncols,
            "cells": cells, "widths": widths, "headerBold": bold, "formats": formats}


def read_stream(path, name):
    with open(path, "rb") as f:
        data = xlrd.compdoc.CompDoc(f.read(), logfile=sys.stderr).get_named_stream(name)
    return {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}


if __name__ == "__main__":
    mode, path = sys.argv[1], sys.argv[2]
    result = read_book(path) if mode == "book" else read_stream(path, sys.argv[3])
    json.dump(result, sys.stdout, ensure_ascii=False)
