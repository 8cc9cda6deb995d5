// The audit log of a company: one entry per recorded change, newest first.
import type { AuditEntry, CompanyData } from '../types';

const AUDIT_LOG_LIMIT = 1000;

/** One line of the audit log, made at the given moment. */
export function makeAuditEntry(action: string, detail: string, employeeId: string | undefined, now: Date): AuditEntry {
  let suffix = '';
  while (suffix.length < 5) suffix += Math.floor(Math.random() * 36).toString(36);
  const entry: AuditEntry = { id: `audit-${now.getTime()}-${suffix}`, createdAt: now.toISOString(), actor: 'Ured', action, detail };
  if (employeeId) entry.employeeId = employeeId;
  return entry;
}

/** The same entry with the moment first, as the multi-company operations write it. */
export function auditEntry(now: Date, action: string, detail: string, employeeId?: string): AuditEntry {
  return makeAuditEntry(action, detail, employeeId, now);
}

/** The newest entry first, the log cut to its newest entries. */
export function withAudit<T extends CompanyData>(data: T, entry: AuditEntry): T {
  const log = Array.isArray(data.auditLog) ? data.auditLog : [];
  return { ...data, auditLog: [entry, ...log].slice(0, AUDIT_LOG_LIMIT) };
}
