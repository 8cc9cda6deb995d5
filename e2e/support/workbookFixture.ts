// One small workbook of each layout, for the whole-application export tests.
import type { ReportSheet } from '../../ui/reports/xlsx/types';

export const fixtureSheets: ReportSheet[] = [
  {
    name: { fixed: 'Bolovanja' },
    title: { fixed: 'Evidencija bolovanja' },
    subtitle: 'Kontrola d.o.o. · Poslovna godina 2026',
    headers: [{ fixed: 'Radnik' }, { fixed: 'Od' }, { fixed: 'Kalendarskih dana' }],
    rows: [
      ['=Šimić Đurđa', '02.02.2026.', 5],
      ['Ana Horvat', '10.03.2026.', 12],
    ],
  },
  {
    name: 'Obračun plaće',
    title: 'Izvoz za obračun plaće',
    headers: ['Radnik', 'OIB', 'Redovni sati', 'Bolovanje', 'Ukupno'],
    headerGroups: [
      { label: 'Radnik', start: 0, end: 1, kind: 'identity' },
      { label: 'Evidencija sati', start: 2, end: 2, kind: 'work' },
      { label: 'Izostanci', start: 3, end: 3, kind: 'absence' },
      { label: 'Ukupno', start: 4, end: 4, kind: 'total' },
    ],
    rows: [['Ana Horvat', '12345678903', 160, 8, 168]],
  },
];
