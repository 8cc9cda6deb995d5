// Deterministic generator of realistic registers for benchmarks and large-document tests.
import { addDays, isoDayNumber, isoFromDayNumber, weekdayOfDayNumber } from '../ui/domain/calendar/dates';
import { computeEntitlement } from '../ui/domain/leave/entitlement';
import { publicHolidays } from '../ui/domain/calendar/holidays';
import { oibCheckDigit } from '../ui/domain/register/oib';
import { approvedLeaveKindText, familyLeaveTypeText } from '../ui/domain/absences/records';
import { RECORD_ID_PREFIXES, proposedEntryId } from '../ui/domain/register/ids';
import { documentOf, employee as employeeOf, link } from '../ui/domain/testing/fixtures';
import { DEFAULT_VISIBLE_WORK_TIME_FIELDS, SPECIAL_KIND_FIELDS, emptyWorkTimeEntry } from '../ui/domain/worktime/fields';
import type {
  AppState,
  ApprovedLeaveRecord,
  AuditEntry,
  ClosedMonth,
  CompanyData,
  CompanyEntry,
  Employee,
  FamilyLeaveRecord,
  Holiday,
  IsoDate,
  LeavePayout,
  LeaveRecord,
  SickLeaveRecord,
  SpecialAbsenceRecord,
  UnexcusedAbsenceRecord,
  WorkTimeEntry,
  YearArchive,
} from '../ui/domain/types';

interface GenerateOptions {
  employees: number;
  years: number;
  companies?: number;
  seed?: number;
  /** Grow the number of employees until the compact JSON is about this many bytes. */
  targetBytes?: number;
  /** The open business year; the register covers `years` years ending with it. */
  endYear?: number;
  /** How many of the most recent years carry daily work-time entries (all by default). */
  workTimeYears?: number;
}

const FIRST_NAMES = [
  'Ivan', 'Marko', 'Luka', 'Josip', 'Ante', 'Tomislav', 'Petar', 'Nikola', 'Mario', 'Stjepan',
  'Dario', 'Krešimir', 'Željko', 'Goran', 'Dražen', 'Matej', 'Filip', 'Domagoj', 'Hrvoje', 'Zvonimir',
  'Ana', 'Marija', 'Ivana', 'Petra', 'Katarina', 'Maja', 'Lucija', 'Martina', 'Jelena', 'Mirjana',
  'Snježana', 'Željka', 'Dubravka', 'Antonija', 'Nikolina', 'Gordana', 'Vesna', 'Sanja', 'Tea', 'Đurđica',
];
const SURNAMES = [
  'Horvat', 'Kovačević', 'Babić', 'Marić', 'Jurić', 'Novak', 'Kovačić', 'Knežević', 'Vuković', 'Marković',
  'Petrović', 'Matić', 'Tomić', 'Pavlović', 'Kovač', 'Božić', 'Blažević', 'Grgić', 'Pavić', 'Radić',
  'Perić', 'Šarić', 'Lovrić', 'Vidović', 'Perković', 'Popović', 'Bošnjak', 'Jukić', 'Barišić', 'Čović',
  'Živković', 'Šimić', 'Đurić', 'Mikulić', 'Ćosić', 'Žužić', 'Begić', 'Klarić', 'Filipović', 'Šutalo',
];
const COMPANY_NAMES = ['Orventa', 'Lumeta', 'Dalmatinka', 'Savski val', 'Zagorka', 'Jadran-servis', 'Slavonka', 'Istrakom'];
const CITIES: Array<[string, string]> = [
  ['10000', 'Zagreb'], ['21000', 'Split'], ['51000', 'Rijeka'], ['31000', 'Osijek'],
  ['23000', 'Zadar'], ['52100', 'Pula'], ['42000', 'Varaždin'], ['20000', 'Dubrovnik'],
];
const STREETS = ['Ilica', 'Vukovarska', 'Savska cesta', 'Ulica kralja Zvonimira', 'Put Brodarice', 'Trg bana Jelačića'];
const APPROVED_REASONS = ['sklapanje braka', 'selidba', 'stručno usavršavanje', 'njega člana obitelji', 'osobni razlozi'];
const SPECIAL_KINDS: SpecialAbsenceRecord['kind'][] = ['personal-care', 'candidate', 'requested', 'military', 'strike', 'lockout'];
const FAMILY_TYPES: FamilyLeaveRecord['type'][] = ['rodiljni', 'roditeljski', 'ocinski', 'posvojiteljski'];

