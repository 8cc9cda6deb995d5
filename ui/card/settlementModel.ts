// The final-settlement panel: whether unused days may be paid out, the payout history and
// whether the departed employee can be moved to the archive.
import {
  formatDate,
  isReadyForArchive,
  isWaitingForSettlement,
  leavePayoutStatusText,
  payableDays,
  settlementStatusText,
  type Employee,
  type EntitlementCalc,
  type InterfaceLanguage,
  type IsoDate,
  type LeavePayout,
} from '../domain';
import { endSentence, formatEuros, formatNumber } from '../i18n';

type SettlementLine =
  | { kind: 'warning'; text: string }
  | { kind: 'payable'; before: string; days: string; after: string }
  | { kind: 'info'; text: string };

interface PayoutRow {
  id: string;
  main: string;
  status: string;
  /** The office's note, shown after the status. */
  note: string;
  cancelled: boolean;
}

export interface SettlementView {
  paidOut: string;
  line: SettlementLine;
  daysLeft: number;
  payoutAllowed: boolean;
  buttonLabel: string;
  history: PayoutRow[];
  /** Shown while the departed employee waits for the final settlement. */
  archive: { ready: boolean; status: string | null } | null;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

function payoutRow(payout: LeavePayout, language: InterfaceLanguage): PayoutRow {
  let main = `${payout.days} dana · ${formatDate(text(payout.payoutDate) || null, language)}`;
  if (typeof payout.grossAmount === 'number' && Number.isFinite(payout.grossAmount)) main += ` · ${formatEuros(payout.grossAmount, language)}`;
  if (text(payout.documentNumber)) main += ` · ${payout.documentNumber}`;
  const cancelled = payout.status === 'ponisteno';
  return { id: text(payout.id), main, status: leavePayoutStatusText(payout.status), note: text(payout.note), cancelled };
}

export function settlementView(
  employee: Employee,
  calc: EntitlementCalc,
  today: IsoDate,
  year: number,
  language: InterfaceLanguage,
): SettlementView {
  const end = text(employee.employmentEnd);
  const daysLeft = payableDays(calc.balance);
  const payoutAllowed = !!end && end <= today && daysLeft > 0;
  let line: SettlementLine;
  if (!end) {
    line = {
      kind: 'warning',
      text: 'Isplata umjesto korištenja godišnjeg odmora nije dopuštena dok traje radni odnos. Najprije mora biti evidentiran datum odjave.',
    };
  } else if (end > today) {
    line = {
      kind: 'warning',
      text: `${endSentence(`Završno razmjerno pravo već je izračunato prema odjavi ${formatDate(end, language)}`)} Isplatu možete označiti nakon što datum odjave nastupi.`,
    };
  } else if (daysLeft > 0) {
    line = { kind: 'payable', before: 'Nakon završnog obračuna ostaje ', days: `${daysLeft} dana`, after: ' za isplatu.' };
  } else {
    line = { kind: 'info', text: 'Nema preostalih dana godišnjeg odmora za isplatu.' };
  }
  const payouts = (Array.isArray(employee.leavePayouts) ? employee.leavePayouts : []).filter(
    (p): p is LeavePayout => typeof p === 'object' && p !== null,
  );
  const history = [...payouts]
    .sort((a, b) => (text(a.payoutDate) < text(b.payoutDate) ? 1 : text(a.payoutDate) > text(b.payoutDate) ? -1 : 0))
    .map((p) => payoutRow(p, language));
  const waiting = isWaitingForSettlement(employee, calc, today, year);
  return {
    paidOut: `${formatNumber(calc.paidOut, language)} isplaćenih dana`,
    line,
    daysLeft,
    payoutAllowed,
    buttonLabel: `Označi ${daysLeft} preostalih dana kao isplaćene`,
    history,
    archive: waiting ? { ready: isReadyForArchive(employee, calc, today), status: settlementStatusText(employee, calc, today) } : null,
  };
}
