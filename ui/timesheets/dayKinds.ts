// How an employee's schedule sees a day, through the domain's public working-day rule.
import { isHoliday, isScheduledDay } from '../domain';
import type { CompanyData, Employee, IsoDate } from '../domain';

type ScheduledKind = 'holiday' | 'rest' | 'working';

export function scheduledKind(employee: Employee, date: IsoDate, company: Pick<CompanyData, 'holidays'>): ScheduledKind {
  if (isHoliday(date, company.holidays)) return 'holiday';
  return isScheduledDay(employee, date, company) ? 'working' : 'rest';
}
