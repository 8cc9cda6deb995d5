// The employee list: filters, search and sorting over the rows, rendered in a window when long.
import { memo, useMemo, useRef } from 'react';
import { balanceStatus, formatDate, initials, isDeparted } from '../domain';
import type { InterfaceLanguage, IsoDate } from '../domain';
import { formatNumber } from '../i18n';
import {
  codeSuffix,
  LIST_FILTERS,
  statusLabel,
  visibleRows,
  type EmployeeRow,
  type ListFilter,
  type ListSort,
  type SortKey,
} from './employeeRows';
import { useRowWindow } from '../widgets/useRowWindow';

// Rows are measured once rendered; the spacers are no rows to measure.
const ROW_WINDOW = { rowHeight: 52, rowSelector: 'tbody tr.employee-row', headerSelector: 'thead' };

interface EmployeeListProps {
  rows: EmployeeRow[];
  year: number;
  referenceDate: IsoDate;
  language: InterfaceLanguage;
  search: string;
  onSearch(text: string): void;
  filter: ListFilter;
  onFilter(filter: ListFilter): void;
  sort: ListSort;
  onSort(key: SortKey): void;
  selectedId: string | null;
  onOpenEmployee(id: string): void;
  onOpenCarryover(id: string): void;
  onNewEmployee(): void;
}

interface Column {
  label: string;
  key?: SortKey;
  numeric?: boolean;
}

