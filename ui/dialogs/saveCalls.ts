// The save operation each absence dialog hands its planned record to, for the dialog's employee.
import { saveAbsence, type DomainOperation } from '../domain';

type CountedRecord = Parameters<typeof saveAbsence.apply>[1]['record'];

/** Annual leave, sick leave and unexcused absences go through `saveAbsence`, which takes their kind. */
export function countedAbsenceSave(kind: 'leave' | 'sick' | 'unexcused', employeeId: string, editing: boolean) {
  return (record: CountedRecord) => ({ operation: saveAbsence, input: { kind, employeeId, record, editing }, employeeId });
}

/** Family, approved and special absences each have an operation of their own. */
export function standaloneSave<R>(operation: DomainOperation<{ employeeId: string; record: R; editing: boolean }>, employeeId: string, editing: boolean) {
  return (record: R) => ({ operation, input: { employeeId, record, editing }, employeeId });
}
