// English renderings of texts the overview views render that no earlier row covers.
export const overviewRows: ReadonlyArray<readonly [string, string]> = [];
