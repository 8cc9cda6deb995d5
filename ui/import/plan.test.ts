// The preview's outcome of every row, and applying it, for files of employees, periods and carry-over.
import { describe, expect, it } from 'vitest';
import { employee, link } from '../domain/testing/fixtures';
import { applyPlan, importOperation } from './applyImport';
import { proposeMapping, withChoice } from './mapping';
import { planImport } from './plan';
import { NOW, TODAY, csvBytes, planContext, planOf, register, testIds, workbookOf } from './testing/plans';

const csv = (...lines: string[]) => workbookOf(csvBytes(lines.join('\n')), 'radnici.csv');
const outcomes = (plan: ReturnType<typeof planOf>) => plan.rows.map((r) => [r.row, r.outcome, r.message ?? '']);

const ANA = employee({
  id: 'emp-1',
  code: 'A1',
  name: 'ANA HORVAT',
  oib: '12345678903',
  employmentStart: '2020-01-01',
  workedForAnotherEmployerInStartYear: false,
  sixMonthWaitingApplies: true,
});
const EMPLOYEES_HEADER = 'Šifra;Ime i prezime;OIB;Datum zaposlenja';

describe('employee rows', () => {
  it('adds a new employee with the name, code and OIB written as the form writes them', () => {
    const plan = planOf(register(), csv(EMPLOYEES_HEADER, ' b 7 ;  marko   marić ;69435151530;1.3.2019'));
    expect(outcomes(plan)).toEqual([[2, 'new', '']]);
    const added = applyPlan(plan.base, plan, NOW).employees[0];
    expect(added).toMatchObject({ code: 'B7', name: 'MARKO   MARIĆ', oib: '69435151530', employmentStart: '2019-03-01', employmentType: 'puno', weeklyHours: 40 });
    expect(added.id).toMatch(/^emp-\d+$/);
  });

  it('updates the employee with the same OIB and names what changes', () => {
    const plan = planOf(register({ employees: [ANA] }), csv(EMPLOYEES_HEADER + ';Sati tjedno', 'A1;Ana Horvat;12345678903;01.01.2020.;30'));
    expect(outcomes(plan)).toEqual([[2, 'update', 'Mijenja se: sati tjedno.']]);
    expect(applyPlan(plan.base, plan, NOW).employees[0]).toMatchObject({ id: 'emp-1', weeklyHours: 30 });
  });

  it('finds the employee by code where the row gives no OIB, keeping the stored OIB', () => {
    const plan = planOf(register({ employees: [ANA] }), csv('Šifra;Ime i prezime;Datum zaposlenja', 'a1;Ana Horvat;01.01.2020.'));
    expect(outcomes(plan)).toEqual([[2, 'same', '']]);
  });

  it('joins a surname column and a given-name column as the form asks for the name', () => {
    const plan = planOf(register(), csv('Šifra;Prezime;Ime;OIB;Datum zaposlenja', 'B7;Marić;Marko;69435151530;1.3.2019'));
    expect(applyPlan(plan.base, plan, NOW).employees[0].name).toBe('MARIĆ MARKO');
  });

  it('changes nothing when the same file is imported again', () => {
    const file = csv(EMPLOYEES_HEADER + ';Prijenos iz prethodne godine', 'B7;Marko Marić;69435151530;1.3.2019;4', 'A1;Ana Horvat;12345678903;1.1.2020;');
    const first = planOf(register({ employees: [ANA] }), file);
    const once = applyPlan(first.base, first, NOW);
    const again = planOf(once, file);
    expect(again.rows.map((r) => r.outcome)).toEqual(['same', 'same', 'same']);
    expect(applyPlan(once, again, NOW)).toBe(once);
  });

  it.each([
    ['an OIB whose check digit is wrong', 'B7;Marko;69435151531;1.3.2019', 'Kontrolna znamenka OIB-a nije ispravna. Provjerite upisani broj.'],
    ['an impossible date', 'B7;Marko;69435151530;31.02.2019', 'Datum zaposlenja nije ispravan datum: 31.02.2019'],
    ['an end before the start', 'B7;Marko;69435151530;1.3.2019;1.2.2019', 'Datum odjave ne može biti prije zaposlenja.'],
    ['a missing start', 'B7;Marko;69435151530;', 'Upišite šifru, ime, OIB / osobni identifikator i datum zaposlenja.'],
    ['a code another employee holds', 'A1;Marko;69435151530;1.3.2019', 'Šifra A1 već pripada radniku ANA HORVAT. Upišite drugu šifru.'],
  ])('refuses %s in the form\'s words', (_case, line, message) => {
    const plan = planOf(register({ employees: [ANA] }), csv(EMPLOYEES_HEADER + ';Datum odjave', line));
    expect(outcomes(plan)).toEqual([[2, 'refused', message]]);
  });

  it('takes the earlier of two rows with one OIB and refuses the later one naming it', () => {
    const plan = planOf(register(), csv(EMPLOYEES_HEADER, 'B7;Marko Marić;69435151530;1.3.2019', 'B8;Marko M.;69435151530;1.3.2019'));
    expect(outcomes(plan)).toEqual([
      [2, 'new', ''],
      [3, 'refused', 'OIB 69435151530 već je u retku 2 ove datoteke (MARKO MARIĆ); uvozi se samo prvi redak.'],
    ]);
  });

  it('asks the history answers only of employees the statutory rule requires them for', () => {
    const plan = planOf(register(), csv(EMPLOYEES_HEADER, 'B7;Marko;69435151530;1.3.2019', 'B8;Iva;12345678903;1.3.2025'));
    expect(outcomes(plan)).toEqual([
      [2, 'new', ''],
      [3, 'refused', 'Odaberite oba podatka o prethodnom zaposlenju radi zakonskog izračuna godišnjeg odmora.'],
    ]);
  });

  it('keeps HTML in a name as the text it is', () => {
    const plan = planOf(register(), csv(EMPLOYEES_HEADER, 'B7;<img src=x onerror=alert(1)>;69435151530;1.3.2019'));
    expect(applyPlan(plan.base, plan, NOW).employees[0].name).toBe('<IMG SRC=X ONERROR=ALERT(1)>');
  });
});

