// An .xlsx workbook as sheets of cells: the package's parts located through its relationships,
// each unpacked within one budget and read as a stream.
import type { Sheet } from './cells';
import { MOST_ROWS, MOST_UNPACKED_BYTES } from './limits';
import { DAMAGED_WORKBOOK, OPEN_DOCUMENT, ReadRefusal } from './messages';
import {
  relationshipsReader,
  resolvePartPath,
  sharedStringsReader,
  stylesReader,
  workbookReader,
  worksheetReader,
  type Relationship,
  type WorkbookInfo,
} from './xlsxParts';
import { xmlStream, type XmlHandlers } from './xmlStream';
import { UnpackBudget, unpackEntry, zipEntries, type ZipEntry } from './zipArchive';

const OFFICE_DOCUMENT = /\/officeDocument$/;

export function readXlsx(bytes: Uint8Array): Sheet[] {
  const entries = zipEntries(bytes);
  const byName = new Map<string, ZipEntry>();
  for (const entry of entries) byName.set(entry.name.toLowerCase(), entry);
  const budget = new UnpackBudget(MOST_UNPACKED_BYTES);
  const find = (path: string) => byName.get(path.toLowerCase());

  const read = (path: string, handlers: XmlHandlers, required: boolean) => {
    const entry = find(path);
    if (!entry) {
      if (required) throw new ReadRefusal(DAMAGED_WORKBOOK);
      return;
    }
    const stream = xmlStream(handlers);
    unpackEntry(bytes, entry, budget, (chunk) => stream.write(chunk));
    stream.end();
  };

  if (!find('[Content_Types].xml')) {
    if (find('mimetype') && find('content.xml')) throw new ReadRefusal(OPEN_DOCUMENT);
    throw new ReadRefusal(DAMAGED_WORKBOOK);
  }
  const packageRelationships: Relationship[] = [];
  read('_rels/.rels', relationshipsReader(packageRelationships), false);
  const officeDocument = packageRelationships.find((r) => OFFICE_DOCUMENT.test(r.type));
  const workbookPath = officeDocument ? resolvePartPath('', officeDocument.target) : 'xl/workbook.xml';

  const info: WorkbookInfo = { sheets: [], date1904: false };
  read(workbookPath, workbookReader(info), true);
  const relationships: Relationship[] = [];
  const relationshipsPath = resolvePartPath(workbookPath, `_rels/${workbookPath.split('/').pop()}.rels`);
  read(relationshipsPath, relationshipsReader(relationships), true);
  const target = (suffix: string) => {
    const found = relationships.find((r) => r.type.endsWith(suffix));
    return found ? resolvePartPath(workbookPath, found.target) : undefined;
  };

  const sharedStrings: string[] = [];
  const sharedStringsPath = target('/sharedStrings');
  if (sharedStringsPath) read(sharedStringsPath, sharedStringsReader(sharedStrings), false);
  const dateStyles: boolean[] = [];
  const stylesPath = target('/styles');
  if (stylesPath) read(stylesPath, stylesReader(dateStyles), false);

  const rowBudget = { left: MOST_ROWS };
  const sheets: Sheet[] = [];
  for (const reference of info.sheets) {
    const relationship = relationships.find((r) => r.id === reference.relationshipId);
    // Chart sheets and dialog sheets have no cells to import.
    if (!relationship || !relationship.type.endsWith('/worksheet')) continue;
    const sheet: Sheet = { name: reference.name, rows: [] };
    read(resolvePartPath(workbookPath, relationship.target), worksheetReader(sheet.rows, { sharedStrings, dateStyles, date1904: info.date1904, rowBudget }), false);
    sheets.push(sheet);
  }
  return sheets;
}
