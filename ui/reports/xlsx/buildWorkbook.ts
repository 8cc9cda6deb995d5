// Builds the .xlsx package of a list of sheets: the house layout, the fixed styles, deflate level 6.
import { zipSync, type Zippable } from 'fflate';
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

const COMPRESSION_LEVEL = 6;

/** The bytes of the finished workbook; sheets appear in the order given. */
export function buildWorkbook(sheets: readonly ReportSheet[]): Uint8Array {
  // A workbook without sheets is damaged content to every spreadsheet client.
  if (sheets.length === 0) throw new Error('Radna knjiga mora imati barem jedan list.');
  const encoder = new TextEncoder();
  const used = new Set<string>();
  const strings = new SharedStrings();
  const plans = sheets.map((sheet) => planSheet(sheet, sheetNameFor(resolveText(sheet.name), used)));
  const files: Zippable = {
    '[Content_Types].xml': encoder.encode(contentTypesXml(plans.length)),
    '_rels/.rels': encoder.encode(ROOT_RELATIONSHIPS_XML),
    'docProps/core.xml': encoder.encode(CORE_PROPERTIES_XML),
    'docProps/app.xml': encoder.encode(APP_PROPERTIES_XML),
    'xl/workbook.xml': encoder.encode(workbookXml(plans)),
    'xl/_rels/workbook.xml.rels': encoder.encode(workbookRelationshipsXml(plans.length)),
    'xl/styles.xml': encoder.encode(STYLESHEET_XML),
  };
  plans.forEach((plan, index) => {
    files[worksheetPath(index)] = encoder.encode(worksheetXml(plan, strings, index === 0));
  });
  files['xl/sharedStrings.xml'] = encoder.encode(strings.toXml());
  return zipSync(files, { level: COMPRESSION_LEVEL });
}
