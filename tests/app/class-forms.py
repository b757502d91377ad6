#!/usr/bin/python3
"""One class as teachers' sheets come less plain: headed, merged, totalled, scripted.

class-forms.py CLASS DIR: CLASS is a class file in UTF-8, ";" between fields and
decimal commas, its first row the header. DIR receives it as
  cr.csv            lines ending in CR alone, as old Mac programs end them
  mixed.csv         UTF-8 rows, then the second half of the class in Windows-1251, as
                    a class merged from two sources
  points.csv        points for decimal marks, as a machine that writes them exports
  second-sheet.xlsx the class on the second sheet, after an empty one (openpyxl)
  scripted.xlsx     the answers as formulas with no value stored, as scripts write them
and, made by LibreOffice from workbooks openpyxl writes (where LibreOffice is found):
  titled.csv        a title merged across the columns and a blank row above the header
  titled.xlsx       the same workbook as LibreOffice saves it
  broken-name.csv   the first student's name typed with Alt+Enter (a line break)
  total.csv         an «Итого» row under the class, counting the answers by a formula
  computed.xlsx     scripted.xlsx saved again: each formula with its value stored
  flat.fods         the class as LibreOffice's flat OpenDocument spreadsheet
Exit code 3 when LibreOffice is not there, after writing the files it needs not make.
"""
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import openpyxl
from openpyxl.utils import get_column_letter

# A cell as a spreadsheet takes it on typing, as the plain class files have it.
_files = importlib.util.spec_from_file_location("class_files", Path(__file__).with_name("class-files.py"))
class_files = importlib.util.module_from_spec(_files)
_files.loader.exec_module(class_files)
cell_value = class_files.cell_value


def book(rows, above=(), below=(), sheets=("Класс",)):
    """A workbook with `rows` on its last sheet, `above` and `below` them."""
    workbook = openpyxl.Workbook()
    workbook.active.title = sheets[0]
    for name in sheets[1:]:
        workbook.create_sheet(name)
    sheet = workbook[sheets[-1]]
    for r in list(above) + [[cell_value(t) if t else None for t in r] for r in rows] + list(below):
        sheet.append(r)
    return workbook, sheet


def office(source, target_format, out):
    """A Russian-language LibreOffice, headless, converting `source` into `out`, with a
    profile of its own each time."""
    profile = tempfile.mkdtemp()
    russian = dict(os.environ, LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8")
    try:
        subprocess.run(["libreoffice", f"-env:UserInstallation=file://{profile}", "--headless", "--convert-to",
                        target_format, "--outdir", str(out), str(source)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120, env=russian)
    finally:
        shutil.rmtree(profile, ignore_errors=True)


# ";" between fields, quotes around texts that need them, UTF-8, from the first row, the
# cells' values rather than as shown (with the locale's decimal comma).
CSV = 'csv:Text - txt - csv (StarCalc):59,34,76,1,,1049,false,true,false'


def main():
    rows = [line.split(";") for line in Path(sys.argv[1]).read_text(encoding="utf-8").splitlines()]
    out = Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text = "".join(";".join(r) + "\n" for r in rows)
    (out / "cr.csv").write_bytes(text.replace("\n", "\r").encode("utf-8"))
    half = len(rows) // 2
    (out / "mixed.csv").write_bytes("".join(";".join(r) + "\n" for r in rows[:half]).encode("utf-8") +
                                    "".join(";".join(r) + "\r\n" for r in rows[half:]).encode("cp1251"))
    (out / "points.csv").write_bytes(text.replace(",", ".").encode("utf-8"))
    book(rows, sheets=("Титульный", "Класс"))[0].save(out / "second-sheet.xlsx")

    answer = rows[0].index("Ответ")
    workbook, sheet = book(rows)
    for r in range(2, len(rows) + 1):
        cell = sheet.cell(row=r, column=answer + 1)
        if isinstance(cell.value, float):
            cell.value = f"={cell.value!r}*1"
    workbook.save(out / "scripted.xlsx")

    if shutil.which("libreoffice") is None:
        return 3
    work = Path(tempfile.mkdtemp())
    try:
        columns = len(rows[0])
        workbook, sheet = book(rows, above=[["Группа ИВТ-21, вариант РГР"], []])
        sheet.merge_cells(start_row=1, start_column=1, end_row=1, end_column=columns)
        workbook.save(work / "titled.xlsx")
        office(work / "titled.xlsx", CSV, out)
        office(work / "titled.xlsx", "xlsx", out)

        name = rows[0].index("ФИО")
        broken = [list(r) for r in rows]
        broken[1][name] = broken[1][name].replace(" ", "\n", 1)
        book(broken)[0].save(work / "broken-name.xlsx")
        office(work / "broken-name.xlsx", CSV, out)

        letter = get_column_letter(answer + 1)
        total = [""] * columns
        total[name] = "Итого"
        total[answer] = f"=COUNT({letter}2:{letter}{len(rows)})"
        book(rows, below=[total])[0].save(work / "total.xlsx")
        office(work / "total.xlsx", CSV, out)

        shutil.copy(out / "scripted.xlsx", work / "computed.xlsx")
        office(work / "computed.xlsx", "xlsx", work / "saved")
        shutil.move(work / "saved" / "computed.xlsx", out / "computed.xlsx")

        book(rows)[0].save(work / "flat.xlsx")
        office(work / "flat.xlsx", "fods", out)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
