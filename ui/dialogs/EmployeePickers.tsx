// The "Radnik" pick list: with a search field (annual, sick, unexcused) or by name alone.
import type { Employee, IsoDate } from '../domain';
import { SelectField, TextField } from '../widgets/form';
import { nameOptions, searchedEmployees, searchOptions } from './pickList';

interface SearchPickerProps {
  list: readonly Employee[];
  today: IsoDate;
  employeeId: string;
  search: string;
  /** An edit keeps its employee: no search, the list fixed. */
  editing: boolean;
  onChange(employeeId: string, search: string): void;
}

export function SearchPicker({ list, today, employeeId, search, editing, onChange }: SearchPickerProps) {
  const shown = editing ? list : searchedEmployees(list, search);
  return (
    <>
      {!editing && (
        <TextField
          label="Pretraži radnika"
          wide
          placeholder="Upišite početak imena ili prezimena…"
          value={search}
          // Typing chooses the first employee the search finds.
          onChange={(text) => onChange(searchedEmployees(list, text)[0]?.id ?? '', text)}
        />
      )}
      <SelectField label="Radnik" wide value={employeeId} options={searchOptions(shown, today)} disabled={editing} onChange={(id) => onChange(id, search)} />
    </>
  );
}

export function NamePicker({ list, employeeId, editing, onChange }: { list: readonly Employee[]; employeeId: string; editing: boolean; onChange(id: string): void }) {
  return <SelectField label="Radnik" wide value={employeeId} options={nameOptions(list)} disabled={editing} onChange={onChange} />;
}
