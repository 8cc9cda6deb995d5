// English renderings of texts the settings views render that no earlier row covers.
export const settingsRows: ReadonlyArray<readonly [string, string]> = [];
