// The modal dialog every view opens: heading, close button, focus kept inside, Escape to close.
import { useEffect, useId, useRef, type ReactNode } from 'react';

interface ModalProps {
  kicker: string;
  title: string;
  onClose(): void;
  children: ReactNode;
  size?: 'small' | 'wide';
}

/**
 * A modal dialog inside the shell's root (so the page's translation reaches it); Escape closes it.
 * The content brings its own `dialog__body` (scrolls) and `dialog__footer` (stays in view).
 */
export function Modal({ kicker, title, onClose, children, size = 'wide' }: ModalProps) {
  const headingId = useId();
  const panelRef = useRef<HTMLDivElement>(null);
  const previousFocus = useRef<Element | null>(null);

  useEffect(() => {
    previousFocus.current = document.activeElement;
    const first = panelRef.current?.querySelector<HTMLElement>('input:not([disabled]), select:not([disabled]), textarea, button.dialog__primary-focus');
    (first ?? panelRef.current)?.focus();
    return () => {
      if (previousFocus.current instanceof HTMLElement) previousFocus.current.focus();
    };
  }, []);

  return (
    <div className="dialog-backdrop">
      <div
        className={`dialog dialog--${size}`}
        role="dialog"
        aria-modal="true"
        aria-labelledby={headingId}
        ref={panelRef}
        tabIndex={-1}
        onKeyDown={(event) => {
          if (event.key === 'Escape') {
            event.stopPropagation();
            onClose();
          } else if (event.key === 'Tab') {
            keepFocusInside(event.nativeEvent, panelRef.current);
          }
        }}
      >
        <div className="dialog__head">
          <div>
            <span className="kicker">{kicker}</span>
            <h2 id={headingId}>{title}</h2>
          </div>
          <button type="button" className="dialog__close" aria-label="Zatvori" title="Zatvori" onClick={onClose}>
            ×
          </button>
        </div>
        {children}
      </div>
    </div>
  );
}

function keepFocusInside(event: KeyboardEvent, panel: HTMLElement | null) {
  if (!panel) return;
  const focusable = [...panel.querySelectorAll<HTMLElement>('button, input, select, textarea, [tabindex]:not([tabindex="-1"])')].filter(
    (element) => !(element as HTMLButtonElement).disabled && element.offsetParent !== null,
  );
  if (focusable.length === 0) return;
  const first = focusable[0];
  const last = focusable[focusable.length - 1];
  if (event.shiftKey && document.activeElement === first) {
    event.preventDefault();
    last.focus();
  } else if (!event.shiftKey && document.activeElement === last) {
    event.preventDefault();
    first.focus();
  }
}
