// English renderings of texts the reports views render that no earlier row covers.
export const reportsRows: ReadonlyArray<readonly [string, string]> = [];
