// Rows of the views, one file per area, appended after the dictionary's own rows and its additions.
import { calendarRows } from './calendar';
import { dataRows } from './data';
import { dialogsRows } from './dialogs';
import { employeesRows } from './employees';
import { importRows } from './import';
import { overviewRows } from './overview';
import { recordCardRows } from './recordCard';
import { reportsRows } from './reports';
import { settingsRows } from './settings';
import { timesheetsRows } from './timesheets';

export const viewRows: ReadonlyArray<readonly [string, string]> = [
  ...employeesRows,
  ...dataRows,
  ...dialogsRows,
  ...recordCardRows,
  ...overviewRows,
  ...calendarRows,
  ...reportsRows,
  ...timesheetsRows,
  ...settingsRows,
  ...importRows,
];
