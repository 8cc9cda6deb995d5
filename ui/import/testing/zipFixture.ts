// Hand-made zip packages for the tests of hostile workbooks: parts given as text, and one part
// whose deflated stream unpacks to far more than the package claims.
import { Deflate, deflateSync } from 'fflate';

export interface FixturePart {
  name: string;
  /** The part's text; or its deflated stream with the size it claims. */
  text?: string;
  deflated?: Uint8Array;
}

/** A deflated stream of `megabytes` MB of the same byte, made without holding them. */
export function deflatedRepeats(megabytes: number): Uint8Array {
  const chunks: Uint8Array[] = [];
  // The fastest level: a run of spaces packs just as tightly, and the test stays quick on a busy machine.
  const stream = new Deflate({ level: 1 }, (chunk) => chunks.push(chunk));
  const block = new Uint8Array(1024 * 1024).fill(0x20);
  for (let i = 0; i < megabytes; i += 1) stream.push(block, i === megabytes - 1);
  const out = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
  let at = 0;
  for (const c of chunks) {
    out.set(c, at);
    at += c.length;
  }
  return out;
}

/** The package's bytes; sizes in the headers claim only the packed size, as a zip bomb would. */
export function zipOf(parts: readonly FixturePart[]): Uint8Array {
  const encoder = new TextEncoder();
  const locals: Uint8Array[] = [];
  const central: Uint8Array[] = [];
  let offset = 0;
  for (const part of parts) {
    const name = encoder.encode(part.name);
    const data = part.deflated ?? deflateSync(encoder.encode(part.text ?? ''));
    const claimed = part.text !== undefined ? encoder.encode(part.text).length : data.length;
    const local = new Uint8Array(30 + name.length);
    const l = new DataView(local.buffer);
    l.setUint32(0, 0x04034b50, true);
    l.setUint16(4, 20, true);
    l.setUint16(8, 8, true);
    l.setUint32(18, data.length, true);
    l.setUint32(22, claimed, true);
    l.setUint16(26, name.length, true);
    local.set(name, 30);
    const entry = new Uint8Array(46 + name.length);
    const c = new DataView(entry.buffer);
    c.setUint32(0, 0x02014b50, true);
    c.setUint16(4, 20, true);
    c.setUint16(6, 20, true);
    c.setUint16(10, 8, true);
    c.setUint32(20, data.length, true);
    c.setUint32(24, claimed, true);
    c.setUint16(28, name.length, true);
    c.setUint32(42, offset, true);
    entry.set(name, 46);
    locals.push(local, data);
    central.push(entry);
    offset += local.length + data.length;
  }
  const size = central.reduce((n, c) => n + c.length, 0);
  const end = new Uint8Array(22);
  const e = new DataView(end.buffer);
  e.setUint32(0, 0x06054b50, true);
  e.setUint16(8, parts.length, true);
  e.setUint16(10, parts.length, true);
  e.setUint32(12, size, true);
  e.setUint32(16, offset, true);
  const all = [...locals, ...central, end];
  const bytes = new Uint8Array(all.reduce((n, c) => n + c.length, 0));
  let at = 0;
  for (const c of all) {
    bytes.set(c, at);
    at += c.length;
  }
  return bytes;
}

const MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const RELS = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';

/** A one-sheet workbook with the given worksheet and shared strings parts. */
export function workbookParts(sheetXml: string | Uint8Array, sharedStringsXml?: string): FixturePart[] {
  const sheet: FixturePart = typeof sheetXml === 'string' ? { name: 'xl/worksheets/sheet1.xml', text: sheetXml } : { name: 'xl/worksheets/sheet1.xml', deflated: sheetXml };
  return [
    { name: '[Content_Types].xml', text: '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>' },
    {
      name: '_rels/.rels',
      text: `<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="${RELS}/officeDocument" Target="xl/workbook.xml"/></Relationships>`,
    },
    { name: 'xl/workbook.xml', text: `<?xml version="1.0"?><workbook xmlns="${MAIN}" xmlns:r="${RELS}"><sheets><sheet name="Tablica" sheetId="1" r:id="rId1"/></sheets></workbook>` },
    {
      name: 'xl/_rels/workbook.xml.rels',
      text:
        `<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">` +
        `<Relationship Id="rId1" Type="${RELS}/worksheet" Target="worksheets/sheet1.xml"/>` +
        `<Relationship Id="rId2" Type="${RELS}/sharedStrings" Target="sharedStrings.xml"/></Relationships>`,
    },
    sheet,
    ...(sharedStringsXml ? [{ name: 'xl/sharedStrings.xml', text: sharedStringsXml }] : []),
  ];
}

/** A worksheet of inline-string rows. */
export function inlineSheet(rows: readonly (readonly string[])[], extra = ''): string {
  const escape = (s: string) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  const body = rows
    .map((cells, r) => `<row r="${r + 1}">${cells.map((text) => `<c t="inlineStr"><is><t>${escape(text)}</t></is></c>`).join('')}</row>`)
    .join('');
  return `<?xml version="1.0"?><worksheet xmlns="${MAIN}"><sheetData>${body}</sheetData>${extra}</worksheet>`;
}
