// English renderings of texts the dialogs views render that no earlier row covers.
export const dialogsRows: ReadonlyArray<readonly [string, string]> = [];
