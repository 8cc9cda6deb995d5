// What of a loaded register file could not be read, told before the office confirms: a file with
// damaged parts must never quietly become an emptier register.
import { isObject } from './values';
import type { AppState } from '../types';

const DATE_SHAPED = /^-?\d+-\d+-\d+$/;
const MOST_DATES_NAMED = 5;

/** Whether a date-shaped text is a calendar date YYYY-MM-DD of years 0001–9999. */
export function isPossibleDate(text: string): boolean {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!match) return false;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  const leap = (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
  const days = [31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1];
  return day <= days;
}

/** Members that hold dates; a phone number such as 01-234-5678 is date-shaped too. */
const DATE_KEY = /(date|start|end|from|to|until)$/i;

function impossibleDates(value: unknown, found: Set<string>): void {
  if (Array.isArray(value)) {
    for (const item of value) impossibleDates(item, found);
  } else if (isObject(value)) {
    for (const key in value) {
      const member = value[key];
      if (typeof member === 'string') {
        if (DATE_KEY.test(key) && DATE_SHAPED.test(member) && !isPossibleDate(member)) found.add(member);
      } else impossibleDates(member, found);
    }
  }
}

const employeesOf = (data: unknown): number => (isObject(data) && Array.isArray(data.employees) ? data.employees.length : 0);

function registerEmployees(register: AppState): number {
  return (register.companies ?? []).reduce((sum, entry) => sum + employeesOf(entry.id === register.activeCompanyId ? register : entry.data), 0);
}

/**
 * The lines that say what of the file (parsed, `content`) could not be read into `read`, and
 * whether `read` holds fewer employees than the register it replaces (`current`). Empty when all is well.
 */
export function fileReadingProblems(content: unknown, read: AppState, current?: AppState | null): string[] {
  const problems: string[] = [];
  if (!isObject(content)) return problems;
  if (content.multiCompanyVersion !== undefined || content.companies !== undefined) {
    const listed = Array.isArray(content.companies) ? content.companies : [];
    const unreadable = listed.filter((entry: unknown) => !isObject(entry) || !isObject(entry.data)).length;
    if (listed.length === 0 || unreadable === listed.length) {
      problems.push('Popis poduzeća u datoteci nije moguće pročitati; učitava se samo poduzeće s vrha datoteke.');
    } else if (unreadable > 0) {
      problems.push(`Poduzeća u datoteci koja nije moguće pročitati: ${unreadable}.`);
    }
  }
  const atTop = employeesOf(content);
  const loaded = registerEmployees(read);
  if (loaded < atTop) problems.push(`Zaposlenika na vrhu datoteke: ${atTop}; u učitanom registru: ${loaded}.`);
  const dates = new Set<string>();
  impossibleDates(content, dates);
  if (dates.size > 0) {
    const named = [...dates].slice(0, MOST_DATES_NAMED).join(', ');
    problems.push(`Neispravni datumi, koje nije moguće pročitati: ${named}${dates.size > MOST_DATES_NAMED ? ', …' : ''}.`);
  }
  if (current) {
    const before = registerEmployees(current);
    if (loaded < before) problems.push(`Zaposlenika u trenutačnom registru: ${before}; u učitanom: ${loaded}.`);
  }
  return problems;
}

/** The question before loading a file, with what could not be read in front of it. */
export function loadQuestion(problems: readonly string[], question: string): string {
  if (problems.length === 0) return question;
  return `U datoteci nije sve moguće pročitati:\n${problems.map((line) => `• ${line}`).join('\n')}\n\n${question}`;
}
