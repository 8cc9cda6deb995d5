// Unpacks a built workbook for tests: every part parsed, cells resolved through the shared strings.
import { unzipSync } from 'fflate';
import { findAll, findOne, parseXml, type XmlElement } from './xmlTree';

interface ReadCell {
  value: string | number;
  style: number;
}

interface ReadSheet {
  name: string;
  xml: XmlElement;
  cells: Map<string, ReadCell>;
}

interface ReadWorkbook {
  parts: Map<string, XmlElement>;
  sheets: ReadSheet[];
}

function columnIndex(ref: string): number {
  const letters = /^[A-Z]+/.exec(ref)![0];
  return [...letters].reduce((sum, letter) => sum * 26 + letter.charCodeAt(0) - 64, 0) - 1;
}

function columnLetters(index: number): string {
  let name = '';
  for (let rest = index + 1; rest > 0; rest = Math.floor((rest - 1) / 26)) name = String.fromCharCode(65 + ((rest - 1) % 26)) + name;
  return name;
}

export function readWorkbook(bytes: Uint8Array): ReadWorkbook {
  const decoder = new TextDecoder('utf-8', { fatal: true });
  const parts = new Map<string, XmlElement>();
  for (const [path, data] of Object.entries(unzipSync(bytes))) parts.set(path, parseXml(decoder.decode(data)));
  const strings = findAll(parts.get('xl/sharedStrings.xml')!, 'si').map((item) => findOne(item, 't').text);
  const sheets = findAll(parts.get('xl/workbook.xml')!, 'sheet').map((entry, index) => {
    const xml = parts.get(`xl/worksheets/sheet${index + 1}.xml`)!;
    const cells = new Map<string, ReadCell>();
    // As clients do, a cell without a reference is the one right of its predecessor.
    for (const row of findAll(xml, 'row')) {
      let column = -1;
      for (const cell of row.children.filter((child) => child.name === 'c')) {
        column = cell.attributes.r ? columnIndex(cell.attributes.r) : column + 1;
        const raw = findOne(cell, 'v').text;
        cells.set(`${columnLetters(column)}${row.attributes.r}`, {
          value: cell.attributes.t === 's' ? strings[Number(raw)]! : Number(raw),
          style: Number(cell.attributes.s ?? 0),
        });
      }
    }
    return { name: entry.attributes.name!, xml, cells };
  });
  return { parts, sheets };
}
