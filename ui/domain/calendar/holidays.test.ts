import { describe, expect, it } from 'vitest';
import { easterSunday, isWorkingDay, nextWorkingDay, publicHolidays, workingDays, workingDaysWithin } from './holidays';
import { addDays, weekday } from './dates';

describe('Easter and the public holidays', () => {
  it.each([
    [2019, '2019-04-21'],
    [2020, '2020-04-12'],
    [2021, '2021-04-04'],
    [2023, '2023-04-09'],
    [2024, '2024-03-31'],
    [2025, '2025-04-20'],
    [2026, '2026-04-05'],
    [2027, '2027-03-28'],
    [2028, '2028-04-16'],
    [2038, '2038-04-25'],
    [2285, '2285-03-22'],
  ])('Easter %i is %s', (year, expected) => {
    expect(easterSunday(year)).toBe(expected);
    expect(weekday(expected)).toBe(0);
  });

  it.each([
    [2025, '2025-06-19'],
    [2026, '2026-06-04'],
    [2027, '2027-05-27'],
    [2024, '2024-05-30'],
  ])('Tijelovo %i is %s', (year, expected) => {
    const list = publicHolidays(year);
    expect(list.find((h) => h.name === 'Tijelovo')?.date).toBe(expected);
  });

  it('gives fourteen holidays sorted by date, with the Easter ones in place', () => {
    for (const year of [2023, 2024, 2025, 2026, 2027, 2028]) {
      const list = publicHolidays(year);
      expect(list).toHaveLength(14);
      expect(list.map((h) => h.date)).toEqual([...list.map((h) => h.date)].sort());
      const easter = easterSunday(year);
      expect(list.find((h) => h.name === 'Uskrsni ponedjeljak')?.date).toBe(addDays(easter, 1));
    }
    // 2024: Tijelovo coincides with Dan državnosti on 30 May; both are listed.
    expect(publicHolidays(2024).filter((h) => h.date === '2024-05-30').map((h) => h.name).sort()).toEqual(['Dan državnosti', 'Tijelovo']);
    expect(publicHolidays(2025).map((h) => h.name)).toEqual([
      'Nova godina',
      'Sveta tri kralja',
      'Uskrs',
      'Uskrsni ponedjeljak',
      'Praznik rada',
      'Dan državnosti',
      'Tijelovo',
      'Dan antifašističke borbe',
      'Dan pobjede i domovinske zahvalnosti',
      'Velika Gospa',
      'Svi sveti',
      'Dan sjećanja na žrtve Domovinskog rata',
      'Božić',
      'Sveti Stjepan',
    ]);
  });
});

describe('working days', () => {
  const h2025 = publicHolidays(2025);
  const h2027 = publicHolidays(2027);

  it.each([
    // start, end, holidays, week, expected
    ['2025-03-07', '2025-03-10', [], 5, 2],
    ['2025-03-07', '2025-03-10', [], 6, 3],
    ['2025-12-24', '2025-12-27', h2025, 5, 1],
    ['2025-12-24', '2025-12-27', h2025, 6, 2],
    ['2025-01-01', '2025-12-31', h2025, 5, 250],
    ['2025-01-01', '2025-12-31', [], 5, 261],
    ['2024-01-01', '2024-12-31', [], 5, 262],
    ['2024-02-26', '2024-03-04', [], 5, 6],
    ['2025-12-29', '2026-01-02', [...h2025, ...publicHolidays(2026)], 5, 4],
    ['2025-03-10', '2025-03-09', [], 5, 0],
    ['2025-03-10', '2025-03-10', [], 5, 1],
    ['2025-03-09', '2025-03-09', [], 6, 0],
    ['2025-03-01', '2025-03-31', [{ date: '2025-03-14', name: 'Dan tvrtke' }], 5, 20],
    ['2025-03-01', '2025-03-31', ['2025-03-14'], 5, 20],
  ] as const)('%s – %s, week %i: %i', (start, end, holidays, week, expected) => {
    expect(workingDays(start, end, holidays, week)).toBe(expected);
  });

  it('a holiday on a Sunday changes no count; one on a Saturday only a six-day week', () => {
    // 2027-12-26 is a Sunday, 2027-12-25 a Saturday.
    expect(workingDays('2027-12-20', '2027-12-26', h2027, 5)).toBe(workingDays('2027-12-20', '2027-12-26', [], 5));
    expect(workingDays('2027-12-20', '2027-12-26', h2027, 6)).toBe(5);
    expect(workingDays('2027-12-20', '2027-12-26', [], 6)).toBe(6);
  });

  it('counts nothing for missing dates', () => {
    expect(workingDays(undefined, '2025-03-10', [])).toBe(0);
    expect(workingDays('2025-02-30', '2025-03-10', [])).toBe(0);
  });

  it('agrees with a day-by-day count over long periods', () => {
    const holidays = [...publicHolidays(2024), ...publicHolidays(2025), { date: '2025-03-15', name: 'Subota' }];
    for (const week of [5, 6]) {
      for (const [start, length] of [['2024-01-01', 731], ['2024-12-20', 40], ['2025-03-13', 5]] as const) {
        let count = 0;
        for (let i = 0; i < length; i += 1) if (isWorkingDay(addDays(start, i), holidays, week)) count += 1;
        expect(workingDays(start, addDays(start, length - 1), holidays, week)).toBe(count);
      }
    }
  });

  it('counts only the part of a period between two dates', () => {
    const record = { start: '2025-01-28', end: '2025-02-03' };
    expect(workingDaysWithin(record, '2025-01-01', '2025-01-31', [])).toBe(4);
    expect(workingDaysWithin(record, '2025-02-01', '2025-02-28', [])).toBe(1);
    expect(workingDaysWithin(record, '2025-03-01', '2025-03-31', [])).toBe(0);
  });

  it.each([
    ['2027-12-24', 5, '2027-12-27'],
    ['2027-12-24', 6, '2027-12-27'],
    ['2025-03-07', 5, '2025-03-10'],
    ['2025-03-07', 6, '2025-03-08'],
    ['2025-04-18', 5, '2025-04-22'],
  ] as const)('the next working day after %s for a %i-day week is %s', (date, week, expected) => {
    expect(nextWorkingDay(date, [...h2025, ...h2027], week)).toBe(expected);
  });
});

describe('holiday lists', () => {
  it('notices a list changed in place', () => {
    const list = [{ date: '2025-03-05', name: 'Dan' }];
    expect(workingDays('2025-03-03', '2025-03-07', list)).toBe(4);
    list.push({ date: '2025-03-06', name: 'Drugi dan' });
    expect(workingDays('2025-03-03', '2025-03-07', list)).toBe(3);
  });
});
