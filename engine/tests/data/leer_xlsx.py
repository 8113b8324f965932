#!/usr/bin/env python3
"""Reads a .xlsx file with openpyxl and prints its cells as JSON: each cell's value
(dates as YYYY-MM-DD), its number format and, for formulas, the formula text."""
import datetime
import json
import sys

from openpyxl import load_workbook

valores = load_workbook(sys.argv[1], data_only=True).active
formulas = load_workbook(sys.argv[1]).active
celdas = {}
for fila in valores.iter_rows():
    for c in fila:
        if c.value is None:
            continue
        v = c.value
        if isinstance(v, datetime.datetime):
            v = v.date().isoformat()
        f = formulas[c.coordinate]
        celdas[c.coordinate] = {
            'valor': v,
            'formato': c.number_format,
            'formula': f.value if f.data_type == 'f' else None,
        }
print(json.dumps({'hoja': valores.title, 'celdas': celdas}, ensure_ascii=False))
