// Reads a chosen file as a workbook: an .xlsx package or a CSV text, told apart by their first
// bytes; an old binary workbook, an encrypted one or anything else gets its own text.
import type { ReadResult, Sheet } from './cells';
import { isBlankRow } from './cells';
import { readCsv } from './csvReader';
import { MOST_FILE_BYTES } from './limits';
import { ENCRYPTED, NO_DATA, NOT_A_SPREADSHEET, OLD_EXCEL, ReadRefusal, TOO_LARGE, UNKNOWN_ENCODING, UNREADABLE_FILE } from './messages';
import { readXlsx } from './xlsxReader';

const ZIP = [0x50, 0x4b, 0x03, 0x04];
const EMPTY_ZIP = [0x50, 0x4b, 0x05, 0x06];
// The compound-file container of Excel 97–2003 and of every workbook Excel encrypts.
const COMPOUND_FILE = [0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1];

function startsWith(bytes: Uint8Array, signature: readonly number[]): boolean {
  return signature.every((byte, i) => bytes[i] === byte);
}

/** An encrypted workbook keeps its package in a stream named EncryptedPackage (names are UTF-16). */
function holdsEncryptedPackage(bytes: Uint8Array): boolean {
  const name = 'EncryptedPackage';
  const limit = bytes.length - name.length * 2;
  outer: for (let i = 0; i <= limit; i += 1) {
    for (let j = 0; j < name.length; j += 1) {
      if (bytes[i + j * 2] !== name.charCodeAt(j) || bytes[i + j * 2 + 1] !== 0) continue outer;
    }
    return true;
  }
  return false;
}

/** Binary content that is no text table: NUL bytes outside a UTF-16 text with its byte-order mark. */
function looksBinary(bytes: Uint8Array): boolean {
  if ((bytes[0] === 0xff && bytes[1] === 0xfe) || (bytes[0] === 0xfe && bytes[1] === 0xff)) return false;
  const sample = bytes.subarray(0, 8192);
  return sample.includes(0);
}

const TEXT_NAME = /\.(csv|txt|tsv)$/i;

/** Web pages and XML saved under a spreadsheet's name (some programs export HTML as .xls). */
function looksLikeMarkup(bytes: Uint8Array): boolean {
  const head = new TextDecoder('utf-8').decode(bytes.subarray(0, 512)).replace(/^\ufeff/, '').trimStart().toLowerCase();
  return head.startsWith('<?xml') || head.startsWith('<!doctype') || head.startsWith('<html') || head.startsWith('<table');
}

function withData(fileName: string, sheets: Sheet[]): ReadResult {
  const kept = sheets
    .map((sheet) => ({ ...sheet, rows: sheet.rows.filter((row) => !isBlankRow(row)) }))
    .filter((sheet) => sheet.rows.length > 0);
  return kept.length ? { ok: true, workbook: { fileName, sheets: kept } } : { ok: false, message: NO_DATA };
}

export function readSpreadsheet(bytes: Uint8Array, fileName: string): ReadResult {
  if (bytes.length > MOST_FILE_BYTES) return { ok: false, message: TOO_LARGE };
  try {
    if (startsWith(bytes, COMPOUND_FILE)) return { ok: false, message: holdsEncryptedPackage(bytes) ? ENCRYPTED : OLD_EXCEL };
    if (startsWith(bytes, ZIP) || startsWith(bytes, EMPTY_ZIP)) return withData(fileName, readXlsx(bytes));
    if (bytes.length === 0) return { ok: false, message: NO_DATA };
    if (looksBinary(bytes)) return { ok: false, message: TEXT_NAME.test(fileName) ? UNKNOWN_ENCODING : NOT_A_SPREADSHEET };
    if (looksLikeMarkup(bytes)) return { ok: false, message: NOT_A_SPREADSHEET };
    const sheetName = fileName.replace(/\.[^.]*$/, '') || 'CSV';
    return withData(fileName, [readCsv(bytes, sheetName)]);
  } catch (error) {
    if (error instanceof ReadRefusal) return { ok: false, message: error.message };
    return { ok: false, message: UNREADABLE_FILE };
  }
}
