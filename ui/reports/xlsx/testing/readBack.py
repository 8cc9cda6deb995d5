# Reads a workbook back with openpyxl and prints what a client sees of its layout, as JSON.
import json
import sys

import openpyxl


def color(value):
    return value.rgb if value is not None and value.type == "rgb" else None


def cell_look(cell):
    return {
        "value": cell.value,
        "type": cell.data_type,
        "bold": bool(cell.font.b),
        "size": cell.font.sz,
        "font": cell.font.name,
        "color": color(cell.font.color),
        "fill": cell.fill.fgColor.rgb if cell.fill.fill_type == "solid" else None,
        "leftBorder": cell.border.left.style,
        "horizontal": cell.alignment.horizontal,
        "vertical": cell.alignment.vertical,
        "wrap": bool(cell.alignment.wrap_text),
    }


def sheet_layout(sheet):
    return {
        "name": sheet.title,
        "merges": sorted(str(merged) for merged in sheet.merged_cells.ranges),
        "frozen": sheet.freeze_panes,
        "filter": sheet.auto_filter.ref,
        "widths": {letter: dim.width for letter, dim in sheet.column_dimensions.items() if dim.customWidth},
        "heights": {str(row): dim.height for row, dim in sheet.row_dimensions.items() if dim.height is not None},
        "cells": {cell.coordinate: cell_look(cell) for row in sheet.iter_rows() for cell in row if cell.value is not None},
    }


book = openpyxl.load_workbook(sys.argv[1])
json.dump(
    {
        "title": book.properties.title,
        "creator": book.properties.creator,
        "sheets": [sheet_layout(sheet) for sheet in book.worksheets],
    },
    sys.stdout,
    ensure_ascii=False,
)
