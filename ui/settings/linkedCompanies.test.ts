import { describe, expect, it } from 'vitest';
import { company, employee } from '../domain/testing/fixtures';
import { linkFor, sharedEmployees, shownLink } from './linkedCompanies';

describe('the linked-companies form', () => {
  it('shows missing switches as the saves read them', () => {
    expect(shownLink({ companyId: 'b' })).toEqual({
      companyId: 'b',
      enabled: true,
      role: 'dodatni',
      syncLeave: false,
      syncSick: false,
      syncUnexcused: true,
      checkTimesheets: true,
    });
  });

  it('offers a company chosen for the first time switched off with every switch on', () => {
    expect(linkFor(company(), 'b')).toEqual({ companyId: 'b', enabled: false, role: 'dodatni', syncLeave: true, syncSick: true, syncUnexcused: true, checkTimesheets: true });
  });

  it('counts shared employees by OIB and those whose history differs', () => {
    const leave = { id: 'l', start: '2025-03-03', end: '2025-03-07', note: '', status: 'planirano' as const };
    const a = company({ employees: [employee({ id: '1', oib: '111', leaves: [leave] }), employee({ id: '2', oib: '222' }), employee({ id: '3', oib: '' })] });
    const b = company({ employees: [employee({ id: 'x', oib: '111', leaves: [leave] }), employee({ id: 'y', oib: '222', carryover: 2 }), employee({ id: 'z', oib: '' })] });
    expect(sharedEmployees(a, b)).toEqual({ shared: 2, differing: 1 });
  });
});
