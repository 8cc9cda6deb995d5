// Each sheet's columns with the field each one feeds, changeable one by one.
import type { Workbook } from './cells';
import { FIELDS, type FieldKey } from './fields';
import { tableKinds, type SheetMapping } from './mapping';
import { TABLE_TEXTS } from './previewModel';

export interface ColumnChoicesProps {
  workbook: Workbook;
  mappings: readonly SheetMapping[];
  onChoose(sheet: number, column: number, field: FieldKey | null): void;
}

export function ColumnChoices({ workbook, mappings, onChoose }: ColumnChoicesProps) {
  return (
    <div className="import-sheets">
      {mappings.map((mapping, sheetIndex) => {
        const kinds = tableKinds(mapping);
        const headerRow = workbook.sheets[sheetIndex].rows[mapping.headerRow]?.number ?? 1;
        return (
          <section className="import-sheet" key={sheetIndex} aria-label={`Radni list ${mapping.sheetName}`}>
            <h3>
              <span>Radni list</span> <span data-no-translate>{mapping.sheetName}</span>
              <small>
                {kinds.length ? kinds.map((k) => TABLE_TEXTS[k]).join(' · ') : 'Nije prepoznat — list se ne uvozi'}
              </small>
            </h3>
            <p className="settings-help">
              <span>Zaglavlje u retku</span> {headerRow}
            </p>
            <div className="import-columns">
              {mapping.columns.map((column) => (
                <label className="import-column" key={column.index}>
                  <span className="import-column__header" data-no-translate>
                    {column.header || `(${column.index + 1})`}
                  </span>
                  <select
                    value={column.field ?? ''}
                    data-testid={`column-${sheetIndex}-${column.index}`}
                    onChange={(event) => onChoose(sheetIndex, column.index, (event.target.value || null) as FieldKey | null)}
                  >
                    <option value="">— ne uvozi se —</option>
                    {FIELDS.map((field) => (
                      <option key={field.key} value={field.key}>
                        {field.label}
                      </option>
                    ))}
                  </select>
                </label>
              ))}
            </div>
          </section>
        );
      })}
    </div>
  );
}