/** Small, fast, seedable generator (mulberry32). */
function makeRandom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

interface Rng {
  next(): number;
  int(min: number, max: number): number;
  pick<T>(list: readonly T[]): T;
  chance(p: number): boolean;
  uuid(): string;
}

function rng(seed: number): Rng {
  const next = makeRandom(seed);
  const hex = (n: number) => {
    let s = '';
    for (let i = 0; i < n; i += 1) s += Math.floor(next() * 16).toString(16);
    return s;
  };
  return {
    next,
    int: (min, max) => min + Math.floor(next() * (max - min + 1)),
    pick: (list) => list[Math.floor(next() * list.length)],
    chance: (p) => next() < p,
    uuid: () => `${hex(8)}-${hex(4)}-4${hex(3)}-${'89ab'[Math.floor(next() * 4)]}${hex(3)}-${hex(12)}`,
  };
}

function makeOib(r: Rng): string {
  let first = String(r.int(1, 9));
  for (let i = 0; i < 9; i += 1) first += String(r.int(0, 9));
  return first + String(oibCheckDigit(first));
}

function upper(text: string): string {
  return text.toLocaleUpperCase('hr-HR');
}

function pad(n: number, width: number): string {
  return String(n).padStart(width, '0');
}

function date(year: number, month: number, day: number): IsoDate {
  return `${year}-${pad(month, 2)}-${pad(day, 2)}`;
}

/**
 * The day on which count scheduled working days are reached, counting from the given day
 * onwards (step 1) or backwards (step -1); the given day counts when it is a working day.
 */
function countWorkingDays(from: number, count: number, holidays: Set<number>, week: number, step: 1 | -1): number {
  let day = from;
  let left = count;
  for (;;) {
    const wd = weekdayOfDayNumber(day);
    if (wd !== 0 && (wd !== 6 || week === 6) && !holidays.has(day)) {
      left -= 1;
      if (left <= 0) return day;
    }
    day += step;
  }
}

function moment(day: IsoDate, hour: number, minute: number): string {
  return `${day}T${pad(hour, 2)}:${pad(minute, 2)}:00.000Z`;
}

interface Person {
  first: string;
  last: string;
  oib: string;
}

interface CompanyPlan {
  index: number;
  id: string;
  name: string;
  oib: string;
  people: Person[];
}

function dailyHours(employee: Employee): number {
  return Math.round((employee.weeklyHours / employee.workweekDays) * 100) / 100;
}

