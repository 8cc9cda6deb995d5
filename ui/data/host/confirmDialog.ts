// The page's own confirmation prompt, used when there is no native message box.

let openedPrompts = 0;

export interface PromptOptions {
  title: string;
  okLabel: string;
  cancelLabel: string;
}

/** Shows a modal prompt over the page; answers whether the OK button was pressed. */
export function showPagePrompt(text: string, options: PromptOptions, doc: Document = document): Promise<boolean> {
  return new Promise((resolve) => {
    openedPrompts += 1;
    const previousFocus = doc.activeElement as HTMLElement | null;
    const overlay = doc.createElement('div');
    overlay.className = 'confirm-overlay';
    // The text and labels arrive already in the interface language.
    overlay.setAttribute('data-no-translate', '');

    const box = doc.createElement('div');
    box.className = 'confirm-box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');

    const title = doc.createElement('h2');
    title.className = 'confirm-title';
    title.id = `confirm-title-${openedPrompts}`;
    title.textContent = options.title;
    const message = doc.createElement('p');
    message.className = 'confirm-text';
    message.id = `confirm-text-${openedPrompts}`;
    message.textContent = text;
    box.setAttribute('aria-labelledby', title.id);
    box.setAttribute('aria-describedby', message.id);

    const buttons = doc.createElement('div');
    buttons.className = 'confirm-buttons';
    const cancel = doc.createElement('button');
    cancel.type = 'button';
    cancel.className = 'confirm-cancel';
    cancel.textContent = options.cancelLabel;
    const ok = doc.createElement('button');
    ok.type = 'button';
    ok.className = 'confirm-ok';
    ok.textContent = options.okLabel;
    buttons.append(cancel, ok);
    box.append(title, message, buttons);
    overlay.append(box);

    const finish = (answer: boolean): void => {
      doc.removeEventListener('keydown', onKey, true);
      overlay.remove();
      previousFocus?.focus?.();
      resolve(answer);
    };
    const onKey = (event: KeyboardEvent): void => {
      if (event.key === 'Escape') {
        event.preventDefault();
        event.stopPropagation();
        finish(false);
      } else if (event.key === 'Tab') {
        // Keep the focus on the two buttons while the prompt is open.
        event.preventDefault();
        (doc.activeElement === ok ? cancel : ok).focus();
      }
    };
    ok.addEventListener('click', () => finish(true));
    cancel.addEventListener('click', () => finish(false));
    doc.addEventListener('keydown', onKey, true);
    doc.body.append(overlay);
    // Most questions guard a deletion or a replacement: the safe answer has the focus.
    cancel.focus();
  });
}
