// Saving through the worker: the register's text handed over in slices, and the page's own way where no worker can.
import { describe, expect, it } from 'vitest';
import { HANDOVER_CHARS, createWorkerSaver, type StoreSlice, type WorkerRequest } from './browserSaver';

/** A worker that records what it is handed and answers the last slice as told. */
class FakeWorker {
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: (() => void) | null = null;
  onmessageerror: (() => void) | null = null;
  received: StoreSlice[] = [];
  terminated = false;
  constructor(private readonly answer: 'ok' | 'fail' | 'break') {}
  postMessage(message: WorkerRequest): void {
    if (message.kind === 'list') {
      queueMicrotask(() => this.onmessage?.({ data: { id: message.id, ok: true, entries: [{ id: 'a', createdAt: 'b', reason: 'c' }] } } as MessageEvent));
      return;
    }
    this.received.push(message);
    if (!message.last) return;
    queueMicrotask(() => {
      if (this.answer === 'break') this.onerror?.();
      else this.onmessage?.({ data: this.answer === 'ok' ? { id: message.id, ok: true } : { id: message.id, ok: false, failure: 'Kvota je puna.' } } as MessageEvent);
    });
  }
  terminate(): void {
    this.terminated = true;
  }
}

const piece = 'x'.repeat(HANDOVER_CHARS / 4);

describe('saving through the worker', () => {
  it('hands the text over in slices, in order, and answers what the worker stored', async () => {
    const worker = new FakeWorker('ok');
    const saver = createWorkerSaver(() => worker as unknown as Worker);
    const text = Array.from({ length: 10 }, (_, i) => `${i}${piece}`);
    await expect(saver.save(text)).resolves.toEqual({ ok: true });
    expect(worker.received.length).toBe(3);
    expect(worker.received.map((m) => m.last)).toEqual([false, false, true]);
    expect(worker.received.flatMap((m) => m.pieces)).toEqual(text);
  });

  it('stores a backup under its summary and lists the backups there', async () => {
    const worker = new FakeWorker('ok');
    const saver = createWorkerSaver(() => worker as unknown as Worker);
    const entry = { id: 'ručna-2026-03-02T10:00:00.000Z', createdAt: '2026-03-02T10:00:00.000Z', reason: 'ručna' };
    await expect(saver.backup(['{"a":', '1}'], entry)).resolves.toEqual({ ok: true });
    expect(worker.received).toEqual([{ kind: 'slice', id: 1, pieces: ['{"a":', '1}'], last: true, backup: entry }]);
    await expect(saver.listBackups()).resolves.toEqual({ ok: true, entries: [{ id: 'a', createdAt: 'b', reason: 'c' }] });
  });

  it('answers the worker\'s failure text', async () => {
    const saver = createWorkerSaver(() => new FakeWorker('fail') as unknown as Worker);
    await expect(saver.save(['{}'])).resolves.toEqual({ ok: false, failure: 'Kvota je puna.' });
  });

  it.each([
    ['no worker can be made here', () => undefined],
    ['making one fails', () => {
      throw new Error('CSP');
    }],
  ])('leaves the save to the page when %s', async (_, make) => {
    await expect(createWorkerSaver(make as () => Worker | undefined).save(['{}'])).resolves.toBeNull();
  });

  it('leaves this save and the later ones to the page once the worker breaks', async () => {
    const worker = new FakeWorker('break');
    let made = 0;
    const saver = createWorkerSaver(() => {
      made += 1;
      return worker as unknown as Worker;
    });
    await expect(saver.save(['{}'])).resolves.toBeNull();
    expect(worker.terminated).toBe(true);
    await expect(saver.save(['{}'])).resolves.toBeNull();
    expect(made).toBe(1);
  });
});
