// English renderings of texts the timesheets views render that no earlier row covers.
export const timesheetsRows: ReadonlyArray<readonly [string, string]> = [];
