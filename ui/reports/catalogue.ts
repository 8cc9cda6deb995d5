// The fixed catalogue of reports, in the order the reports view offers them.
export type ReportId =
  | 'employee'
  | 'decision'
  | 'unpaid-request'
  | 'overview'
  | 'month'
  | 'absence'
  | 'sick'
  | 'unexcused'
  | 'payouts'
  | 'payroll'
  | 'rollover';

interface ReportDefinition {
  id: ReportId;
  title: string;
  detail: string;
}

export const REPORT_CATALOGUE: readonly ReportDefinition[] = [
  { id: 'employee', title: 'Karton radnika', detail: 'Pravo, korištenja, korekcije i bolovanja' },
  { id: 'decision', title: 'Odluka o godišnjem', detail: 'Dokument za odabrano razdoblje' },
  { id: 'unpaid-request', title: 'Zahtjev za neplaćeni dopust', detail: 'Zahtjev radnika za odabrano razdoblje' },
  { id: 'overview', title: 'Zbirni pregled', detail: 'Stanja svih aktivnih radnika' },
  { id: 'month', title: 'Mjesečni plan', detail: 'Sažeto po razdobljima i radnim danima' },
  { id: 'absence', title: 'Evidencija odsutnosti', detail: 'Sve vrste odsutnosti u odabranom razdoblju' },
  { id: 'sick', title: 'Evidencija bolovanja', detail: 'Razdoblja i ukupni kalendarski dani' },
  { id: 'unexcused', title: 'Neopravdani izostanci', detail: 'Dani, sati i status evidencije' },
  { id: 'payouts', title: 'Isplate neiskorištenog GO-a', detail: 'Dani, iznosi, dokumenti i status isplate' },
  { id: 'payroll', title: 'Izvoz za obračun plaće', detail: 'Mjesečni zbroj sati i svih izostanaka' },
  { id: 'rollover', title: 'Prijenos godine', detail: 'Staro stanje i iznos prijenosa' },
];

export function reportDefinition(id: ReportId): ReportDefinition {
  return REPORT_CATALOGUE.find((report) => report.id === id) ?? REPORT_CATALOGUE[0];
}

/** Reports about one employee, which show the employee picker. */
export function needsEmployee(id: ReportId): boolean {
  return id === 'employee' || id === 'decision' || id === 'unpaid-request';
}

/** Every report but the payroll export has a printed form. */
export function hasPrintedForm(id: ReportId): boolean {
  return id !== 'payroll';
}

/** Reports whose file name carries the chosen month instead of the business year. */
export function isMonthReport(id: ReportId): boolean {
  return id === 'month' || id === 'payroll';
}