const PERIODS_HEADER = 'OIB;Vrsta odsutnosti;Od;Do;Sati;Napomena';

describe('period rows', () => {
  const withLeave = () =>
    register({ employees: [{ ...ANA, leaves: [{ id: 'leave-1', start: '2025-08-04', end: '2025-08-08', note: 'Ljeto', status: 'planirano' }] }] });

  it('adds each kind of absence as the dialogs would save it', () => {
    const plan = planOf(
      withLeave(),
      csv(
        PERIODS_HEADER,
        '12345678903;GO;2.6.2025;3.6.2025;;',
        '12345678903;Bolovanje;10.2.2025;12.2.2025;;',
        '12345678903;Plaćeni dopust;1.3.2025;1.3.2025;;vjenčanje',
        '12345678903;Neopravdani izostanak;5.3.2025;5.3.2025;2,5;kasni',
        '12345678903;Vojna obveza;6.3.2025;7.3.2025;;',
      ),
    );
    expect(plan.rows.map((r) => r.outcome)).toEqual(['added', 'added', 'added', 'added', 'added']);
    const ana = applyPlan(plan.base, plan, NOW).employees[0];
    expect(ana.leaves.map((l) => [l.start, l.note, l.status])).toEqual([
      ['2025-06-02', 'Uvezeno iz Excela', 'planirano'],
      ['2025-08-04', 'Ljeto', 'planirano'],
    ]);
    expect(ana.sickLeaves).toMatchObject([{ start: '2025-02-10', end: '2025-02-12', note: 'Uvezeno iz Excela' }]);
    expect(ana.approvedLeaves).toMatchObject([{ kind: 'paid', reason: 'vjenčanje', note: '' }]);
    expect(ana.unexcusedAbsences).toMatchObject([{ hours: 2.5, note: 'kasni', status: 'evidentirano' }]);
    expect(ana.specialAbsences).toMatchObject([{ kind: 'military', start: '2025-03-06' }]);
  });

  it.each([
    ['an overlap with an existing leave, as the dialog refuses it', '12345678903;Godišnji odmor;8.8.2025;12.8.2025;;', 'Razdoblje se preklapa s drugim godišnjim odmorom 04. 08. 2025. – 08. 08. 2025.'],
    ['an end before the start', '12345678903;Bolovanje;12.2.2025;10.2.2025;;', 'Razdoblje završava prije nego što počinje.'],
    ['an unknown kind', '12345678903;Godišnji dopust za ribolov;1.2.2025;1.2.2025;;', 'Nepoznata vrsta odsutnosti: Godišnji dopust za ribolov'],
    ['an employee neither registered nor in the file', '69435151530;Bolovanje;10.2.2025;12.2.2025;;', 'Radnik nije pronađen ni u evidenciji ni u ovoj datoteci.'],
    ['an impossible date', '12345678903;Bolovanje;30.2.2025;3.3.2025;;', 'Početni datum nije ispravan datum: 30.2.2025'],
  ])('refuses %s', (_case, line, message) => {
    expect(outcomes(planOf(withLeave(), csv(PERIODS_HEADER, line)))).toEqual([[2, 'refused', message]]);
  });

  it('skips a period already present and refuses a second one overlapping the first of the file', () => {
    const plan = planOf(
      withLeave(),
      csv(PERIODS_HEADER, '12345678903;Godišnji odmor;4.8.2025;8.8.2025;;', '12345678903;Bolovanje;1.4.2025;3.4.2025;;', '12345678903;GO;2.4.2025;2.4.2025;;'),
    );
    expect(outcomes(plan)).toEqual([
      [2, 'present', ''],
      [3, 'added', ''],
      [4, 'refused', 'Razdoblje se preklapa s bolovanjem 01. 04. 2025. – 03. 04. 2025.'],
    ]);
  });

  it('takes the periods of employees added by earlier rows of the same workbook', () => {
    const file = csv('Šifra;Ime i prezime;OIB;Datum zaposlenja;Vrsta odsutnosti;Od;Do', 'B7;Marko;69435151530;1.3.2019;;;');
    const mappings = proposeMapping(file);
    expect(mappings[0].columns.map((c) => c.field)).toEqual(['code', 'name', 'oib', 'employmentStart', 'kind', 'start', 'end']);
    const both = csv('Šifra;Ime i prezime;OIB;Datum zaposlenja;Vrsta odsutnosti;Od;Do', 'B7;Marko;69435151530;1.3.2019;Bolovanje;3.3.2025;4.3.2025');
    const plan = planOf(register(), both);
    expect(plan.rows.map((r) => [r.table, r.outcome])).toEqual([
      ['employees', 'new'],
      ['periods', 'added'],
    ]);
  });

  it('writes imported periods into the active company only, never into linked ones', () => {
    const base = register({ employees: [ANA], linkedCompanies: [link('beta')] });
    const beta = { id: 'beta', data: { ...base.companies[0].data, company: 'Beta', employees: [{ ...ANA, id: 'emp-b' }], linkedCompanies: [link('initial-company')] } };
    const document = { ...base, companies: [...base.companies, beta] };
    const plan = planOf(document, csv(PERIODS_HEADER, '12345678903;Bolovanje;10.2.2025;12.2.2025;;'));
    const next = applyPlan(document, plan, NOW);
    expect(next.employees[0].sickLeaves).toHaveLength(1);
    expect(next.companies.find((c) => c.id === 'beta')!.data.employees[0].sickLeaves).toHaveLength(0);
  });
});