export function EmployeeList(props: EmployeeListProps) {
  const { rows, filter, search, sort, referenceDate } = props;
  const shown = useMemo(() => visibleRows(rows, { filter, search, sort, date: referenceDate }), [rows, filter, search, sort, referenceDate]);
  const columns: Column[] = [
    { label: 'Radnik', key: 'name' },
    { label: 'OIB' },
    { label: 'Zaposlenje', key: 'employmentStart' },
    { label: 'Pravo', key: 'entitlement', numeric: true },
    { label: 'Prijenos', key: 'carryover', numeric: true },
    { label: 'Iskorišteno', key: 'used', numeric: true },
    { label: 'Rezervirano', key: 'reserved', numeric: true },
    { label: `Preostalo ${props.year}.`, key: 'currentYearBalance', numeric: true },
    { label: 'Ukupno', key: 'balance', numeric: true },
    { label: 'Status', key: 'status' },
  ];
  const frameRef = useRef<HTMLDivElement>(null);
  // Only the rows in view are rendered, so that 500 employees repaint as fast as a few.
  const rendered = useRowWindow(frameRef, shown.length, ROW_WINDOW);

  return (
    <section className="employee-list" aria-labelledby="employee-list-heading">
      <div className="employee-list__toolbar">
        <div className="employee-list__title">
          <span className="kicker">Evidencija · abecedni red</span>
          <h2 id="employee-list-heading">
            {`${shown.length} radnika u prikazu`}
          </h2>
        </div>
        <div className="employee-list__controls">
          <label className="search-field">
            <span className="search-field__mark" aria-hidden="true">
              ⌕
            </span>
            <input
              type="search"
              className="field-input search-field__input"
              placeholder="Upišite ime vozača…"
              aria-label="Upišite ime vozača…"
              value={search}
              onChange={(event) => props.onSearch(event.target.value)}
            />
          </label>
          <select
            className="field-select employee-list__filter"
            aria-label="Filtar popisa"
            value={filter}
            onChange={(event) => props.onFilter(event.target.value as ListFilter)}
          >
            {LIST_FILTERS.map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
          <button type="button" className="button button--primary" onClick={props.onNewEmployee}>
            + Novi radnik
          </button>
        </div>
      </div>
      <div className="employee-table__frame" ref={frameRef}>
        <table className="employee-table">
          <thead>
            <tr>
              {columns.map((column) => (
                <HeaderCell key={column.label} column={column} sort={sort} onSort={props.onSort} />
              ))}
            </tr>
          </thead>
          <tbody>
            {rendered.padTop > 0 && <tr className="employee-table__spacer" aria-hidden="true" style={{ height: rendered.padTop }} />}
            {shown.slice(rendered.start, rendered.end).map((row) => (
              <EmployeeTableRow
                key={row.employee.id}
                row={row}
                referenceDate={referenceDate}
                language={props.language}
                selected={row.employee.id === props.selectedId}
                onOpen={props.onOpenEmployee}
                onOpenCarryover={props.onOpenCarryover}
              />
            ))}
            {rendered.padBottom > 0 && <tr className="employee-table__spacer" aria-hidden="true" style={{ height: rendered.padBottom }} />}
            {shown.length === 0 && (
              <tr className="employee-table__empty">
                <td colSpan={columns.length}>Nema radnika za odabrani filter.</td>
              </tr>
            )}
          </tbody>
        </table>
      </div>
    </section>
  );
}

function HeaderCell({ column, sort, onSort }: { column: Column; sort: ListSort; onSort(key: SortKey): void }) {
  const className = column.numeric ? 'is-numeric' : undefined;
  if (!column.key) {
    return (
      <th scope="col" className={className}>
        <span className="plain-header">{column.label}</span>
      </th>
    );
  }
  const current = sort.key === column.key;
  const arrow = current ? (sort.direction === 'asc' ? '▲' : '▼') : '↕';
  const key = column.key;
  return (
    <th scope="col" className={className} aria-sort={current ? (sort.direction === 'asc' ? 'ascending' : 'descending') : 'none'}>
      <button type="button" className={`sort-button${current ? ' is-current' : ''}`} title={`Sortiraj po: ${column.label}`} onClick={() => onSort(key)}>
        <span>{column.label}</span>
        <span className="sort-button__arrow" aria-hidden="true">
          {arrow}
        </span>
      </button>
    </th>
  );
}

const EmployeeTableRow = memo(function EmployeeTableRow(props: {
  row: EmployeeRow;
  referenceDate: IsoDate;
  language: InterfaceLanguage;
  selected: boolean;
  onOpen(id: string): void;
  onOpenCarryover(id: string): void;
}) {
  const { employee, calc } = props.row;
  const departed = isDeparted(employee, props.referenceDate);
  const archived = !!employee.offboardingCompletedAt;
  const tone = archived ? 'neutral' : balanceStatus(calc.balance).tone;
  const carryoverTone = calc.carryoverExceptionActive ? 'exception' : calc.expiredCarryover > 0 ? 'expired' : 'confirmed';
  const open = () => props.onOpen(employee.id);
  const n = (value: unknown) => formatNumber(value, props.language);
  return (
    <tr
      className={`employee-row${departed ? ' is-departed' : ''}${props.selected ? ' is-selected' : ''}`}
      tabIndex={0}
      aria-selected={props.selected}
      onClick={open}
      onKeyDown={(event) => {
        if ((event.key === 'Enter' || event.key === ' ') && event.target === event.currentTarget) {
          event.preventDefault();
          open();
        }
      }}
    >
      <td>
        <div className="employee-cell">
          <span className="avatar" aria-hidden="true" data-no-translate>
            {initials(employee.name)}
          </span>
          <div className="employee-cell__text">
            <span className="employee-cell__name" data-no-translate title={employee.name || undefined}>
              {employee.name || '—'}
            </span>
            <span className="employee-cell__code" title={employee.code || undefined}>
              Šifra <span data-no-translate>{employee.code}</span>
              {codeSuffix(employee, props.referenceDate)}
            </span>
          </div>
        </div>
      </td>
      <td className="mono" data-no-translate title={employee.oib || undefined}>
        <span className="clipped-value">{employee.oib}</span>
      </td>
      <td className="is-date">{formatDate(employee.employmentStart, props.language)}</td>
      <td className="is-numeric">{n(calc.entitlement)}</td>
      <td className="is-numeric">
        <button
          type="button"
          className={`carryover-button carryover-button--${carryoverTone}`}
          title="Otvori upravljanje prenesenim godišnjim odmorom"
          onClick={(event) => {
            event.stopPropagation();
            props.onOpenCarryover(employee.id);
          }}
        >
          {n(calc.recordedCarryover)}
        </button>
      </td>
      <td className="is-numeric">{n(calc.used)}</td>
      <td className="is-numeric">{n(calc.reserved)}</td>
      <td className={`is-numeric${calc.currentYearBalance < 0 ? ' is-negative' : ''}`}>{n(calc.currentYearBalance)}</td>
      <td className={`is-numeric is-total${calc.balance < 0 ? ' is-negative' : ''}`}>{n(calc.balance)}</td>
      <td>
        <span className={`chip chip--${tone}`}>{statusLabel(props.row)}</span>
      </td>
    </tr>
  );
});
