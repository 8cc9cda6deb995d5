// A Yes/No question answered with two toggle buttons.

export type Answer = 'da' | 'ne' | '';

interface QuestionProps {
  text: string;
  value: Answer;
  disabled: boolean;
  onAnswer(answer: Answer): void;
}

export function Question({ text, value, disabled, onAnswer }: QuestionProps) {
  return (
    <div className="question" role="group" aria-label={text}>
      <p className="question__text">{text}</p>
      <div className="question__answers">
        {(['da', 'ne'] as const).map((answer) => (
          <button
            key={answer}
            type="button"
            className={`answer-button${value === answer ? ' is-chosen' : ''}`}
            aria-pressed={value === answer}
            disabled={disabled}
            onClick={() => onAnswer(answer)}
          >
            {value === answer && '✓ '}
            {answer === 'da' ? 'Da' : 'Ne'}
          </button>
        ))}
      </div>
    </div>
  );
}
