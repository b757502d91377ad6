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
and, for the choice of a sheet and for formulas (openpyxl, or zipped XML as a script
writes it):
  second-sheet.xlsx  the class on the sheet «Класс» after the empty sheet «Пусто»
  notes-first.xlsx   the class after a sheet «Титул» of a few lines of text
  notes.xlsx         one sheet «Заметки» of text, no class
  no-class.xlsx      no class on «Лист1» (empty) nor on «Заметки» (a header short of columns)
  unstored.xlsx      the first and third variants' answers and the first's D as formulas
                     with no value stored
  unstored.ods       the same in an .ods as a script writes it, no value type
With --office, also made by LibreOffice (exit code 3 when it is not there, after the rest):
  formula.xlsx       every cell under the header a formula (a blank one giving an empty
                     text), each with its value stored
  formula.ods        the same saved as .ods
  class.fods         class.ods as a flat OpenDocument spreadsheet
  bom.fods           the same after a UTF-8 byte order mark
  second-sheet.ods   second-sheet.xlsx saved as .ods
"""
import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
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


def book(sheets):
    """A workbook of (title, rows of cell values) in order."""
    workbook = openpyxl.Workbook()
    workbook.remove(workbook.active)
    for title, rows in sheets:
        sheet = workbook.create_sheet(title)
        for r in rows:
            sheet.append(r)
    return workbook


def values(rows):
    return [[cell_value(t) if t else None for t in r] for r in rows]


def formula(value):
    """A formula that gives `value`, as a script or a teacher would write it."""
    if isinstance(value, str):
        return '="' + value.replace('"', '""') + '"'
    return f"={value!r}*1"


def unstored(rows):
    """The first and third variants' answers and the first's D as formulas, to be saved
    without values."""
    answer, d = rows[0].index("Ответ"), rows[0].index("D")
    changed = [list(r) for r in rows]
    for r, c in ((1, answer), (3, answer), (1, d)):
        if r < len(changed) and c < len(changed[r]):
            changed[r][c] = formula(cell_value(changed[r][c]))
    return changed


def write_xlsx(rows, out):
    cells = values(rows)
    book([("Класс", cells), ("Пусто", [])]).save(out / "class.xlsx")
    book([("Пусто", []), ("Класс", cells)]).save(out / "second-sheet.xlsx")
    notes = [["Расчётно-графическая работа"], [], ["Группа ИВТ-1, осенний семестр"]]
    book([("Титул", notes), ("Класс", cells)]).save(out / "notes-first.xlsx")
    book([("Заметки", notes)]).save(out / "notes.xlsx")
    book([("Лист1", []), ("Заметки", [["Вариант", "Ф.И.О."], ["1", "Иванова А. А."]])]).save(out / "no-class.xlsx")
    book([("Класс", values(unstored(rows)))]).save(out / "unstored.xlsx")


def ods_cell(text, times=1):
    repeated = f' table:number-columns-repeated="{times}"' if times > 1 else ""
    if not text:
        return f"<table:table-cell{repeated}/>"
    if text.startswith("="):  # a formula as a script writes it: no value, no value type
        return f"<table:table-cell{repeated} table:formula={quoteattr('of:' + text)}/>"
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


def write_ods(rows, out, name="class.ods"):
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
    with zipfile.ZipFile(out / name, "w") as z:
        z.writestr("mimetype", "application/vnd.oasis.opendocument.spreadsheet", zipfile.ZIP_STORED)
        z.writestr("content.xml", content, zipfile.ZIP_DEFLATED)
        z.writestr("META-INF/manifest.xml", manifest, zipfile.ZIP_DEFLATED)


def office(sources, target_format, out, profile):
    """LibreOffice, headless, converting `sources` into `out`."""
    subprocess.run(["libreoffice", f"-env:UserInstallation=file://{profile}", "--headless", "--convert-to",
                    target_format, "--outdir", str(out)] + [str(s) for s in sources],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=180,
                   env=dict(os.environ, LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8"))


def write_office(rows, out):
    """The files LibreOffice saves; False when it is not there."""
    if shutil.which("libreoffice") is None:
        return False
    work = Path(tempfile.mkdtemp())
    try:
        cells = values(rows)
        width = len(cells[0])  # a blank under the header as a formula giving an empty text
        computed = [[formula("" if v is None else v) for v in r + [None] * (width - len(r))] for r in cells[1:]]
        book([("Класс", cells[:1] + computed)]).save(work / "formula.xlsx")
        shutil.copy(out / "class.ods", work / "class.ods")
        shutil.copy(out / "second-sheet.xlsx", work / "second-sheet.xlsx")
        profile = work / "profile"
        office([work / "formula.xlsx"], "xlsx", out, profile)  # the values computed and stored
        office([work / "formula.xlsx", work / "second-sheet.xlsx"], "ods", out, profile)
        office([work / "class.ods"], "fods", out, profile)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    (out / "bom.fods").write_bytes(b"\xef\xbb\xbf" + (out / "class.fods").read_bytes())
    return True


def main():
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    rows = [line.rstrip("\r").split(";") for line in source.read_text(encoding="utf-8").splitlines() if line.strip()]
    out.mkdir(parents=True, exist_ok=True)
    write_texts(rows, out)
    write_xlsx(rows, out)
    write_ods(rows, out)
    write_ods(unstored(rows), out, "unstored.ods")
    if "--office" in sys.argv[3:] and not write_office(rows, out):
        return 3
    return 0


if __name__ == "__main__":
    sys.exit(main())
