// English renderings of texts the recordCard views render that no earlier row covers.
export const recordCardRows: ReadonlyArray<readonly [string, string]> = [];
