// The register of payouts for unused annual leave, of every entitlement year and status.
import { leavePayoutStatusText } from '../../domain';
import type { Employee, LeavePayout } from '../../domain';
import type { ReportInputs } from '../inputs';
import type { PrintedDocument } from '../printedDocument';
import type { SourceSheet } from '../reportSheet';
import { compareCroatian, documentHeader, employeesInOrder, listOf, showDate, standardSubtitle, textOf } from '../shared';
import { data, type ReportText } from '../text';
import { yearLine } from './yearRegisters';

function payouts(inputs: ReportInputs): Array<{ employee: Employee; payout: LeavePayout }> {
  const list = employeesInOrder(inputs.company).flatMap((employee) => listOf(employee.leavePayouts).filter(Boolean).map((payout) => ({ employee, payout })));
  const dateOf = (p: LeavePayout) => textOf(p.payoutDate);
  // Newest payout first.
  return list.sort((a, b) => (dateOf(a.payout) > dateOf(b.payout) ? -1 : dateOf(a.payout) < dateOf(b.payout) ? 1 : 0) || compareCroatian(a.employee.name, b.employee.name));
}

const gross = (payout: LeavePayout): number | undefined => (typeof payout.grossAmount === 'number' && Number.isFinite(payout.grossAmount) ? payout.grossAmount : undefined);
const optional = (value: unknown, empty: ReportText): ReportText => (textOf(value).trim() ? data(value) : empty);

export function payoutSheets(inputs: ReportInputs): SourceSheet[] {
  return [
    {
      name: 'Isplate GO',
      title: 'Isplate neiskorištenog godišnjeg odmora',
      subtitle: standardSubtitle(inputs),
      headers: ['Radnik', 'OIB / identifikator', 'Godina prava', 'Dana', 'Datum isplate', 'Bruto EUR', 'Dokument', 'Status', 'Napomena'],
      rows: payouts(inputs).map(({ employee, payout }) => [
        data(employee.name),
        optional(employee.oib, '—'),
        payout.entitlementYear,
        payout.days,
        showDate(payout.payoutDate, inputs),
        gross(payout) ?? '',
        optional(payout.documentNumber, ''),
        leavePayoutStatusText(payout.status),
        data(payout.note),
      ]),
    },
  ];
}

export function payoutDocument(inputs: ReportInputs): PrintedDocument {
  const rows = payouts(inputs);
  return {
    header: documentHeader('payouts', inputs),
    blocks: [
      { kind: 'heading', text: 'Isplate neiskorištenog godišnjeg odmora' },
      { kind: 'subtitle', text: yearLine(inputs, rows.length, 'zapisa') },
      {
        kind: 'table',
        compact: true,
        headers: ['Radnik', 'Godina prava', 'Dana', 'Datum isplate', 'Bruto EUR', 'Dokument', 'Status', 'Napomena'],
        rows: rows.map(({ employee, payout }) => [
          data(employee.name),
          payout.entitlementYear,
          payout.days,
          showDate(payout.payoutDate, inputs),
          gross(payout) ?? '—',
          optional(payout.documentNumber, '—'),
          leavePayoutStatusText(payout.status),
          optional(payout.note, '—'),
        ]),
      },
    ],
  };
}
