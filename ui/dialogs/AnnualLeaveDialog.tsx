// Adds or edits an annual leave: the period, its working days and what it leaves of the balance.
import { useMemo } from 'react';
import type { LeaveStatus } from '../domain';
import { formatDate } from '../domain';
import { formatNumber } from '../i18n';
import { SelectField, TextField } from '../widgets/form';
import { annualLeaveView, initialAnnualLeave, LEAVE_STATUS_OPTIONS, planAnnualLeave } from './annualLeave';
import type { DialogProps } from './dialogProps';
import { DialogFrame } from './DialogFrame';
import { EmployeePeriodFields } from './EmployeePeriodFields';
import { AbsenceAlerts, Preview } from './panels';
import { countedAbsenceSave } from './saveCalls';
import { useDialogForm } from './useDialogForm';

const AFTER_DEPARTURE = {
  title: 'Termin je nakon odjave radnika',
  text: 'Spremanje će evidentirati završno korištenje godišnjeg i tražiti potvrdu ureda.',
};

export function AnnualLeaveDialog({ ctx, request, actions, onClose }: DialogProps) {
  const { edited, values, set, period, submit, frame, fields } = useDialogForm({ ctx, request, actions }, () => initialAnnualLeave(ctx, request));
  const checked = period.effective(values);
  const view = useMemo(() => annualLeaveView(ctx, checked, edited), [ctx, checked, edited]);
  const calc = view.calc;

  const save = () => submit(planAnnualLeave(ctx, checked, edited, view), countedAbsenceSave('leave', checked.employeeId, !!edited));

  return (
    <DialogFrame
      kicker={edited ? 'Uređivanje zapisa' : 'Novi zapis'}
      title={edited ? 'Uredi godišnji odmor' : 'Dodaj godišnji odmor'}
      saveLabel="Spremi godišnji"
      {...frame}
      onSubmit={save}
      onClose={onClose}
    >
      <AbsenceAlerts view={view} departure={AFTER_DEPARTURE} language={ctx.language}>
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
      </AbsenceAlerts>
      <div className="form-grid">
        <EmployeePeriodFields {...fields} />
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
