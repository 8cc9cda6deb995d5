// What the shell remembers between its views: the view shown, the employee list's search, filter
// and order, the employee whose card is open, the calendar's month and the overlay asked for.
import { useCallback, useState } from 'react';
import { monthOf, saveEmployee, switchCompany, type Employee, type IsoDate, type IsoMonth } from '../domain';
import type { AbsenceDialogRequest } from '../dialogs/request';
import { DEFAULT_SORT, nextSort, type ListFilter, type ListSort, type SortKey } from '../employee/employeeRows';
import type { RegisterStore } from '../state';
import type { ViewName } from './Sidebar';

interface FormState {
  open: boolean;
  employeeId: string | null;
}

const CLOSED_FORM: FormState = { open: false, employeeId: null };

export type ShellState = ReturnType<typeof useShellState>;

export function useShellState(store: RegisterStore, referenceDate: IsoDate) {
  const [view, setView] = useState<ViewName>('overview');
  const [collapsed, setCollapsed] = useState(false);
  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<ListFilter>('active');
  const [sort, setSort] = useState<ListSort>(DEFAULT_SORT);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  // The list's "Prijenos" asks the card to open carry-over management once.
  const [carryoverRequest, setCarryoverRequest] = useState<string | null>(null);
  const [form, setForm] = useState<FormState>(CLOSED_FORM);
  const [aboutOpen, setAboutOpen] = useState(false);
  // The calendar's month outlives the calendar view, so coming back shows the month last shown.
  const [calendarMonth, setCalendarMonth] = useState<IsoMonth>(() => monthOf(referenceDate));
  // The chooser or one absence dialog, asked for by the top bar or the record card.
  const [absenceRequest, setAbsenceRequest] = useState<AbsenceDialogRequest | null>(null);

  const changeCompany = (companyId: string) => {
    const current = store.getDocument();
    if (companyId === current.activeCompanyId) return;
    store.setDocument(switchCompany(current, companyId, referenceDate));
    setSelectedId(null);
    setCarryoverRequest(null);
    setSearch('');
    setFilter('active');
    setSort(DEFAULT_SORT);
  };

  const openEmployee = useCallback((id: string) => setSelectedId(id), []);
  // A new active company or a replaced register: the card closes and the search is emptied.
  const registerReplaced = useCallback(() => {
    setSelectedId(null);
    setCarryoverRequest(null);
    setSearch('');
    setView('settings');
  }, []);
  const openCarryover = useCallback((id: string) => {
    setSelectedId(id);
    setCarryoverRequest(id);
  }, []);
  const newEmployee = () => setForm({ open: true, employeeId: null });
  const editEmployee = useCallback((employeeId: string) => setForm({ open: true, employeeId }), []);
  const closeForm = () => setForm(CLOSED_FORM);
  const closeAbsence = useCallback(() => setAbsenceRequest(null), []);
  // The card then shows the employee's new balance.
  const absenceSaved = useCallback((employeeId: string) => {
    setAbsenceRequest(null);
    setSelectedId(employeeId);
  }, []);

  const showList = useCallback((next: ListFilter) => {
    setFilter(next);
    setSort(DEFAULT_SORT);
    setView('employees');
  }, []);

  const openInCompany = (companyId: string, employeeId: string) => {
    const current = store.getDocument();
    if (companyId !== current.activeCompanyId) store.setDocument(switchCompany(current, companyId, referenceDate));
    setCarryoverRequest(null);
    setSearch('');
    showList('all');
    setSelectedId(employeeId);
  };

  const saveFromForm = (employee: Employee, editing: boolean) => {
    const latest = store.getDocument();
    const exists = latest.employees.some((e) => e.id === employee.id);
    store.setDocument(saveEmployee(latest, { employee, editing: editing && exists }, { today: referenceDate, now: new Date() }));
    setForm(CLOSED_FORM);
    setSelectedId(employee.id);
  };

  const closeCard = useCallback(() => {
    setSelectedId(null);
    setCarryoverRequest(null);
  }, []);
  const carryoverServed = useCallback(() => setCarryoverRequest(null), []);

  return {
    view,
    setView,
    collapsed,
    toggleCollapsed: () => setCollapsed(!collapsed),
    list: {
      search,
      filter,
      sort,
      onSearch(text: string) {
        setSearch(text);
        setSort(DEFAULT_SORT);
      },
      onFilter(next: ListFilter) {
        setFilter(next);
        setSort(DEFAULT_SORT);
      },
      onSort: (key: SortKey) => setSort((current) => nextSort(current, key)),
    },
    calendarMonth,
    setCalendarMonth,
    selectedId,
    carryoverRequest,
    form,
    aboutOpen,
    absenceRequest,
    changeCompany,
    openEmployee,
    registerReplaced,
    openCarryover,
    newEmployee,
    editEmployee,
    closeForm,
    saveFromForm,
    openAbout: () => setAboutOpen(true),
    closeAbout: () => setAboutOpen(false),
    requestAbsence: setAbsenceRequest,
    closeAbsence,
    absenceSaved,
    showList,
    openInCompany,
    closeCard,
    carryoverServed,
  };
}
