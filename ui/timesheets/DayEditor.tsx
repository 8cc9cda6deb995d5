// The day editor: one day's times, work hours and note, with the warnings that apply to it.
import { useState } from 'react';
import { formatDate } from '../domain';
import type { InterfaceLanguage, WorkTimeEntry, WorkTimeField } from '../domain';
import { useSaving, type ActionOutcome } from '../dialogs/useSubmit';
import { DialogButtons } from '../widgets/DialogButtons';
import { DialogForm } from '../widgets/DialogForm';
import { Modal } from '../widgets/Modal';
import { editorProblem } from './daySave';
import { withTypedHours } from './hoursText';
import { WorkHourFields } from './WorkHourFields';

interface DayEditorProps {
  start: WorkTimeEntry;
  warnings: readonly string[];
  fields: readonly WorkTimeField[];
  trackTimes: boolean;
  hasStored: boolean;
  language: InterfaceLanguage;
  onSave(edited: WorkTimeEntry): Promise<ActionOutcome>;
  onDelete(): Promise<boolean>;
  onClose(): void;
}

export function DayEditor({ start, warnings, fields, trackTimes, hasStored, language, onSave, onDelete, onClose }: DayEditorProps) {
  const workFields = fields.filter((f) => f.group === 'work');
  const [hours, setHours] = useState<Record<string, string>>(() =>
    Object.fromEntries(workFields.map((f) => [f.key, start[f.key] ? String(start[f.key]) : ''])),
  );
  const [startTime, setStartTime] = useState(start.startTime ?? '');
  const [endTime, setEndTime] = useState(start.endTime ?? '');
  const [note, setNote] = useState(start.note ?? '');
  const { error: message, busy, attemptAction } = useSaving();

  const save = () => {
    const times = { startTime: trackTimes ? startTime : start.startTime, endTime: trackTimes ? endTime : start.endTime };
    const entry = withTypedHours({ ...start, note, ...times }, workFields, hours);
    return attemptAction(editorProblem(entry, start), () => onSave(entry), onClose);
  };

  return (
    <Modal kicker="Dnevna evidencija" title={formatDate(start.date, language)} onClose={onClose} size="small">
      <DialogForm className="ts-editor" onSubmit={save}>
        <div className="dialog__body">
          {warnings.map((w) => (
            <p key={w} className="ts-warning" role="note">{w}</p>
          ))}
          <div className="form-grid">
            {trackTimes && (
              <>
                <label className="form-field">
                  <span>Početak rada</span>
                  <input className="field-input" type="time" value={startTime} onChange={(e) => setStartTime(e.target.value)} />
                </label>
                <label className="form-field">
                  <span>Završetak rada</span>
                  <input className="field-input" type="time" value={endTime} onChange={(e) => setEndTime(e.target.value)} />
                </label>
              </>
            )}
            <WorkHourFields fields={workFields} hours={hours} note={note} onHours={setHours} onNote={setNote} />
          </div>
          {message && <p className="form-error" role="alert">{message}</p>}
        </div>
        <DialogButtons
          aside={
            hasStored && (
              <button
                type="button"
                className="button button--danger"
                disabled={busy}
                onClick={async () => {
                  if (await onDelete()) onClose();
                }}
              >
                Obriši unos za ovaj dan
              </button>
            )
          }
        >
          <button type="button" className="button" onClick={onClose}>Odustani</button>
          <button type="submit" className="button button--primary" disabled={busy}>Spremi dnevnu evidenciju</button>
        </DialogButtons>
      </DialogForm>
    </Modal>
  );
}
