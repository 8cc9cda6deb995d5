// Overview mode: every employee of the month with totals, processed days and status.
import { useRef } from 'react';
import { matchesSearch } from '../domain';
import type { InterfaceLanguage, IsoMonth } from '../domain';
import { formatMonth } from '../i18n';
import { hoursCell } from './hoursText';
import { useRowWindow } from '../widgets/useRowWindow';

/** The fixed height of an overview row, which the row window counts on. */
// The style sheet fixes the rows' height.
const ROW_WINDOW = { rowHeight: 52, headerSelector: 'thead' };
import { sortMark, type OverviewFilter, type OverviewRow, type OverviewSort, type OverviewSortKey } from './monthRows';

interface OverviewModeProps {
  month: IsoMonth;
  rows: readonly OverviewRow[];
  search: string;
  onSearch(text: string): void;
  filter: OverviewFilter;
  onFilter(filter: OverviewFilter): void;
  sort: OverviewSort;
  onSort(key: OverviewSortKey): void;
  onOpen(employeeId: string): void;
  language: InterfaceLanguage;
}

const COLUMNS: ReadonlyArray<[OverviewSortKey, string]> = [
  ['name', 'Radnik'],
  ['progress', 'Obrada dana'],
  ['regular', 'Redovni'],
  ['overtime', 'Prekovremeni'],
  ['night', 'Noćni'],
  ['sunday', 'Nedjelja'],
  ['holidayWork', 'Blagdan'],
  ['annual', 'GO'],
  ['sick', 'Bolovanje'],
  ['other', 'Ostale odsutnosti'],
  ['worked', 'Ukupno rad'],
  ['status', 'Status'],
];

/** The rows the search lets through. */
export function searchedRows(rows: readonly OverviewRow[], search: string): OverviewRow[] {
  return search.trim() ? rows.filter((r) => matchesSearch(r.employee, search)) : [...rows];
}

function figure(row: OverviewRow, key: OverviewSortKey): number {
  if (key === 'other') return row.other;
  if (key === 'worked') return row.worked;
  return row.totals[key as keyof OverviewRow['totals']];
}

export function OverviewMode({ month, rows, search, onSearch, filter, onFilter, sort, onSort, onOpen, language }: OverviewModeProps) {
  const frame = useRef<HTMLDivElement>(null);
  const { start, end, padTop, padBottom } = useRowWindow(frame, rows.length, ROW_WINDOW);
  return (
    <section className="ts-panel ts-overview" aria-label="Pregled radnika">
      <div className="ts-panel__head">
        <div>
          <span className="kicker">Mjesečni pregled</span>
          <h3 data-no-translate>{formatMonth(month, language)}</h3>
          <p className="ts-muted">Prikazani su radnici aktivni barem jedan dan u odabranom mjesecu. Klik na radnika otvara njegov dnevni unos.</p>
        </div>
        <div className="ts-overview__controls">
          <input className="field-input" type="search" placeholder="Pretraži radnika…" aria-label="Pretraži radnika…" value={search} onChange={(e) => onSearch(e.target.value)} />
          <select className="field-select" aria-label="Filtar" value={filter} onChange={(e) => onFilter(e.target.value as OverviewFilter)}>
            <option value="all">Svi radnici</option>
            <option value="complete">Dovršeni</option>
            <option value="incomplete">Nedovršeni</option>
          </select>
        </div>
      </div>
      <div className="ts-table-frame" ref={frame}>
        <table className="ts-table">
          <thead>
            <tr>
              {COLUMNS.map(([key, label]) => (
                <th key={key} scope="col" aria-sort={sort.key === key ? (sort.descending ? 'descending' : 'ascending') : undefined}>
                  <button type="button" className="ts-sort" title={`Sortiraj po: ${label}`} onClick={() => onSort(key)}>
                    {label} <span className="ts-sort__mark" aria-hidden="true">{sortMark(sort, key)}</span>
                  </button>
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {rows.length === 0 && (
              <tr>
                <td colSpan={COLUMNS.length} className="ts-empty">
                  Nema radnika za odabrani filter.
                </td>
              </tr>
            )}
            {padTop > 0 && (
              <tr aria-hidden="true" style={{ height: padTop }}>
                <td colSpan={COLUMNS.length} />
              </tr>
            )}
            {rows.slice(start, end).map((row) => {
              const share = row.expected > 0 ? Math.min(100, Math.round((row.processed / row.expected) * 100)) : 0;
              return (
                <tr
                  key={row.employee.id}
                  className={`ts-row${row.departed ? ' is-departed' : ''}`}
                  tabIndex={0}
                  onClick={() => onOpen(row.employee.id)}
                  onKeyDown={(e) => {
                    if (e.key === 'Enter' || e.key === ' ') {
                      e.preventDefault();
                      onOpen(row.employee.id);
                    }
                  }}
                >
                  <td>
                    <span className="ts-name" data-no-translate>{row.employee.name}</span>
                    <span className="ts-code">
                      Šifra <span data-no-translate>{row.employee.code || '—'}</span>
                      {row.departed && ' · odjavljen'}
                    </span>
                  </td>
                  <td>
                    <span className="ts-progress__text">{`${row.processed}/${row.expected}`}</span>
                    <span className="ts-progress" aria-hidden="true">
                      <span style={{ width: `${share}%` }} />
                    </span>
                  </td>
                  {COLUMNS.slice(2, 11).map(([key]) => (
                    <td key={key} className="is-numeric">{hoursCell(figure(row, key))}</td>
                  ))}
                  <td>
                    <span className={`ts-status ts-status--${row.status.tone}`}>{row.status.text}</span>
                  </td>
                </tr>
              );
            })}
            {padBottom > 0 && (
              <tr aria-hidden="true" style={{ height: padBottom }}>
                <td colSpan={COLUMNS.length} />
              </tr>
            )}
          </tbody>
        </table>
      </div>
      <ul className="ts-legend">
        <li><span className="ts-legend__mark ts-status--success" />Dovršeno</li>
        <li><span className="ts-legend__mark ts-status--danger" />Nedovršeno</li>
        <li><span className="ts-legend__mark ts-legend__mark--departed" />Odjavljen tijekom ili nakon mjeseca</li>
      </ul>
    </section>
  );
}
