// The parameters of the selected report: employee picker, leave lists, month, period and filters.
import { useId } from 'react';
import type { CompanyData, InterfaceLanguage, IsoDate } from '../../domain';
import { DateField } from '../../widgets/DateField';
import { MonthPicker } from '../../widgets/MonthPicker';
import { needsEmployee, type ReportId } from '../catalogue';
import type { ReportParameters as Parameters } from '../inputs';
import { absenceKindOptions } from '../registers/absenceRegister';
import { employeesInOrder, findEmployee } from '../shared';
import { decisionLeaveOptions, employeeOptions, unpaidLeaveOptions, type ReportsState } from './reportsState';

interface ReportParametersProps {
  company: CompanyData;
  state: ReportsState;
  today: IsoDate;
  language: InterfaceLanguage;
  onSearch(text: string): void;
  onEmployee(id: string): void;
  onUnpaidLeave(id: string): void;
  onChange(change: Partial<Parameters>): void;
  onOpenEmployee(id: string): void;
}

function Labelled({ label, children }: { label: string; children: (id: string) => React.ReactNode }) {
  const id = useId();
  return (
    <div className="report-parameter">
      <label htmlFor={id}>{label}</label>
      {children(id)}
    </div>
  );
}

function EmployeePicker(props: ReportParametersProps) {
  const { company, state } = props;
  const options = employeeOptions(company, state.search);
  const selected = findEmployee(company, state.parameters.employeeId);
  return (
    <>
      <Labelled label="Pretraži radnika">
        {(id) => (
          <input
            id={id}
            type="search"
            className="field-input"
            placeholder="Upišite početak imena, prezimena ili šifre…"
            value={state.search}
            onChange={(event) => props.onSearch(event.target.value)}
          />
        )}
      </Labelled>
      <Labelled label="Odaberite radnika">
        {(id) => (
          <select
            id={id}
            className="field-select report-parameter__list"
            size={Math.min(6, Math.max(2, options.length))}
            value={selected && options.some((o) => o.value === selected.id) ? selected.id : ''}
            onChange={(event) => props.onEmployee(event.target.value)}
          >
            {options.length === 0 ? (
              <option value="" disabled>
                Nema pronađenih radnika
              </option>
            ) : (
              options.map((option) => (
                <option key={option.value} value={option.value} data-no-translate="">
                  {option.label}
                </option>
              ))
            )}
          </select>
        )}
      </Labelled>
      {selected && (
        <div className="report-parameter report-selected">
          <span className="report-selected__label">Odabrani karton</span>
          <strong className="report-selected__name" data-no-translate="">
            {selected.name}
          </strong>
          <button type="button" className="button" onClick={() => props.onOpenEmployee(selected.id)}>
            Otvori karton radnika
          </button>
        </div>
      )}
    </>
  );
}

function DecisionLeave(props: ReportParametersProps) {
  const options = decisionLeaveOptions(props.company, props.state.parameters.employeeId, props.language);
  return (
    <Labelled label="Razdoblje godišnjeg">
      {(id) => (
        <select id={id} className="field-select" value={props.state.parameters.leaveId ?? ''} onChange={(e) => props.onChange({ leaveId: e.target.value })}>
          {options.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      )}
    </Labelled>
  );
}

function UnpaidRequest(props: ReportParametersProps) {
  const { parameters } = props.state;
  const options = unpaidLeaveOptions(props.company, parameters.employeeId, props.language);
  return (
    <>
      <Labelled label="Razdoblje neplaćenog dopusta">
        {(id) => (
          <select id={id} className="field-select" value={parameters.unpaidLeaveId ?? ''} onChange={(e) => props.onUnpaidLeave(e.target.value)}>
            {options.length === 0 ? (
              <option value="">Nema evidentiranog neplaćenog dopusta</option>
            ) : (
              options.map((option) => (
                <option key={option.value} value={option.value} data-no-translate="">
                  {option.label}
                </option>
              ))
            )}
          </select>
        )}
      </Labelled>
      <Labelled label="Razlog korištenja na zahtjevu">
        {(id) => (
          <textarea
            id={id}
            className="field-input report-parameter__reason"
            rows={3}
            placeholder="Polje se može promijeniti ili ostaviti prazno"
            value={parameters.requestReason}
            onChange={(e) => props.onChange({ requestReason: e.target.value })}
          />
        )}
      </Labelled>
      <Labelled label="Datum zahtjeva">
        {(id) => (
          <DateField
            id={id}
            label="Datum zahtjeva"
            value={parameters.requestDate}
            onChange={(value) => value && props.onChange({ requestDate: value })}
            today={() => props.today}
          />
        )}
      </Labelled>
    </>
  );
}

function AbsencePeriod(props: ReportParametersProps) {
  const { parameters } = props.state;
  return (
    <>
      <div className="report-parameter__pair">
        <Labelled label="Od">
          {(id) => <DateField id={id} label="Od" value={parameters.from} onChange={(value) => value && props.onChange({ from: value })} today={() => props.today} />}
        </Labelled>
        <Labelled label="Do">
          {(id) => <DateField id={id} label="Do" value={parameters.to} onChange={(value) => value && props.onChange({ to: value })} today={() => props.today} />}
        </Labelled>
      </div>
      <Labelled label="Radnik">
        {(id) => (
          <select id={id} className="field-select" value={parameters.employeeFilter} onChange={(e) => props.onChange({ employeeFilter: e.target.value })}>
            <option value="">Svi radnici</option>
            {employeesInOrder(props.company).map((employee) => (
              <option key={employee.id} value={employee.id} data-no-translate="">
                {employee.name}
              </option>
            ))}
          </select>
        )}
      </Labelled>
      <Labelled label="Vrsta odsutnosti">
        {(id) => (
          <select id={id} className="field-select" value={parameters.kindFilter} onChange={(e) => props.onChange({ kindFilter: e.target.value })}>
            <option value="">Sve odsutnosti</option>
            {absenceKindOptions(props.company).map((label) => (
              <option key={label} value={label}>
                {label}
              </option>
            ))}
          </select>
        )}
      </Labelled>
    </>
  );
}

export function ReportParameters(props: ReportParametersProps) {
  const report: ReportId = props.state.report;
  return (
    <div className="report-parameters">
      {needsEmployee(report) && <EmployeePicker {...props} />}
      {report === 'decision' && <DecisionLeave {...props} />}
      {report === 'unpaid-request' && <UnpaidRequest {...props} />}
      {(report === 'month' || report === 'payroll') && (
        <div className="report-parameter">
          <span className="report-parameter__label">Mjesec</span>
          <MonthPicker value={props.state.parameters.month} onChange={(month) => props.onChange({ month })} language={props.language} today={() => props.today} />
        </div>
      )}
      {report === 'absence' && <AbsencePeriod {...props} />}
    </div>
  );
}
