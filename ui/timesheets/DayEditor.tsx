// The day editor: one day's times, work hours and note, with the warnings that apply to it.
import { useState } from 'react';
import { formatDate } from '../domain';
import type { InterfaceLanguage, WorkTimeEntry, WorkTimeField } from '../domain';
import { DecimalField } from '../widgets/form';
import { Modal } from '../widgets/Modal';
import { editorProblem } from './daySave';
import { parseHours } from './hoursText';

interface DayEditorProps {
  start: WorkTimeEntry;
  warnings: readonly string[];
  fields: readonly WorkTimeField[];
  trackTimes: boolean;
  hasStored: boolean;
  language: InterfaceLanguage;
  onSave(edited: WorkTimeEntry): Promise<'saved' | 'stopped' | { message: string }>;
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
  const [message, setMessage] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  const edited = (): WorkTimeEntry => {
    const entry = { ...start, note, startTime: trackTimes ? startTime : start.startTime, endTime: trackTimes ? endTime : start.endTime };
    for (const f of workFields) entry[f.key] = parseHours(hours[f.key] ?? '');
    return entry;
  };

  const save = async () => {
    const entry = edited();
    const problem = editorProblem(entry, start);
    if (problem) {
      setMessage(problem);
      return;
    }
    setBusy(true);
    const result = await onSave(entry);
    setBusy(false);
    if (result === 'saved') onClose();
    else if (typeof result === 'object') setMessage(result.message);
  };

  return (
    <Modal kicker="Dnevna evidencija" title={formatDate(start.date, language)} onClose={onClose} size="small">
      <form
        className="dialog__form ts-editor"
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          void save();
        }}
      >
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
            {workFields.map((f) => (
              <DecimalField key={f.key} label={f.label} value={hours[f.key] ?? ''} onChange={(value) => setHours({ ...hours, [f.key]: value })} />
            ))}
            <label className="form-field form-field--wide">
              <span>Napomena</span>
              <input className="field-input" type="text" value={note} onChange={(e) => setNote(e.target.value)} />
            </label>
          </div>
          {message && <p className="form-error" role="alert">{message}</p>}
        </div>
        <div className="dialog__footer">
          {hasStored && (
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
          )}
          <div className="dialog__buttons">
            <button type="button" className="button" onClick={onClose}>Odustani</button>
            <button type="submit" className="button button--primary" disabled={busy}>Spremi dnevnu evidenciju</button>
          </div>
        </div>
      </form>
    </Modal>
  );
}
