// The linked-companies form's rules: the link it shows, what its switches will do, and the notice.
import { currentCompanies, companyDisplayName, linkEnabled } from '../domain';
import type { AppState, CompanyData, Employee, LinkedCompany } from '../domain';

/**
 * The link as the saves will treat it. The mirroring reads a missing `syncLeave` or `syncSick`
 * as off and a missing `syncUnexcused` as on, so the switches show exactly that.
 */
export function shownLink(link: Partial<LinkedCompany> & { companyId: string }): LinkedCompany {
  return {
    companyId: link.companyId,
    enabled: linkEnabled(link as LinkedCompany),
    role: link.role === 'maticni' ? 'maticni' : 'dodatni',
    syncLeave: link.syncLeave === true,
    syncSick: link.syncSick === true,
    syncUnexcused: link.syncUnexcused !== false,
    checkTimesheets: link.checkTimesheets !== false,
  };
}

/** A link to a company chosen for the first time. */
function newLink(companyId: string): LinkedCompany {
  return { companyId, enabled: false, role: 'dodatni', syncLeave: true, syncSick: true, syncUnexcused: true, checkTimesheets: true };
}

/** The link the form opens with: the first stored one, or none. */
export function firstLink(company: CompanyData): LinkedCompany | null {
  const first = (company.linkedCompanies ?? [])[0];
  return first ? shownLink(first) : null;
}

/** The link for a chosen company: its stored entry, or a new one. */
export function linkFor(company: CompanyData, companyId: string): LinkedCompany {
  const stored = (company.linkedCompanies ?? []).find((l) => l.companyId === companyId);
  return stored ? shownLink(stored) : newLink(companyId);
}

export function partnerChoices(document: AppState): Array<{ id: string; name: string }> {
  return currentCompanies(document)
    .filter((entry) => entry.id !== document.activeCompanyId)
    .map((entry) => ({ id: entry.id, name: companyDisplayName(entry.data) }));
}

function leavePeriods(employee: Employee): string {
  return (employee.leaves ?? [])
    .filter((l) => l.status !== 'otkazano')
    .map((l) => `${l.start}/${l.end}`)
    .sort()
    .join(',');
}

function differs(a: Employee, b: Employee): boolean {
  return leavePeriods(a) !== leavePeriods(b) || a.carryover !== b.carryover || a.excelUsed !== b.excelUsed || a.excelBalance !== b.excelBalance;
}

/** Employees sharing an OIB with the partner, and how many of them differ in their history. */
export function sharedEmployees(company: CompanyData, partner: CompanyData): { shared: number; differing: number } {
  const byOib = new Map<string, Employee>();
  // With several partners of one OIB, the last in list order counts.
  for (const e of partner.employees) if (e.oib) byOib.set(e.oib, e);
  let shared = 0;
  let differing = 0;
  for (const e of company.employees) {
    const other = e.oib ? byOib.get(e.oib) : undefined;
    if (!other) continue;
    shared += 1;
    if (differs(e, other)) differing += 1;
  }
  return { shared, differing };
}

export function linkNotice(enabled: boolean, shared: number, differing: number): string {
  let text = `${enabled ? 'Povezivanje je uključeno.' : 'Povezivanje je isključeno.'} Prema istom OIB-u pronađeno je ukupno ${shared} radnika.`;
  text += differing > 0 ? ` Kod ${differing} od njih postoje razlike u povijesnim podacima.` : ' Njihovi povijesni podaci su usklađeni.';
  text += enabled
    ? ' Novi godišnji, bolovanje, rodiljni i obiteljski dopust, plaćeni i neplaćeni dopust te neopravdani izostanak preslikavaju se u obje firme. Radni sati ostaju odvojeni, a sati dopusta računaju se prema radnom vremenu u svakoj firmi.'
    : ' Podaci se neće preslikavati ni međusobno provjeravati dok se veza ponovno ne uključi.';
  return text;
}

export function linkWarning(shared: number, differing: number): string {
  return `Povezano: ${shared}. Povijesne razlike: ${differing}. Program nije automatski prepisao stare salde i razdoblja; svi novi unosi od sada se sinkroniziraju.`;
}
