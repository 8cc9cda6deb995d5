// The preview of an import: the counts, then every row with its outcome, a page at a time.
import { useState } from 'react';
import { FILTER_OPTIONS, OUTCOME_TEXTS, PAGE_ROWS, TABLE_TEXTS, filteredRows, shownCounts, type RowFilter } from './previewModel';
import type { ImportPlan } from './plan';

export function ImportPreview({ plan }: { plan: ImportPlan }) {
  const [filter, setFilter] = useState<RowFilter>('all');
  const [shown, setShown] = useState(PAGE_ROWS);
  const rows = filteredRows(plan, filter);
  return (
    <div className="import-preview">
      <ul className="import-counts" aria-label="Ishod uvoza">
        {shownCounts(plan).map((item) => (
          <li key={item.outcome} className={`import-count import-count--${item.outcome}`} data-testid={`count-${item.outcome}`}>
            <span>{item.label}</span> <strong>{item.count}</strong>
          </li>
        ))}
      </ul>
      <label className="import-filter">
        <span>Prikaz</span>
        <select
          value={filter}
          onChange={(event) => {
            setFilter(event.target.value as RowFilter);
            setShown(PAGE_ROWS);
          }}
        >
          {FILTER_OPTIONS.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      </label>
      <table className="import-rows">
        <thead>
          <tr>
            <th>Radni list</th>
            <th>Redak</th>
            <th>Radnik</th>
            <th>Sadržaj</th>
            <th>Ishod</th>
          </tr>
        </thead>
        <tbody>
          {rows.slice(0, shown).map((row, i) => (
            <tr key={i} className={`import-row import-row--${row.outcome}`} data-testid="import-row">
              <td>
                <span data-no-translate>{row.sheet}</span>
                <small>{TABLE_TEXTS[row.table]}</small>
              </td>
              <td>{row.row}</td>
              <td data-no-translate>{row.who}</td>
              <td>{row.what}</td>
              <td>
                <strong>{OUTCOME_TEXTS[row.outcome]}</strong>
                {row.message && <small className="import-row__message">{row.message}</small>}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      {rows.length > shown && (
        <button type="button" className="button button--small" onClick={() => setShown(shown + PAGE_ROWS)}>
          <span>Prikaži daljnje retke</span> ({Math.min(PAGE_ROWS, rows.length - shown)})
        </button>
      )}
    </div>
  );
}
