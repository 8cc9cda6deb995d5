// The preview of the year-end carry-over into the next business year.
import { computeEntitlement, isCarriedIntoNextYear } from '../../domain';
import type { EntitlementCalc, Employee } from '../../domain';
import type { ReportInputs } from '../inputs';
import type { PrintedDocument } from '../printedDocument';
import type { SourceSheet } from '../reportSheet';
import { documentHeader, employeesInOrder, standardSubtitle } from '../shared';
import { data } from '../text';

interface Carried {
  employee: Employee;
  calc: EntitlementCalc;
  toCarry: number;
}

function carried(inputs: ReportInputs): Carried[] {
  const year = inputs.company.year;
  const closing = `${String(year).padStart(4, '0')}-12-31`;
  return employeesInOrder(inputs.company)
    .filter((employee) => isCarriedIntoNextYear(employee, year))
    .map((employee) => {
      const calc = computeEntitlement(employee, inputs.company, closing);
      return { employee, calc, toCarry: Math.max(0, calc.currentYearBalance) };
    });
}

const titleOf = (inputs: ReportInputs) => ['Pregled prijenosa u ', data(inputs.company.year + 1), '. godinu'];

export function rolloverSheets(inputs: ReportInputs): SourceSheet[] {
  return [
    {
      name: 'Prijenos godine',
      title: titleOf(inputs),
      subtitle: standardSubtitle(inputs),
      headers: ['Radnik', 'Pravo', 'Trajni dodatak', 'Iskorišteno', 'Rezervirano', 'Godišnja korekcija', 'Završno stanje', 'Za prijenos'],
      rows: carried(inputs).map(({ employee, calc, toCarry }) => [
        data(employee.name),
        calc.entitlement,
        calc.permanentBonus,
        calc.used,
        calc.reserved,
        calc.adjustment,
        calc.balance,
        toCarry,
      ]),
    },
  ];
}

export function rolloverDocument(inputs: ReportInputs): PrintedDocument {
  const list = carried(inputs);
  const total = list.reduce((sum, item) => sum + item.toCarry, 0);
  return {
    header: documentHeader('rollover', inputs),
    blocks: [
      { kind: 'heading', text: titleOf(inputs) },
      { kind: 'subtitle', text: ['Završno stanje na 31. 12. ', data(inputs.company.year), '.'] },
      {
        kind: 'table',
        headers: ['Radnik', 'Pravo', 'Trajni dodatak', 'Iskorišteno / rezervirano', 'Korekcija', 'Završno stanje', 'Za prijenos'],
        rows: list.map(({ employee, calc, toCarry }) => [
          data(employee.name),
          calc.entitlement,
          calc.permanentBonus,
          `${calc.used} / ${calc.reserved}`,
          calc.adjustment,
          calc.balance,
          toCarry,
        ]),
      },
      { kind: 'total', parts: ['Ukupno dana za prijenos:', ' ', { bold: String(total) }] },
      { kind: 'signature', variant: 'standard' },
    ],
  };
}
