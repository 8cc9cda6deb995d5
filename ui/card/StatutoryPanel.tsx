// The statutory reasoning behind the entitlement and the box of the two employment-history answers.
import { Question } from '../widgets/form';
import type { AnswersBox, StatutoryLine } from './cardModel';
import type { EmploymentHistoryField } from '../domain';

export function StatutoryPanel({ lines }: { lines: StatutoryLine[] }) {
  return (
    <section className="card-section card-statutory" aria-labelledby="card-statutory-heading">
      <h3 id="card-statutory-heading">Zakonski obračun prava</h3>
      {lines.map((line, index) => (
        <p key={index} className={`card-statutory__line is-${line.tone}`} role={line.tone === 'error' ? 'alert' : undefined}>
          {line.text}
          {line.data && <span data-no-translate>{line.data}</span>}
        </p>
      ))}
    </section>
  );
}

interface AnswersPanelProps {
  box: AnswersBox;
  departed: boolean;
  busy: boolean;
  onToggle(): void;
  onAnswer(field: EmploymentHistoryField, value: boolean): void;
}

export function AnswersPanel({ box, departed, busy, onToggle, onAnswer }: AnswersPanelProps) {
  return (
    <section className={`card-section card-answers${departed ? ' is-locked' : ''}`} aria-labelledby="card-answers-heading">
      <div className="card-section__title">
        <h3 id="card-answers-heading">Podaci za zakonski obračun</h3>
        <span className={`card-answers__badge ${box.badge.confirmed ? 'is-confirmed' : 'is-pending'}`}>{box.badge.text}</span>
      </div>
      <p className="card-answers__line">{box.line}</p>
      {box.toggle && (
        <button type="button" className="button card-answers__toggle" onClick={onToggle}>
          {box.toggle}
        </button>
      )}
      {box.invalidText && (
        <p className="card-answers__invalid" role="alert">
          {box.invalidText}
        </p>
      )}
      <div className="card-answers__meaning">
        <span className="kicker">Što odgovori znače</span>
        <p>{box.explanation}</p>
      </div>
      {box.questions.map((question) => (
        <Question
          key={question.field}
          text={question.text}
          value={question.value}
          disabled={box.locked || busy}
          onAnswer={(answer) => onAnswer(question.field, answer === 'da')}
        />
      ))}
    </section>
  );
}
