// Everybody absent on one day of the calendar, by name; choosing a line opens that employee's record.
import { useMemo } from 'react';
import { formatDate, initials } from '../domain';
import type { InterfaceLanguage, IsoDate } from '../domain';
import { CloseButton } from '../widgets/DialogButtons';
import { Modal } from '../widgets/Modal';
import { dayDialogEntries, kindLabel, type MonthRecord } from './monthRecords';

interface DayDialogProps {
  date: IsoDate;
  records: readonly MonthRecord[];
  language: InterfaceLanguage;
  onClose(): void;
  onOpenEmployee(id: string): void;
}

export function DayDialog({ date, records, language, onClose, onOpenEmployee }: DayDialogProps) {
  const entries = useMemo(() => dayDialogEntries(records, date), [records, date]);
  return (
    <Modal kicker="Odsutni radnici" title={formatDate(date, language)} onClose={onClose} size="small">
      <div className="dialog__body">
        {entries.length === 0 ? (
          <p className="day-dialog__empty">Toga dana nema evidentiranih odsutnosti.</p>
        ) : (
          <div className="person-list">
            {entries.map((entry) => {
              const name = typeof entry.employee.name === 'string' ? entry.employee.name : '';
              return (
                <button
                  key={`${entry.employee.id}-${entry.kind}-${entry.record.id}`}
                  type="button"
                  className={`person-row${entry.departed ? ' is-departed' : ''}`}
                  onClick={() => onOpenEmployee(entry.employee.id)}
                >
                  <span className="person-row__avatar" data-no-translate>
                    {initials(name)}
                  </span>
                  <span className="person-row__text">
                    <strong className="person-row__name" data-no-translate>
                      {name}
                    </strong>
                    <span className="person-row__detail">
                      {kindLabel(entry)}
                      {' · '}
                      {formatDate(entry.record.start, language)}
                      {' – '}
                      {formatDate(entry.record.end, language)}
                    </span>
                  </span>
                </button>
              );
            })}
          </div>
        )}
      </div>
      <CloseButton onClose={onClose} />
    </Modal>
  );
}
