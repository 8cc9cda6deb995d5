// English renderings of texts the employees views render that no earlier row covers.
export const employeesRows: ReadonlyArray<readonly [string, string]> = [];
