// How much of a chosen spreadsheet the import reads at most: far above an office's register,
// low enough that a hostile file cannot exhaust the page's memory.

/** A larger file is not read at all. */
export const MOST_FILE_BYTES = 25 * 1024 * 1024;
/** All parts of a workbook together, once unpacked: a zip bomb stops here. */
export const MOST_UNPACKED_BYTES = 256 * 1024 * 1024;
/** Rows of all sheets together. */
export const MOST_ROWS = 200_000;
/** Cells further right are not read. */
export const MOST_COLUMNS = 256;
/** Excel's own limit of one cell's text. */
export const MOST_CELL_CHARACTERS = 32_767;
/** Rows searched for the header row at the top of a sheet. */
export const HEADER_SEARCH_ROWS = 20;
