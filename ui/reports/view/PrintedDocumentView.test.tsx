// @vitest-environment happy-dom
// The rendered document: office data marked against translation, escaped, and long tables in chunks.
import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, render } from '@testing-library/react';
import { translateSubtree } from '../../i18n';
import type { DocumentBlock, PrintedDocument } from '../printedDocument';
import { data } from '../text';
import { PrintedDocumentView } from './PrintedDocumentView';
import { ROWS_PER_CHUNK } from './tableLayout';

afterEach(cleanup);

const header = { companyName: 'Kontrola d.o.o.', otherCompanyLines: ['Ilica 1, 10000 Zagreb'], title: 'Evidencija bolovanja', createdOn: '15. 06. 2025.' };

function documentWith(rows: Extract<DocumentBlock, { kind: 'table' }>['rows']): PrintedDocument {
  return {
    header,
    blocks: [
      { kind: 'heading', text: 'Evidencija bolovanja' },
      { kind: 'table', headers: ['Radnik', 'Vrsta odsutnosti', 'Radnih dana'], rows },
      { kind: 'signature', variant: 'standard' },
    ],
  };
}

describe('the rendered document', () => {
  it('shows a name written like markup as text', () => {
    const { container } = render(<PrintedDocumentView document={documentWith([[data('<img src=x onerror=alert(1)>'), 'Bolovanje', 3]])} />);
    expect(container.querySelector('img')).toBeNull();
    expect(container.querySelector('tbody td')?.textContent).toBe('<img src=x onerror=alert(1)>');
  });

  it('translates the fixed texts into English and leaves the office data as entered', () => {
    const { container } = render(<PrintedDocumentView document={documentWith([[data('Kontrola'), 'Bolovanje', 3]])} />);
    translateSubtree(container, 'en');
    expect(container.querySelector('h2')?.textContent).toBe('Sick leave records');
    expect([...container.querySelectorAll('th')].map((th) => th.textContent)).toEqual(['Employee', 'Absence type', 'Working days']);
    expect([...container.querySelectorAll('tbody td')].map((td) => td.textContent)).toEqual(['Kontrola', 'Sick leave', '3']);
    expect(container.querySelector('.report-doc__company strong')?.textContent).toBe('Kontrola d.o.o.');
    expect(container.querySelector('.report-doc__meta span')?.textContent).toBe('Created 15. 06. 2025.');
    expect([...container.querySelectorAll('.report-doc__signature span:last-child')].map((s) => s.textContent)).toEqual([
      'Date and place',
      'Checked by',
      'Signature of the responsible person',
    ]);
  });

  it('shows one cell across all columns when a table has no rows', () => {
    const { container } = render(<PrintedDocumentView document={documentWith([])} />);
    const cell = container.querySelector('tbody td');
    expect(cell?.textContent).toBe('Nema evidentiranih podataka.');
    expect(cell?.getAttribute('colspan')).toBe('3');
  });

  it('draws a long table in chunks on screen and as one table while printing', () => {
    const rows = Array.from({ length: ROWS_PER_CHUNK * 3 + 1 }, (_, i) => [data(`RADNIK ${i}`), 'Bolovanje', i]);
    const screen = render(<PrintedDocumentView document={documentWith(rows)} />);
    expect(screen.container.querySelectorAll('.report-table-chunk').length).toBe(4);
    expect(screen.container.querySelectorAll('tbody tr').length).toBe(rows.length);
    expect(screen.container.querySelectorAll('thead').length).toBe(1);
    cleanup();
    const print = render(<PrintedDocumentView document={documentWith(rows)} printing />);
    expect(print.container.querySelectorAll('table').length).toBe(1);
    expect(print.container.querySelectorAll('tbody tr').length).toBe(rows.length);
  });
});
