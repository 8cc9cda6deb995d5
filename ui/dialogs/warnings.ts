// The texts the dialogs warn with and the question that lists them before saving.
import type { PresenceViolation } from '../domain';

export function warningsQuestion(warnings: readonly string[]): string {
  return `Upozorenja prije spremanja:\n\n${warnings.map((w) => `• ${w}`).join('\n')}\n\nUred ipak želi spremiti ovaj unos?`;
}

export function presenceWarning(violations: readonly PresenceViolation[]): string | null {
  return violations.length ? `${violations.length} dana ne zadovoljava pravilo minimalne prisutnosti.` : null;
}
