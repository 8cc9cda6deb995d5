// The summary of the employees employed today, with their leave figures.
import { computeEntitlement, isEmployedOn } from '../../domain';
import type { Employee } from '../../domain';
import type { ReportInputs } from '../inputs';
import type { PrintedDocument } from '../printedDocument';
import type { SourceCell, SourceSheet } from '../reportSheet';
import { documentHeader, employeesInOrder, listOf, showDate, standardSubtitle } from '../shared';
import { data } from '../text';

function onSickLeave(employee: Employee, today: string): boolean {
  return listOf(employee.sickLeaves).some((sick) => sick.start <= today && today <= sick.end);
}

function summaryRows(inputs: ReportInputs): SourceCell[][] {
  return employeesInOrder(inputs.company)
    .filter((employee) => isEmployedOn(employee, inputs.today))
    .map((employee) => {
      const calc = computeEntitlement(employee, inputs.company, inputs.today);
      return [
        data(employee.name),
        data(employee.code),
        showDate(employee.employmentStart, inputs),
        // The figures the employee list and the card show under the same names: the entitlement with
        // its permanent days and yearly correction, and the carry-over as recorded, expired days included.
        calc.entitlement,
        calc.permanentBonus,
        calc.recordedCarryover,
        calc.adjustment,
        calc.used,
        calc.reserved,
        calc.balance,
        onSickLeave(employee, inputs.today) ? 'DA' : '—',
      ];
    });
}

export function overviewSheets(inputs: ReportInputs): SourceSheet[] {
  return [
    {
      name: 'Zbirni pregled',
      title: 'Zbirni pregled aktivnih radnika',
      subtitle: standardSubtitle(inputs),
      headers: ['Radnik', 'Šifra', 'Zaposlen od', 'Pravo', 'Trajni dodatak', 'Prijenos', 'Godišnja korekcija', 'Iskorišteno', 'Rezervirano', 'Preostalo', 'Bolovanje danas'],
      rows: summaryRows(inputs),
    },
  ];
}

export function overviewDocument(inputs: ReportInputs): PrintedDocument {
  const rows = summaryRows(inputs);
  return {
    header: documentHeader('overview', inputs),
    blocks: [
      { kind: 'heading', text: 'Zbirni pregled radnika' },
      { kind: 'subtitle', text: ['Stanje na ', showDate(inputs.today, inputs), ' · ', `${rows.length} aktivnih radnika`] },
      {
        kind: 'table',
        compact: true,
        headers: ['Radnik', 'Šifra', 'Zaposlen od', 'Pravo', 'Trajni dodatak', 'Preneseno', 'Korekcija', 'Iskorišteno', 'Rezervirano', 'Preostalo', 'Bolovanje'],
        rows: rows as PrintedRows,
      },
    ],
  };
}

type PrintedRows = Extract<PrintedDocument['blocks'][number], { kind: 'table' }>['rows'];
