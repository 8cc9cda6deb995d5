// The register store: changes to the latest document, their audit notes and listeners.
import { describe, expect, it, vi } from 'vitest';
import { newRegister } from '../domain';
import { createRegisterStore } from './store';

const now = () => new Date('2026-03-16T09:30:00.000Z');

describe('register store', () => {
  it('applies a change to the latest document, records the audit note and tells its listeners', () => {
    const first = newRegister('2026-03-16');
    const store = createRegisterStore(first, () => '2026-03-16', now);
    const listener = vi.fn(() => expect(store.getDocument()).not.toBe(first));
    store.subscribe(listener);
    store.updateDocument((company) => ({ ...company, maxAbsentEmployees: 2 }), { action: 'Promijenjene postavke', detail: 'x' });
    store.updateDocument((company) => ({ ...company, minimumPresentPercent: 50 }));
    const latest = store.getDocument();
    expect(listener).toHaveBeenCalledTimes(2);
    expect(latest).toMatchObject({ maxAbsentEmployees: 2, minimumPresentPercent: 50 });
    expect(latest.auditLog[0]).toMatchObject({ action: 'Promijenjene postavke', detail: 'x', actor: 'Ured', createdAt: '2026-03-16T09:30:00.000Z' });
    expect(latest.auditLog).toHaveLength(1);
    // the active company's entry follows the top level
    expect(latest.companies.find((c) => c.id === latest.activeCompanyId)!.data).toMatchObject({ maxAbsentEmployees: 2, minimumPresentPercent: 50 });
  });

  it('ignores setting the same document and stops telling a listener that left', () => {
    const first = newRegister('2026-03-16');
    const store = createRegisterStore(first, () => '2026-03-16', now);
    const listener = vi.fn();
    const leave = store.subscribe(listener);
    store.setDocument(first);
    expect(listener).not.toHaveBeenCalled();
    leave();
    store.setDocument(newRegister('2026-03-16'));
    expect(listener).not.toHaveBeenCalled();
    expect(store.getToday()).toBe('2026-03-16');
  });
});
