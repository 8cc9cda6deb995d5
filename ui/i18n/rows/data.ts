// English renderings of texts the data views render that no earlier row covers.
export const dataRows: ReadonlyArray<readonly [string, string]> = [];
