// The import dialog: reads the chosen file, shows each column's choice and the preview of every
// row, and applies the rest of the file once the office confirms.
import { useEffect, useMemo, useState } from 'react';
import { newId } from '../domain';
import type { AppState, DomainOperation, InterfaceLanguage, IsoDate } from '../domain';
import { Modal } from '../widgets/Modal';
import { importOperation, type ImportInput } from './applyImport';
import type { ReadResult, Workbook } from './cells';
import { ColumnChoices } from './ColumnChoices';
import type { FieldKey } from './fields';
import { ImportPreview } from './ImportPreview';
import { proposeMapping, rememberChoices, withChoice, type SheetMapping } from './mapping';
import { readRememberedChoices, storeRememberedChoices } from './mappingMemory';
import { createPlanner, type ImportPlan } from './plan';
import { hasChanges, importButtonText } from './previewModel';
import { readInBackground, type ChosenSpreadsheet } from './readInBackground';
import './importDialog.css';

export interface ImportDialogProps {
  file: ChosenSpreadsheet;
  getDocument(): AppState;
  today: IsoDate;
  language: InterfaceLanguage;
  /** Runs the operation with its protective backup; true when it was applied. */
  run(operation: DomainOperation<ImportInput>, input: ImportInput): Promise<boolean>;
  onClose(): void;
  read?(file: ChosenSpreadsheet): Promise<ReadResult>;
}

// A slice of the preview's work between two frames.
const SLICE_MS = 12;

function usePlan(workbook: Workbook | null, mappings: readonly SheetMapping[], props: ImportDialogProps) {
  const [plan, setPlan] = useState<ImportPlan | null>(null);
  const [progress, setProgress] = useState<[number, number]>([0, 0]);
  const { getDocument, today, language } = props;
  useEffect(() => {
    if (!workbook) return undefined;
    const planner = createPlanner(getDocument(), workbook, mappings, { today, now: new Date(), language, makeId: newId });
    let timer: ReturnType<typeof setTimeout> | undefined;
    let stopped = false;
    setPlan(null);
    const slice = () => {
      const until = performance.now() + SLICE_MS;
      let done = false;
      while (!done && performance.now() < until) done = planner.step(100);
      if (stopped) return;
      if (done) setPlan(planner.plan());
      else {
        setProgress([planner.done, planner.total]);
        timer = setTimeout(slice, 0);
      }
    };
    slice();
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
  }, [workbook, mappings, getDocument, today, language]);
  return { plan, progress };
}

type Phase = { kind: 'reading' } | { kind: 'failed'; message: string } | { kind: 'ready' } | { kind: 'applying' } | { kind: 'done'; plan: ImportPlan };

export function ImportDialog(props: ImportDialogProps) {
  const { file, onClose } = props;
  const [phase, setPhase] = useState<Phase>({ kind: 'reading' });
  const [workbook, setWorkbook] = useState<Workbook | null>(null);
  const [mappings, setMappings] = useState<SheetMapping[]>([]);
  const { plan, progress } = usePlan(workbook, mappings, props);
  const read = props.read ?? readInBackground;

  useEffect(() => {
    let current = true;
    void read(file).then((result) => {
      if (!current) return;
      if (!result.ok) {
        setPhase({ kind: 'failed', message: result.message });
        return;
      }
      setMappings(proposeMapping(result.workbook, readRememberedChoices()));
      setWorkbook(result.workbook);
      setPhase({ kind: 'ready' });
    });
    return () => {
      current = false;
    };
  }, [file, read]);

  const choose = (sheet: number, column: number, field: FieldKey | null) => {
    const next = withChoice(mappings, sheet, column, field);
    storeRememberedChoices(rememberChoices(readRememberedChoices(), next[sheet]));
    setMappings(next);
  };

  const operation = useMemo(() => importOperation(props.language, newId), [props.language]);
  const apply = async () => {
    if (!plan || !workbook) return;
    setPhase({ kind: 'applying' });
    const applied = await props.run(operation, { workbook, mappings, plan });
    setPhase(applied ? { kind: 'done', plan } : { kind: 'ready' });
  };

  const linked = (props.getDocument().linkedCompanies ?? []).length > 0;
  return (
    <Modal kicker="Vraćanje podataka iz Excela" title="Uvoz iz Excela ili CSV-a" onClose={onClose}>
      <div className="dialog__body import-dialog" data-testid="import-dialog">
        <p className="import-file">
          <span>Datoteka:</span> <strong data-no-translate>{file.name}</strong>
        </p>
        {phase.kind === 'reading' && <p className="settings-notice">Čitam datoteku…</p>}
        {phase.kind === 'failed' && (
          <p className="settings-warning" role="alert" data-testid="import-failure">
            {phase.message}
          </p>
        )}
        {phase.kind === 'done' && (
          <p className="form-success" role="status" data-testid="import-done">
            Uvoz je završen. Prije uvoza spremljena je ručna sigurnosna kopija.
          </p>
        )}
        {workbook && phase.kind !== 'done' && <ColumnChoices workbook={workbook} mappings={mappings} onChoose={choose} />}
        {workbook && linked && phase.kind !== 'done' && (
          <p className="settings-notice">Uvezena razdoblja i prijenosi upisuju se samo u ovo poduzeće i ne preslikavaju se u povezana poduzeća; svi novi unosi od sada se sinkroniziraju.</p>
        )}
        {workbook && !plan && phase.kind === 'ready' && (
          <p className="settings-notice" data-testid="import-progress">
            <span>Pripremam pregled…</span> {progress[0]} / {progress[1]}
          </p>
        )}
        {plan && <ImportPreview plan={phase.kind === 'done' ? phase.plan : plan} />}
        {plan && phase.kind === 'ready' && !hasChanges(plan) && <p className="settings-notice">Datoteka ne donosi nikakve promjene.</p>}
      </div>
      <div className="dialog__footer dialog-buttons">
        <button type="button" className="button" onClick={onClose}>
          {phase.kind === 'done' || phase.kind === 'failed' ? 'Zatvori' : 'Odustani'}
        </button>
        {phase.kind !== 'done' && phase.kind !== 'failed' && (
          <button
            type="button"
            className="button button--primary"
            data-testid="import-apply"
            disabled={!plan || !hasChanges(plan) || phase.kind !== 'ready'}
            onClick={() => void apply()}
          >
            {plan ? importButtonText(plan) : 'Uvezi'}
          </button>
        )}
      </div>
    </Modal>
  );
}
