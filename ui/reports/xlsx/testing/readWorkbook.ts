// Unpacks a built workbook for tests: every part parsed, cells resolved through the shared strings.
import { unzipSync } from 'fflate';
import { findAll, findOne, parseXml, type XmlElement } from './xmlTree';

export interface ReadCell {
  value: string | number;
  style: number;
}

export interface ReadSheet {
  name: string;
  xml: XmlElement;
  cells: Map<string, ReadCell>;
}

export interface ReadWorkbook {
  parts: Map<string, XmlElement>;
  sheets: ReadSheet[];
}

export function readWorkbook(bytes: Uint8Array): ReadWorkbook {
  const decoder = new TextDecoder('utf-8', { fatal: true });
  const parts = new Map<string, XmlElement>();
  for (const [path, data] of Object.entries(unzipSync(bytes))) parts.set(path, parseXml(decoder.decode(data)));
  const strings = findAll(parts.get('xl/sharedStrings.xml')!, 'si').map((item) => findOne(item, 't').text);
  const sheets = findAll(parts.get('xl/workbook.xml')!, 'sheet').map((entry, index) => {
    const xml = parts.get(`xl/worksheets/sheet${index + 1}.xml`)!;
    const cells = new Map<string, ReadCell>();
    for (const cell of findAll(xml, 'c')) {
      const raw = findOne(cell, 'v').text;
      cells.set(cell.attributes.r!, {
        value: cell.attributes.t === 's' ? strings[Number(raw)]! : Number(raw),
        style: Number(cell.attributes.s ?? 0),
      });
    }
    return { name: entry.attributes.name!, xml, cells };
  });
  return { parts, sheets };
}
