// Builds the .xlsx package of a list of sheets: the house layout, the fixed styles, deflate level 6.
import { platformDeflate, type Deflater } from './deflate';
import {
  APP_PROPERTIES_XML,
  CORE_PROPERTIES_XML,
  ROOT_RELATIONSHIPS_XML,
  contentTypesXml,
  workbookRelationshipsXml,
  workbookXml,
  worksheetPath,
} from './packageParts';
import { SharedStrings } from './sharedStrings';
import { sheetNameFor } from './sheetName';
import { planSheet } from './sheetPlan';
import { resolveText } from './sheetText';
import { STYLESHEET_XML } from './styles';
import type { ReportSheet } from './types';
import { worksheetXml } from './worksheetXml';
import { zipPackage, type PackagePart } from './zipPackage';

/** The bytes of the finished workbook; sheets appear in the order given. */
export async function buildWorkbook(sheets: readonly ReportSheet[], deflate: Deflater = platformDeflate()): Promise<Uint8Array> {
  // A workbook without sheets is damaged content to every spreadsheet client.
  if (sheets.length === 0) throw new Error('Radna knjiga mora imati barem jedan list.');
  const encoder = new TextEncoder();
  const text = (path: string, xml: string): PackagePart => ({ path, data: encoder.encode(xml) });
  const used = new Set<string>();
  const strings = new SharedStrings();
  const plans = sheets.map((sheet) => planSheet(sheet, sheetNameFor(resolveText(sheet.name), used)));
  const worksheets = plans.map((plan, index) => ({ path: worksheetPath(index), data: worksheetXml(plan, strings, index === 0) }));
  return zipPackage(
    [
      text('[Content_Types].xml', contentTypesXml(plans.length)),
      text('_rels/.rels', ROOT_RELATIONSHIPS_XML),
      text('docProps/core.xml', CORE_PROPERTIES_XML),
      text('docProps/app.xml', APP_PROPERTIES_XML),
      text('xl/workbook.xml', workbookXml(plans)),
      text('xl/_rels/workbook.xml.rels', workbookRelationshipsXml(plans.length)),
      text('xl/styles.xml', STYLESHEET_XML),
      ...worksheets,
      text('xl/sharedStrings.xml', strings.toXml()),
    ],
    deflate,
  );
}
