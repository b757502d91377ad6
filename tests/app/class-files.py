#!/usr/bin/python3
"""One class written as a teacher's programs write it.

class-files.py CLASS DIR: CLASS is a variants file in UTF-8, ";" between fields and
decimal commas; its rows may be shorter or longer than its header. DIR receives it as
  utf8.csv     UTF-8, LF
  bom.csv      UTF-8 with its byte order mark, CRLF (a spreadsheet's "CSV UTF-8")
  cp1251.csv   Windows-1251, CRLF, ";" (a Russian-language spreadsheet's plain CSV)
  utf16.txt    UTF-16 with its mark, tabs, CRLF (a spreadsheet's "Unicode text")
  comma.csv    "," between fields, quoted where a field holds one (LibreOffice's default)
  class.xlsx   written by openpyxl: numbers as numbers, text as text
  class.ods    its XML zipped: numbers as floats shown rounded, cells and rows repeated
"""
import csv
import io
import re
import sys
import zipfile
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

import openpyxl

NUMBER = re.compile(r"-?\d+(,\d+)?([eE][-+]?\d+)?")


def cell_value(text):
    """A number where the text is one, as a spreadsheet takes it on typing."""
    if NUMBER.fullmatch(text):
        value = float(text.replace(",", "."))
        return int(value) if value.is_integer() and "," not in text and "e" not in text.lower() else value
    return text


def write_texts(rows, out):
    lines = [";".join(r) for r in rows]
    (out / "utf8.csv").write_bytes(("\n".join(lines) + "\n").encode("utf-8"))
    (out / "bom.csv").write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8-sig"))
    (out / "cp1251.csv").write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1251"))
    (out / "utf16.txt").write_bytes(("\r\n".join("\t".join(r) for r in rows) + "\r\n").encode("utf-16"))
    comma = io.StringIO()
    csv.writer(comma, delimiter=",", lineterminator="\n").writerows(rows)
    (out / "comma.csv").write_bytes(comma.getvalue().encode("utf-8"))


def write_xlsx(rows, out):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Класс"
    for r in rows:
        sheet.append([cell_value(t) if t else None for t in r])
    book.create_sheet("Пусто")
    book.save(out / "class.xlsx")


def ods_cell(text, times=1):
    repeated = f' table:number-columns-repeated="{times}"' if times > 1 else ""
    if not text:
        return f"<table:table-cell{repeated}/>"
    value = cell_value(text)
    if isinstance(value, str):
        return f'<table:table-cell{repeated} office:value-type="string"><text:p>{escape(text)}</text:p></table:table-cell>'
    shown = f"{value:.2f}".replace(".", ",")  # the display rounds; the value is whole
    return (f'<table:table-cell{repeated} office:value-type="float" office:value={quoteattr(repr(value))}>'
            f"<text:p>{shown}</text:p></table:table-cell>")


def ods_row(cells):
    parts, i = [], 0
    while i < len(cells):  # equal neighbours as one repeated cell, as LibreOffice saves them
        j = i
        while j + 1 < len(cells) and cells[j + 1] == cells[i]:
            j += 1
        parts.append(ods_cell(cells[i], j - i + 1))
        i = j + 1
    parts.append('<table:table-cell table:number-columns-repeated="16000"/>')
    return "<table:table-row>" + "".join(parts) + "</table:table-row>"


def write_ods(rows, out):
    body = ods_row(rows[0]) + '<table:table-row table:number-rows-repeated="2"><table:table-cell/></table:table-row>'
    body += "".join(ods_row(r) for r in rows[1:])
    body += '<table:table-row table:number-rows-repeated="1048000"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>'
    content = (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
        'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
        'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3">'
        '<office:body><office:spreadsheet>'
        '<table:table table:name="Класс"><table:table-column table:number-columns-repeated="16"/>'
        f"{body}</table:table>"
        '<table:table table:name="Пусто"><table:table-row><table:table-cell/></table:table-row></table:table>'
        "</office:spreadsheet></office:body></office:document-content>")
    manifest = (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">'
        '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
        '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
        "</manifest:manifest>")
    with zipfile.ZipFile(out / "class.ods", "w") as z:
        z.writestr("mimetype", "application/vnd.oasis.opendocument.spreadsheet", zipfile.ZIP_STORED)
        z.writestr("content.xml", content, zipfile.ZIP_DEFLATED)
        z.writestr("META-INF/manifest.xml", manifest, zipfile.ZIP_DEFLATED)


def main():
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    rows = [line.rstrip("\r").split(";") for line in source.read_text(encoding="utf-8").splitlines() if line.strip()]
    out.mkdir(parents=True, exist_ok=True)
    write_texts(rows, out)
    write_xlsx(rows, out)
    write_ods(rows, out)


main()