function buildEmployee(
  r: Rng,
  person: Person,
  index: number,
  firstYear: number,
  endYear: number,
  holidaySet: Set<number>,
  workTimeFrom: number,
  closedUntil: IsoDate,
): Employee {
  const startYear = r.chance(0.7) ? r.int(firstYear - 12, firstYear) : r.int(firstYear, endYear);
  const start = date(startYear, r.int(1, 12), r.int(1, 28));
  const departed = r.chance(0.12);
  // Departures fall within the years of the register, so that their settlement is there too.
  const earliestEnd = Math.max(isoDayNumber(start) + 60, isoDayNumber(`${firstYear}-01-01`));
  const latestEnd = isoDayNumber(`${endYear}-11-30`);
  const end = departed && earliestEnd < latestEnd ? isoFromDayNumber(r.int(earliestEnd, latestEnd)) : null;
  const week: 5 | 6 = r.chance(0.15) ? 6 : 5;
  const type = r.chance(0.75) ? 'puno' : r.chance(0.6) ? 'nepuno' : 'dodatni';
  const weeklyHours = type === 'puno' ? week * 8 : type === 'nepuno' ? r.pick([20, 25, 30]) : r.pick([4, 6, 8]);
  const fromAnother = startYear >= firstYear && r.chance(0.4);
  const employee: Employee = employeeOf({
    id: `emp-${1600000000000 + index * 7919}`,
    code: `R${pad(index + 1, 4)}`,
    name: upper(`${person.first} ${person.last}`),
    oib: person.oib,
    employmentStart: start,
    employmentEnd: end,
    employmentType: type,
    weeklyHours,
    workweekDays: week,
    employmentHistoryConfirmed: startYear >= endYear - 1,
    employmentHistoryRequired: startYear >= endYear - 1,
    ...(startYear >= endYear - 1
      ? { workedForAnotherEmployerInStartYear: fromAnother, sixMonthWaitingApplies: !fromAnother }
      : {}),
    carryover: r.chance(0.6) ? r.int(1, 10) : 0,
    carryoverException: false,
    annualAdjustment: 0,
    permanentAnnualBonus: 0,
    excelEntitlement: 0,
    excelUsed: 0,
    excelBalance: 0,
  });
  if (r.chance(0.1)) {
    employee.carryoverException = true;
    employee.carryoverExceptionBasis = r.pick(['roditeljski', 'inozemstvo', 'drugo'] as const);
    employee.carryoverExceptionReason = 'Rješenje HZZO-a';
    employee.carryoverExceptionApprovedAt = date(endYear, 7, r.int(1, 20));
    employee.carryoverExceptionUntil = date(endYear, r.int(9, 12), 30);
  }
  if (r.chance(0.15)) {
    employee.annualAdjustment = r.int(1, 3);
    employee.annualAdjustmentReason = 'Rad u otežanim uvjetima';
  }
  if (r.chance(0.2)) {
    employee.permanentAnnualBonus = r.int(1, 4);
    employee.permanentAnnualBonusReason = 'Kolektivni ugovor: staž';
    employee.permanentAnnualBonusFrom = date(r.int(firstYear, endYear), r.int(1, 12), 1);
  }

  const employedFrom = isoDayNumber(start);
  const employedTo = end ? isoDayNumber(end) : Number.POSITIVE_INFINITY;
  const absentDays = new Map<number, (entry: WorkTimeEntry, hours: number) => void>();
  const mark = (first: number, last: number, fill: (entry: WorkTimeEntry, hours: number) => void) => {
    for (let d = first; d <= last; d += 1) absentDays.set(d, fill);
  };
  const taken = (first: number, last: number) => {
    for (let d = first; d <= last; d += 1) if (absentDays.has(d)) return true;
    return false;
  };
  const place = (year: number, length: number, months: [number, number]): [number, number] | null => {
    for (let attempt = 0; attempt < 6; attempt += 1) {
      // Absences begin on a working day, as the office enters them.
      const last = countWorkingDays(isoDayNumber(date(year, r.int(months[0], months[1]), r.int(1, 28))), length, holidaySet, week, 1);
      const first = countWorkingDays(last, length, holidaySet, week, -1);
      if (first >= employedFrom && last <= employedTo && last <= isoDayNumber(`${endYear}-12-31`) && !taken(first - 1, last + 1)) {
        return [first, last];
      }
    }
    return null;
  };
  const idOf = (prefix: string) => `${prefix}-${r.uuid()}`;

  for (let year = firstYear; year <= endYear; year += 1) {
    // Annual leave: a summer block and a few short ones; in the open year some are still planned.
    const blocks: Array<[number, [number, number]]> = [[r.int(8, 12), [7, 8]], [r.int(2, 5), [1, 5]], [r.int(1, 4), [9, 12]]];
    for (const [length, months] of blocks) {
      const span = place(year, length, months);
      if (!span) continue;
      const cancelled = r.chance(0.05);
      const leave: LeaveRecord = {
        id: idOf(RECORD_ID_PREFIXES.leave),
        start: isoFromDayNumber(span[0]),
        end: isoFromDayNumber(span[1]),
        note: 'Godišnji odmor',
        status: cancelled ? 'otkazano' : 'planirano',
      };
      leave.sharedId = leave.id;
      employee.leaves.push(leave);
      if (!cancelled) mark(span[0], span[1], (e, h) => ((e.annualLeaveHours = h), (e.note = 'Godišnji odmor')));
    }
    if (r.chance(0.45)) {
      const span = place(year, r.int(1, 12), [1, 12]);
      if (span) {
        const sick: SickLeaveRecord = { id: idOf(RECORD_ID_PREFIXES.sick), start: isoFromDayNumber(span[0]), end: isoFromDayNumber(span[1]), note: 'Bolovanje' };
        employee.sickLeaves.push(sick);
        mark(span[0], span[1], (e, h) => ((e.sickHours = h), (e.note = 'Bolovanje')));
      }
    }
    if (r.chance(0.04)) {
      const span = place(year, r.int(20, 60), [1, 9]);
      if (span) {
        const type = r.pick(FAMILY_TYPES);
        const family: FamilyLeaveRecord = { id: idOf(RECORD_ID_PREFIXES.family), start: isoFromDayNumber(span[0]), end: isoFromDayNumber(span[1]), type, note: '' };
        employee.familyLeaves.push(family);
        const text = familyLeaveTypeText(type);
        mark(span[0], span[1], (e, h) => ((e.parentalHours = h), (e.note = text)));
      }
    }
    if (r.chance(0.25)) {
      const span = place(year, r.int(1, 3), [1, 12]);
      if (span) {
        const kind = r.chance(0.7) ? 'paid' : 'unpaid';
        const reason = r.pick(APPROVED_REASONS);
        const approved: ApprovedLeaveRecord = {
          id: idOf(RECORD_ID_PREFIXES.approved),
          start: isoFromDayNumber(span[0]),
          end: isoFromDayNumber(span[1]),
          kind,
          reason,
          ...(r.chance(0.5) ? { documentNumber: `${year}/${r.int(1, 300)}` } : {}),
          note: '',
        };
        employee.approvedLeaves.push(approved);
        const label = approvedLeaveKindText(kind);
        mark(span[0], span[1], (e, h) => {
          if (kind === 'paid') e.paidLeaveHours = h;
          else e.unpaidLeaveHours = h;
          e.note = `${label}: ${reason}`;
        });
      }
    }
    if (r.chance(0.08)) {
      const span = place(year, r.int(1, 2), [1, 12]);
      if (span) {
        const kind = r.pick(SPECIAL_KINDS);
        employee.specialAbsences.push({ id: idOf(RECORD_ID_PREFIXES.special), start: isoFromDayNumber(span[0]), end: isoFromDayNumber(span[1]), kind, documentNumber: '', note: '' });
        const { field, text } = SPECIAL_KIND_FIELDS.find((s) => s.kind === kind)!;
        mark(span[0], span[1], (e, h) => ((e[field] = h), (e.note = text)));
      }
    }
    if (r.chance(0.05)) {
      const span = place(year, 1, [1, 12]);
      if (span) {
        const hours = r.chance(0.5) ? r.int(1, 4) : undefined;
        const status = r.pick(['evidentirano', 'zakljuceno', 'naknadno-opravdano'] as const);
        const record: UnexcusedAbsenceRecord = {
          id: idOf(RECORD_ID_PREFIXES.unexcused),
          start: isoFromDayNumber(span[0]),
          end: isoFromDayNumber(span[1]),
          ...(hours !== undefined ? { hours } : {}),
          status,
          note: 'Nije se javio na posao',
        };
        employee.unexcusedAbsences.push(record);
        if (status !== 'naknadno-opravdano') {
          mark(span[0], span[1], (e, h) => ((e.unexcusedHours = hours ?? h), (e.note = 'Neopravdani izostanak')));
        }
      }
    }
  }
  for (const list of [employee.leaves, employee.sickLeaves, employee.familyLeaves, employee.approvedLeaves, employee.specialAbsences, employee.unexcusedAbsences]) {
    list.sort((a, b) => (a.start < b.start ? -1 : a.start > b.start ? 1 : 0));
  }

  if (end && Number(end.slice(0, 4)) >= firstYear && r.chance(0.7)) {
    const payout: LeavePayout = {
      id: idOf(RECORD_ID_PREFIXES.payout),
      entitlementYear: Number(end.slice(0, 4)),
      days: r.int(1, 6),
      payoutDate: addDays(end, r.int(1, 10)),
      ...(r.chance(0.7) ? { grossAmount: r.int(100, 900) } : {}),
      ...(r.chance(0.5) ? { documentNumber: `ISP-${r.int(1, 99)}` } : {}),
      note: 'Naknada za neiskorišteni godišnji odmor',
      status: r.chance(0.85) ? 'isplaceno' : 'ponisteno',
    };
    employee.leavePayouts.push(payout);
  }

  // Daily entries for every confirmed day: work days, holidays and absence days alike.
  const hours = dailyHours(employee);
  const lastEntryDay = Math.min(employedTo, isoDayNumber(closedUntil));
  const stamp = 1700000000000 + index * 1000;
  for (let d = Math.max(employedFrom, workTimeFrom); d <= lastEntryDay; d += 1) {
    const wd = weekdayOfDayNumber(d);
    const holiday = holidaySet.has(d);
    const scheduled = wd !== 0 && (wd !== 6 || week === 6);
    if (!scheduled && !holiday) continue;
    const day = isoFromDayNumber(d);
    const entry = emptyWorkTimeEntry(proposedEntryId(day, stamp + d), day);
    if (holiday) {
      entry.holidayNonWorkHours = hours;
      entry.note = 'Blagdan / neradni dan';
    } else {
      const fill = absentDays.get(d);
      if (fill) fill(entry, hours);
      else {
        entry.regularHours = hours;
        if (r.chance(0.06)) entry.overtimeHours = r.int(1, 3);
        if (r.chance(0.05)) entry.nightHours = Math.min(hours, 2);
        if (r.chance(0.03)) entry.fieldHours = hours;
      }
    }
    employee.workTimeEntries.push(entry);
  }
  return employee;
}

