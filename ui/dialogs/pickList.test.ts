// Who the dialogs offer and how, and which kinds the chooser lets the office pick.
import { describe, expect, it } from 'vitest';
import { chooserItems, SWITCHED_OFF_HELP } from './chooser';
import { initialEmployeeId, nameOptions, NO_EMPLOYEES, pickListEmployees, searchedEmployees, searchOptions } from './pickList';
import { dialogRegister, today } from './testing/fixture';

const employees = dialogRegister().employees;

describe('pick list of employees', () => {
  it.each([
    ['no employee given: the archived one left out', undefined, ['ANA HORVAT', 'IVO BABIĆ', 'LANA ČOVIĆ'], 'emp-ana'],
    ['the archived employee given: kept and chosen', 'emp-maja', ['ANA HORVAT', 'IVO BABIĆ', 'LANA ČOVIĆ', 'MAJA ĐURIĆ'], 'emp-maja'],
  ])('%s', (_case, given, names, chosen) => {
    const list = pickListEmployees(employees, given);
    expect(list.map((e) => e.name)).toEqual(names);
    expect(initialEmployeeId(list, given)).toBe(chosen);
  });

  it.each([
    ['lana', ['LANA ČOVIĆ']],
    ['cov', []],
    ['b', []],
    // a query with a digit is also a code, so codes that start with a letter are found
    ['C3', ['LANA ČOVIĆ']],
    ['i', ['IVO BABIĆ']],
  ])('searches the start of the name, or of the code for a query with a digit: %s', (query, names) => {
    expect(searchedEmployees(pickListEmployees(employees, undefined), query).map((e) => e.name)).toEqual(names);
  });

  it('marks departed employees in the options and shows the empty list', () => {
    const list = pickListEmployees(employees, 'emp-maja');
    expect(searchOptions(list, today).map((o) => o.label)).toEqual(['A1 · ANA HORVAT', 'B2 · IVO BABIĆ · ODJAVLJEN', 'C3 · LANA ČOVIĆ', 'D4 · MAJA ĐURIĆ · ODJAVLJEN']);
    expect(nameOptions(list).map((o) => o.label)).toEqual(['ANA HORVAT', 'IVO BABIĆ · odjavljen', 'LANA ČOVIĆ', 'MAJA ĐURIĆ · odjavljen']);
    expect(searchOptions([], today)).toEqual([{ value: '', label: NO_EMPLOYEES }]);
  });
});

describe('absence-kind chooser', () => {
  it.each([
    ['both categories on', { leave: true, sick: true }, []],
    ['annual leave off', { leave: false, sick: true }, ['Godišnji odmor']],
    ['sick leave off', { leave: true, sick: false }, ['Bolovanje']],
  ])('dims the switched-off categories: %s', (_case, modules, off) => {
    const items = chooserItems(modules);
    expect(items.filter((i) => i.disabled).map((i) => i.title)).toEqual(off);
    expect(items.filter((i) => i.help === SWITCHED_OFF_HELP).map((i) => i.title)).toEqual(off);
    expect(items.map((i) => i.approvedKind).filter(Boolean)).toEqual(['paid', 'unpaid']);
  });
});
