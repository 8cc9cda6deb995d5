// Adds or edits an annual leave: the period, its working days and what it leaves of the balance.
import { useMemo } from 'react';
import type { LeaveStatus } from '../domain';
import { formatDate, saveAbsence } from '../domain';
import { formatNumber } from '../i18n';
import { DateInput, SelectField, TextField } from '../widgets/form';
import { annualLeaveView, initialAnnualLeave, LEAVE_STATUS_OPTIONS, planAnnualLeave } from './annualLeave';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { SearchPicker } from './EmployeePickers';
import { CurrentAbsencePanel, DepartureAlert, Preview } from './panels';
import { useDialogForm } from './useDialogForm';

export function AnnualLeaveDialog({ ctx, request, actions, onClose }: DialogProps) {
  const { edited, values, setValues, set, period, error, busy, submit, list } = useDialogForm({ ctx, request, actions }, () => initialAnnualLeave(ctx, request));
  const checked = period.effective(values);
  const view = useMemo(() => annualLeaveView(ctx, checked, edited), [ctx, checked, edited]);
  const calc = view.calc;

  const save = () =>
    submit(planAnnualLeave(ctx, checked, edited, view), (record) => ({
      operation: saveAbsence,
      input: { kind: 'leave' as const, employeeId: checked.employeeId, record, editing: !!edited },
      employeeId: checked.employeeId,
    }));

  return (
    <DialogFrame
      kicker={edited ? 'Uređivanje zapisa' : 'Novi zapis'}
      title={edited ? 'Uredi godišnji odmor' : 'Dodaj godišnji odmor'}
      saveLabel="Spremi godišnji"
      error={error}
      busy={busy}
      onSubmit={save}
      onClose={onClose}
    >
      <CurrentAbsencePanel absences={view.currentAbsences} language={ctx.language} />
      {calc && (
        <p className="absence-notice absence-notice--entitlement">
          <span>Evidentirano pravo:</span> <strong>{formatNumber(calc.entitlement, ctx.language)}</strong> <span>dana</span>, <span>raspoloživo stanje:</span>{' '}
          <strong>{formatNumber(calc.balance, ctx.language)}</strong> <span>dana</span>.
          {calc.officeDecision && (
            <>
              {' '}
              <span>Korištenje prije</span> {formatDate(calc.sixMonthDate, ctx.language)} <span>nije blokirano — odobrenje određuje ured.</span>
            </>
          )}
          {calc.employmentHistoryNeedsConfirmation && (
            <>
              {' '}
              <strong className="absence-notice__emphasis">Izračun još nije konačan — potvrdite prethodno zaposlenje u kartici radnika.</strong>
            </>
          )}
        </p>
      )}
      {view.afterDeparture && view.employee?.employmentEnd && (
        <DepartureAlert
          title="Termin je nakon odjave radnika"
          text="Spremanje će evidentirati završno korištenje godišnjeg i tražiti potvrdu ureda."
          employmentEnd={view.employee.employmentEnd}
          language={ctx.language}
        />
      )}
      <div className="form-grid">
        <SearchPicker
          list={list}
          today={ctx.today}
          employeeId={values.employeeId}
          search={values.search}
          editing={!!edited}
          onChange={(employeeId, search) => setValues((v) => ({ ...v, employeeId, search }))}
        />
        <DateInput label="Od" value={values.start} onChange={(d) => set('start', d)} onValidityChange={period.onStartValidity} today={ctx.today} />
        <DateInput label="Do" value={values.end} onChange={(d) => set('end', d)} onValidityChange={period.onEndValidity} today={ctx.today} />
        <SelectField
          label="Status termina"
          value={values.status}
          options={LEAVE_STATUS_OPTIONS}
          onChange={(status) => set('status', status as LeaveStatus)}
          note={
            <>
              <span>Trenutačni prikaz:</span> <span>{view.displayState}</span>
            </>
          }
        />
        <TextField label="Napomena" placeholder="Npr. ljetni godišnji" value={values.note} onChange={(note) => set('note', note)} />
      </div>
      <Preview mark={view.warnings.length ? '!' : '✓'} tone={view.warnings.length ? 'warning' : 'ok'} title={`${view.workingDays} radnih dana`}>
        {view.warnings.length ? view.warnings.join(' ') : 'Neradni dani prema rasporedu i praznici nisu uračunati.'}
      </Preview>
    </DialogFrame>
  );
}
