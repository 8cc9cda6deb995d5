// The workbook's fixed stylesheet and the names of its cell formats.

/** Indexes into cellXfs; their meaning is fixed and callers rely on the numbers. */
export const CellFormat = {
  default: 0,
  title: 1,
  subtitle: 2,
  plainHeading: 3,
  groupLabel: 4,
  workGroupLabel: 5,
  absenceGroupLabel: 6,
  groupHeading: 7,
  workHeading: 8,
  absenceHeading: 9,
  absenceStartEven: 10,
  nonZeroHours: 11,
  nonZeroAbsenceStart: 12,
  textOdd: 13,
  numberEven: 14,
  numberOdd: 15,
  absenceStartOdd: 16,
} as const;

export type CellFormatIndex = (typeof CellFormat)[keyof typeof CellFormat];

const fonts = [
  '<font><sz val="10"/><name val="Arial"/><family val="2"/></font>',
  '<font><b/><sz val="14"/><color rgb="FF173F68"/><name val="Arial"/><family val="2"/></font>',
  '<font><sz val="10"/><color rgb="FF5B6F84"/><name val="Arial"/><family val="2"/></font>',
  '<font><b/><sz val="10"/><color rgb="FFFFFFFF"/><name val="Arial"/><family val="2"/></font>',
  '<font><b/><sz val="10"/><color rgb="FF245C35"/><name val="Arial"/><family val="2"/></font>',
  '<font><b/><sz val="10"/><color rgb="FF8B3028"/><name val="Arial"/><family val="2"/></font>',
];

const solidFill = (argb: string) =>
  `<fill><patternFill patternType="solid"><fgColor rgb="${argb}"/><bgColor indexed="64"/></patternFill></fill>`;

const fills = [
  '<fill><patternFill patternType="none"/></fill>',
  '<fill><patternFill patternType="gray125"/></fill>',
  solidFill('FF1F5F99'),
  solidFill('FFDFF3E5'),
  solidFill('FFFDE5E2'),
  solidFill('FFFFF2CC'),
  solidFill('FFF2F4F7'),
];

const thin = (side: string) => `<${side} style="thin"><color rgb="FFB7CADC"/></${side}>`;

const borders = [
  '<border><left/><right/><top/><bottom/><diagonal/></border>',
  `<border>${thin('left')}${thin('right')}${thin('top')}${thin('bottom')}<diagonal/></border>`,
  '<border><left style="medium"><color rgb="FFBA6258"/></left><right/><top/><bottom/><diagonal/></border>',
];

interface FormatSpec {
  font: number;
  fill: number;
  border: number;
  apply: ReadonlyArray<'Font' | 'Fill' | 'Border' | 'Alignment'>;
  horizontal?: 'center';
  vertical?: 'center';
  wrap?: true;
}

const framed: FormatSpec['apply'] = ['Font', 'Fill', 'Border', 'Alignment'];
const heading = (font: number, fill: number, wrap?: true): FormatSpec => ({
  font,
  fill,
  border: 1,
  apply: framed,
  horizontal: 'center',
  vertical: 'center',
  wrap,
});
const centred = (fill: number, border: number, apply: FormatSpec['apply']): FormatSpec => ({
  font: 0,
  fill,
  border,
  apply,
  horizontal: 'center',
  vertical: 'center',
});

const formats: FormatSpec[] = [
  { font: 0, fill: 0, border: 0, apply: [] },
  { font: 1, fill: 0, border: 0, apply: ['Font', 'Alignment'], vertical: 'center' },
  { font: 2, fill: 0, border: 0, apply: ['Font'] },
  heading(3, 2, true),
  heading(3, 2),
  heading(4, 3),
  heading(5, 4),
  heading(3, 2, true),
  heading(4, 3, true),
  heading(5, 4, true),
  centred(0, 2, ['Border', 'Alignment']),
  centred(5, 0, ['Fill', 'Alignment']),
  centred(5, 2, ['Fill', 'Border', 'Alignment']),
  { font: 0, fill: 6, border: 0, apply: ['Fill', 'Alignment'], vertical: 'center' },
  centred(0, 0, ['Alignment']),
  centred(6, 0, ['Fill', 'Alignment']),
  centred(6, 2, ['Fill', 'Border', 'Alignment']),
];

function formatXml(format: FormatSpec): string {
  const flags = format.apply.map((flag) => ` apply${flag}="1"`).join('');
  const open = `<xf numFmtId="0" fontId="${format.font}" fillId="${format.fill}" borderId="${format.border}" xfId="0"${flags}`;
  const alignment =
    (format.horizontal ? ` horizontal="${format.horizontal}"` : '') +
    (format.vertical ? ` vertical="${format.vertical}"` : '') +
    (format.wrap ? ' wrapText="1"' : '');
  return alignment === '' ? `${open}/>` : `${open}><alignment${alignment}/></xf>`;
}

const list = (name: string, items: readonly string[]) => `<${name} count="${items.length}">${items.join('')}</${name}>`;

/** The stylesheet every workbook carries, whatever its sheets hold. */
export const STYLESHEET_XML =
  '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
  '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">' +
  '<numFmts count="0"/>' +
  list('fonts', fonts) +
  list('fills', fills) +
  list('borders', borders) +
  '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>' +
  list('cellXfs', formats.map(formatXml)) +
  '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>' +
  '<dxfs count="0"/>' +
  '<tableStyles count="0" defaultTableStyle="TableStyleMedium2" defaultPivotStyle="PivotStyleLight16"/>' +
  '</styleSheet>';
