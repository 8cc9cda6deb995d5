// Renders assembled texts: fixed pieces as their own text nodes, names kept out of translation.
import type { TextPart } from './overviewText';

export function Parts({ parts }: { parts: readonly TextPart[] }) {
  return (
    <>
      {parts.map((part, index) =>
        typeof part === 'string' ? (
          part
        ) : (
          <span key={index} data-no-translate>
            {part.name}
          </span>
        ),
      )}
    </>
  );
}

export function Name({ children }: { children: unknown }) {
  return <span data-no-translate>{typeof children === 'string' && children !== '' ? children : '—'}</span>;
}
