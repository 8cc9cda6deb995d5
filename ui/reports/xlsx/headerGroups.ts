// Which header groups count as work or absence groups, and the styling they imply per column.
import { CellFormat, type CellFormatIndex } from './styles';
import type { HeaderGroup } from './types';

/** A header group whose label is already the written text. */
export type WrittenGroup = Omit<HeaderGroup, 'label'> & { label: string };

type GroupRole = 'work' | 'absence' | 'other';

/** The work test is made first: a group passing both counts as a work group. */
function groupRole(group: WrittenGroup): GroupRole {
  const label = group.label.toLocaleLowerCase('hr');
  if (group.kind === 'work' || label.includes('sat') || label.includes('hour')) return 'work';
  if (group.kind === 'absence' || label.includes('izost') || label.includes('absence')) return 'absence';
  return 'other';
}

const covers = (group: WrittenGroup | undefined, column: number) =>
  group !== undefined && column >= group.start && column <= group.end;

/** Per-column formats of a group sheet, so that styling a cell is a lookup. */
export interface GroupColumnFormats {
  heading: CellFormatIndex[];
  text: CellFormatIndex[];
  zeroNumber: CellFormatIndex[];
  nonZeroNumber: CellFormatIndex[];
}

export function groupColumnFormats(groups: readonly WrittenGroup[], columns: number): GroupColumnFormats {
  const roles = groups.map(groupRole);
  const firstWork = groups[roles.indexOf('work')];
  const firstAbsence = groups[roles.indexOf('absence')];
  const formats: GroupColumnFormats = { heading: [], text: [], zeroNumber: [], nonZeroNumber: [] };
  for (let column = 0; column < columns; column += 1) {
    const odd = column % 2 === 1;
    const absenceStart = firstAbsence !== undefined && column === firstAbsence.start;
    const coloured = groups.some((group, index) => roles[index] !== 'other' && covers(group, column));
    formats.heading.push(
      covers(firstWork, column) ? CellFormat.workHeading : covers(firstAbsence, column) ? CellFormat.absenceHeading : CellFormat.groupHeading,
    );
    const banded = absenceStart ? (odd ? CellFormat.absenceStartOdd : CellFormat.absenceStartEven) : undefined;
    formats.text.push(banded ?? (odd ? CellFormat.textOdd : CellFormat.default));
    const number = banded ?? (odd ? CellFormat.numberOdd : CellFormat.numberEven);
    formats.zeroNumber.push(number);
    formats.nonZeroNumber.push(coloured ? (absenceStart ? CellFormat.nonZeroAbsenceStart : CellFormat.nonZeroHours) : number);
  }
  return formats;
}

export function groupLabelFormat(group: WrittenGroup): CellFormatIndex {
  const role = groupRole(group);
  return role === 'work' ? CellFormat.workGroupLabel : role === 'absence' ? CellFormat.absenceGroupLabel : CellFormat.groupLabel;
}
