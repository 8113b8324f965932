#!/usr/bin/env python3
"""Reads an iCalendar file with the icalendar library and prints its events as JSON."""
import json
import sys

from icalendar import Calendar

cal = Calendar.from_ical(open(sys.argv[1], 'rb').read())
eventos = []
for e in cal.walk('VEVENT'):
    alarmas = [str(a.get('TRIGGER').to_ical(), 'ascii') for a in e.walk('VALARM')]
    eventos.append({
        'uid': str(e['UID']),
        'resumen': str(e['SUMMARY']),
        'detalle': str(e['DESCRIPTION']),
        'inicio': e.decoded('DTSTART').isoformat(),
        'fin': e.decoded('DTEND').isoformat(),
        'alarmas': alarmas,
    })
print(json.dumps({'nombre': str(cal['X-WR-CALNAME']), 'eventos': eventos}, ensure_ascii=False))