describe('carry-over rows', () => {
  it('sets the carried-over days in whole days and refuses negative ones', () => {
    const second = employee({ id: 'emp-2', code: 'A2', name: 'IVO IVIĆ', oib: '69435151530' });
    const plan = planOf(register({ employees: [ANA, second] }), csv('Šifra;Preneseni dani', 'A1;4,6', 'A2;-1', 'A1;3'));
    expect(outcomes(plan)).toEqual([
      [2, 'carryover', '0 → 5 dana'],
      [3, 'refused', 'Preneseni dani ne mogu biti negativni.'],
      [4, 'refused', 'Prijenos za ovog radnika već je u retku 2 ove datoteke (ANA HORVAT); uvozi se samo prvi redak.'],
    ]);
    expect(applyPlan(plan.base, plan, NOW).employees[0].carryover).toBe(5);
  });
});

describe('applying', () => {
  it('records one audit entry with the file name and the counts', () => {
    const plan = planOf(register({ employees: [ANA] }), csv('OIB;Vrsta;Od;Do', '12345678903;Bolovanje;10.2.2025;12.2.2025', '12345678903;Nešto;1.1.2025;1.1.2025'));
    const next = applyPlan(plan.base, plan, NOW);
    expect(next.auditLog).toHaveLength(1);
    expect(next.auditLog[0]).toMatchObject({
      action: 'Uvoz iz Excela',
      detail: 'radnici.csv · novi radnici: 0, promijenjeni radnici: 0, dodana razdoblja: 1, prijenosi: 0, preskočeni retci: 0, odbijeni retci: 1',
    });
  });

  it('plans again against the register that is current when the office confirms', () => {
    const file = csv('OIB;Vrsta;Od;Do', '12345678903;Bolovanje;10.2.2025;12.2.2025');
    const seen = register({ employees: [ANA] });
    const plan = planOf(seen, file);
    const meanwhile = { ...seen, employees: [{ ...ANA, sickLeaves: [{ id: 'sick-1', start: '2025-02-11', end: '2025-02-11', note: '' }] }] };
    const operation = importOperation('hr', testIds);
    const input = { workbook: file, mappings: proposeMapping(file), plan };
    expect(operation.check(meanwhile, input, { today: TODAY, now: NOW })).toEqual({ kind: 'noop' });
    expect(operation.check(seen, input, { today: TODAY, now: NOW })).toMatchObject({ kind: 'proceed', backup: { failureMessage: 'Trenutačno stanje nije bilo moguće zaštitno spremiti. Uvoz je prekinut.' } });
  });

  it('follows a column the office chose by hand', () => {
    const file = csv('OIB;Što;Od;Do', '12345678903;Bolovanje;10.2.2025;12.2.2025');
    const mappings = withChoice(proposeMapping(file), 0, 1, 'kind');
    const plan = planImport(register({ employees: [ANA] }), file, mappings, planContext);
    expect(plan.rows.map((r) => r.outcome)).toEqual(['added']);
  });
});
