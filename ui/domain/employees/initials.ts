// The initials an employee's avatar shows, wherever the employee is listed.
import { textOf } from '../register/values';

const graphemes = new Intl.Segmenter('hr', { granularity: 'grapheme' });

/** The first user-perceived character of the first two parts of the name (an emoji stays whole). */
export function initials(name: unknown): string {
  return textOf(name)
    .split(' ')
    .filter((part) => part !== '')
    .slice(0, 2)
    .map((part) => graphemes.segment(part)[Symbol.iterator]().next().value?.segment ?? '')
    .join('');
}