function companyData(
  r: Rng,
  plan: CompanyPlan,
  plans: CompanyPlan[],
  firstYear: number,
  endYear: number,
  workTimeYears: number,
): CompanyData {
  const holidays: Holiday[] = [];
  for (let year = firstYear; year <= endYear; year += 1) {
    holidays.push(...publicHolidays(year));
    if (r.chance(0.5)) holidays.push({ date: date(year, 12, 24), name: 'Badnjak (neradni dan)' });
    if (r.chance(0.3)) holidays.push({ date: date(year, 12, 31), name: 'Stara godina (neradni dan)' });
  }
  holidays.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  // One entry per date (Tijelovo can fall on Dan državnosti).
  for (let i = holidays.length - 1; i > 0; i -= 1) if (holidays[i].date === holidays[i - 1].date) holidays.splice(i, 1);
  const holidaySet = new Set(holidays.map((h) => isoDayNumber(h.date)));
  const closedThroughMonth = 6;
  const closedUntil = date(endYear, closedThroughMonth, 30);
  const workTimeFrom = isoDayNumber(`${endYear - workTimeYears + 1}-01-01`);
  const employees = plan.people.map((person, i) =>
    buildEmployee(r, person, i + plan.index * 100000, firstYear, endYear, holidaySet, workTimeFrom, closedUntil),
  );
  const closedWorkTimeMonths: ClosedMonth[] = [];
  for (let year = endYear - workTimeYears + 1; year <= endYear; year += 1) {
    for (let month = 1; month <= (year === endYear ? closedThroughMonth : 12); month += 1) {
      const next = month === 12 ? date(year + 1, 1, 5) : date(year, month + 1, 5);
      closedWorkTimeMonths.push({ month: `${year}-${pad(month, 2)}`, closedAt: moment(next, 9, 30) });
    }
  }
  const auditLog: AuditEntry[] = [];
  let stamp = Date.UTC(endYear, 6, 15);
  for (const employee of employees) {
    for (const leave of employee.leaves.slice(-2)) {
      auditLog.push({
        id: `audit-${stamp}-${r.uuid().slice(0, 5)}`,
        createdAt: new Date(stamp).toISOString(),
        actor: 'Ured',
        action: 'Dodan godišnji odmor',
        detail: `${employee.name}: ${leave.start} – ${leave.end}`,
        employeeId: employee.id,
      });
      stamp -= 3_600_000;
    }
  }
  const archives: YearArchive[] = [];
  for (let year = firstYear; year < endYear; year += 1) {
    const copy = <T extends object>(list: T[]) => list.map((x) => ({ ...x }));
    archives.push({
      year,
      closedAt: moment(date(year + 1, 1, 2), 8, 0),
      locked: true,
      calculationDate: date(year, 12, 31),
      holidays: holidays.filter((h) => h.date.startsWith(String(year))),
      // Figures as the year opening computes them: at 31 December of the closed year.
      employeeStates: employees
        .filter((e) => !e.employmentStart || e.employmentStart <= date(year, 12, 31))
        .map((e) => {
          const calc = computeEntitlement(e, { year, defaultAnnualDays: 20, holidays }, date(year, 12, 31));
          return {
            employeeId: e.id,
            code: e.code,
            name: e.name,
            employmentStart: e.employmentStart,
            employmentEnd: e.employmentEnd ?? null,
            entitlement: calc.entitlement,
            used: calc.used,
            reserved: calc.reserved,
            balance: calc.balance,
            carryover: calc.usableCarryover,
            leaves: copy(e.leaves),
            sickLeaves: copy(e.sickLeaves),
            familyLeaves: copy(e.familyLeaves),
            approvedLeaves: copy(e.approvedLeaves),
            specialAbsences: copy(e.specialAbsences),
            unexcusedAbsences: copy(e.unexcusedAbsences),
            leavePayouts: copy(e.leavePayouts),
          };
        }),
    });
  }
  const [postalCode, city] = CITIES[plan.index % CITIES.length];
  const others = plans.filter((p) => p.id !== plan.id);
  return {
    company: plan.name,
    companyDetails: {
      shortName: plan.name,
      legalName: `${plan.name} d.o.o.`,
      oib: plan.oib,
      address: `${r.pick(STREETS)} ${r.int(1, 200)}`,
      postalCode,
      city,
      email: `ured@${plan.name.toLowerCase().replace(/[^a-z]/g, '')}.hr`,
      phone: `+385 1 ${r.int(200, 999)} ${r.int(1000, 9999)}`,
      iban: `HR12${pad(r.int(0, 9999999), 7)}${pad(r.int(0, 9999999999), 10)}`,
    },
    year: endYear,
    calculationDate: `${endYear}-01-01`,
    monthlyRate: 20 / 12,
    workdaysPerMonth: 20,
    respectTermination: true,
    defaultAnnualDays: 20,
    maxAbsentEmployees: 0,
    minimumPresentPercent: plan.index === 0 ? 70 : 0,
    standardDailyHours: 8,
    trackWorkStartEnd: false,
    enabledModules: { leave: true, sick: true, timesheets: true },
    holidays,
    employees,
    yearArchives: archives,
    auditLog: auditLog.slice(0, 1000),
    visibleWorkTimeFields: [...DEFAULT_VISIBLE_WORK_TIME_FIELDS, 'stoppageHours'],
    workTimeFieldSelectionVersion: 3,
    closedWorkTimeMonths,
    workTimeResetVersion: 1,
    linkedCompanies: others.map((other) => link(other.id, { role: plan.index === 0 ? 'dodatni' : 'maticni', checkTimesheets: true })),
  };
}

