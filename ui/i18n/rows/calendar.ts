// English renderings of texts the calendar views render that no earlier row covers.
export const calendarRows: ReadonlyArray<readonly [string, string]> = [];
