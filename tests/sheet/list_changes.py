#!/usr/bin/python3
"""Usage: list_changes.py BEFORE AFTER

Prints each cell of AFTER that openpyxl reads differently from BEFORE, in any sheet.
"""
import sys

import openpyxl


def cells(path):
    return {
        f"{index}!{cell.coordinate}": (cell.value, cell.data_type, cell.style_id,
                                       sheet.row_dimensions[cell.row].height)
        for index, sheet in enumerate(openpyxl.load_workbook(path))
        for row in sheet.iter_rows()
        for cell in row
        if cell.value is not None
    }


before, after = map(cells, sys.argv[1:])
for place in sorted(before.keys() | after.keys()):
    if before.get(place) != after.get(place):
        print(place, ascii(after[place][0]) if place in after else "gone")