function generateOnce(options: GenerateOptions): AppState {
  const years = Math.max(1, Math.floor(options.years));
  const endYear = options.endYear ?? 2025;
  const firstYear = endYear - years + 1;
  const companies = Math.max(1, Math.floor(options.companies ?? 1));
  const workTimeYears = Math.min(years, Math.max(0, Math.floor(options.workTimeYears ?? years)));
  const r = rng(options.seed ?? 1);
  const plans: CompanyPlan[] = [];
  for (let c = 0; c < companies; c += 1) {
    const people: Person[] = [];
    for (let i = 0; i < options.employees; i += 1) {
      people.push({ first: r.pick(FIRST_NAMES), last: r.pick(SURNAMES), oib: makeOib(r) });
    }
    plans.push({
      index: c,
      id: c === 0 ? 'initial-company' : `company-${r.uuid()}`,
      name: companies === 1 ? COMPANY_NAMES[0] : `${COMPANY_NAMES[c % COMPANY_NAMES.length]}${c >= COMPANY_NAMES.length ? ` ${c + 1}` : ''}`,
      oib: makeOib(r),
      people,
    });
  }
  // Some people work for two companies at once: the same person, with the same OIB.
  for (let c = 1; c < companies; c += 1) {
    const shared = Math.max(1, Math.floor(options.employees / 10));
    for (let i = 0; i < shared && i < options.employees; i += 1) {
      plans[c].people[i] = { ...plans[0].people[(i * 7) % options.employees] };
    }
  }
  const entries: CompanyEntry[] = plans.map((plan) => ({
    id: plan.id,
    data: companyData(rng((options.seed ?? 1) * 7919 + plan.index), plan, plans, firstYear, endYear, workTimeYears),
  }));
  return documentOf(...entries);
}

/** The text's length in UTF-8, counted by hand: the domain's tests compile this file without Node's types. */
function utf8Length(text: string): number {
  let bytes = 0;
  for (let i = 0; i < text.length; i += 1) {
    const unit = text.charCodeAt(i);
    if (unit < 0x80) bytes += 1;
    else if (unit < 0x800) bytes += 2;
    else if (unit >= 0xd800 && unit < 0xdc00 && (text.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
      bytes += 4;
      i += 1;
    } else bytes += 3;
  }
  return bytes;
}

/** A realistic register, the same for the same options. */
export function generateRegister(options: GenerateOptions): AppState {
  if (!options.targetBytes) return generateOnce(options);
  let employees = Math.max(1, options.employees);
  const years = Math.max(1, options.years);
  let register = generateOnce({ ...options, employees, years });
  for (let round = 0; round < 6; round += 1) {
    const size = utf8Length(JSON.stringify(register));
    if (Math.abs(size - options.targetBytes) <= options.targetBytes * 0.05) break;
    const next = Math.max(1, Math.round((employees * options.targetBytes) / size));
    if (next === employees) break;
    employees = next;
    register = generateOnce({ ...options, employees, years });
  }
  return register;
}
