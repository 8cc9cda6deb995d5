// The script the desktop host injects before the page (host/app/bridge_script.js), run against a
// fake web channel: the window.dovrikaHost the page gets, and how it talks to the host's bridge.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import type { DovrikaHost } from './hostBridge';

const source = readFileSync(fileURLToPath(new URL('../../../host/app/bridge_script.js', import.meta.url)), 'utf8');

type Listener = (...args: never[]) => void;

interface BridgeCall {
  method: 'invoke' | 'chooseFolder' | 'message' | 'savePdf';
  args: unknown[];
}

/** A request for a large answer, as the script makes it; the test plays the scheme handler. */
class FakeRequest {
  static made: FakeRequest[] = [];
  method = '';
  url = '';
  sent = false;
  responseText = '';
  onload: (() => void) | null = null;
  onerror: (() => void) | null = null;
  open(method: string, url: string) {
    this.method = method;
    this.url = url;
  }
  send() {
    this.sent = true;
    FakeRequest.made.push(this);
  }
}

type PageHost = DovrikaHost & {
  invokeText(command: string, pieces: readonly string[]): Promise<unknown>;
  savePdf(options: { suggestedName: string; landscape?: boolean; marginMillimetres?: number }): Promise<unknown>;
};

interface PageWindow {
  location: { protocol: string };
  dovrikaHost?: PageHost;
  __dovrikaTransfer?: { take(id: number): string | null };
  alert?: (text?: unknown) => void;
}

interface Options {
  protocol?: string;
  withTransport?: boolean;
  inlineLimit?: number;
  sliceLimit?: number;
}

/** Runs the script as the host composes it, in a window whose channel holds a recording bridge. */
function runScript({ protocol = 'app:', withTransport = true, inlineLimit = 64 * 1024, sliceLimit = 512 * 1024 }: Options = {}) {
  const calls: BridgeCall[] = [];
  const answered: Listener[] = [];
  const waiting: Listener[] = [];
  const record =
    (method: BridgeCall['method']) =>
    (...args: unknown[]) =>
      calls.push({ method, args });
  const bridge = {
    answered: { connect: (listener: Listener) => answered.push(listener) },
    answerWaiting: { connect: (listener: Listener) => waiting.push(listener) },
    invoke: record('invoke'),
    chooseFolder: record('chooseFolder'),
    message: record('message'),
    savePdf: record('savePdf'),
  };
  // As the real channel, it hands over its objects once the transport has answered, not at once.
  function QWebChannel(transport: unknown, ready: (channel: unknown) => void) {
    expect(transport).toBe(qt?.webChannelTransport);
    queueMicrotask(() => ready({ objects: { dovrikaBridge: bridge } }));
  }
  const qt = withTransport ? { webChannelTransport: { send() {} } } : undefined;
  const window: PageWindow = { location: { protocol } };
  FakeRequest.made = [];
  const script = `${source}({ inlineLimit: ${inlineLimit}, sliceLimit: ${sliceLimit} });`;
  new Function('window', 'qt', 'QWebChannel', 'XMLHttpRequest', script)(window, qt, QWebChannel, FakeRequest);

  const emit = (listeners: Listener[], ...args: unknown[]) => {
    for (const listener of listeners) (listener as (...values: unknown[]) => void)(...args);
  };
  return {
    window,
    calls,
    /** Resolves once the bridge has been asked `count` times in all. */
    async asked(count: number): Promise<BridgeCall[]> {
      while (calls.length < count) await new Promise((ok) => setImmediate(ok));
      return calls;
    },
    answer: (id: unknown, ok: boolean, text: string) => emit(answered, id, ok, text),
    answerWaiting: (id: unknown, ok: boolean, url: string) => emit(waiting, id, ok, url),
  };
}

const host = (page: ReturnType<typeof runScript>): PageHost => {
  const found = page.window.dovrikaHost;
  if (!found) throw new Error('window.dovrikaHost is not defined');
  return found;
};

describe('the injected bridge script', () => {
  it('defines window.dovrikaHost with its five members on an app:// page', () => {
    const page = runScript();
    const defined = host(page);
    expect(Object.keys(defined).sort()).toEqual(['chooseFolder', 'invoke', 'invokeText', 'message', 'savePdf']);
    for (const member of Object.values(defined)) expect(typeof member).toBe('function');
    expect(Object.isFrozen(defined)).toBe(true);
    expect(Object.getOwnPropertyDescriptor(page.window, 'dovrikaHost')).toMatchObject({ writable: false, configurable: false, enumerable: true });
  });

  it('defines nothing on a page outside app:// or without the channel', () => {
    expect(runScript({ protocol: 'https:' }).window.dovrikaHost).toBeUndefined();
    expect(runScript({ withTransport: false }).window.dovrikaHost).toBeUndefined();
    expect(runScript({ protocol: 'file:' }).window.__dovrikaTransfer).toBeUndefined();
  });

  it("resolves invoke with the value parsed from the host's JSON text", async () => {
    const page = runScript();
    const loaded = host(page).invoke('database_info', { detail: 'puni', limit: 3 });
    const [call] = await page.asked(1);
    expect(call.method).toBe('invoke');
    const [id, command, argumentsText, leftWithTransfer] = call.args;
    expect([command, argumentsText, leftWithTransfer]).toEqual(['database_info', '{"detail":"puni","limit":3}', false]);
    page.answer(id, true, '{"path":"/podaci/lumeta.sqlite3","revision":7,"updatedAt":null}');
    await expect(loaded).resolves.toEqual({ path: '/podaci/lumeta.sqlite3', revision: 7, updatedAt: null });
  });

  it('sends an empty object when invoke is given no arguments', async () => {
    const page = runScript();
    void host(page).invoke('load_app_state', undefined as unknown as Record<string, unknown>);
    const [call] = await page.asked(1);
    expect(call.args.slice(1)).toEqual(['load_app_state', '{}', false]);
  });

  it('rejects with the failure text unchanged', async () => {
    const page = runScript();
    const saved = host(page).invoke('save_app_state', {});
    const [call] = await page.asked(1);
    const failure = 'Naredba save_app_state: nedostaje argument "data".';
    page.answer(call.args[0], false, failure);
    const error = await saved.then(
      () => undefined,
      (reason: unknown) => reason,
    );
    expect(error).toBeInstanceOf(Error);
    expect((error as Error).message).toBe(failure);
  });

  it('rejects an answer that is not JSON instead of resolving it', async () => {
    const page = runScript();
    const loaded = host(page).invoke('load_app_state', {});
    const [call] = await page.asked(1);
    page.answer(call.args[0], true, '{"employees":[');
    await expect(loaded).rejects.toThrow(SyntaxError);
  });

  it('settles each request by its own id, whatever order the answers come in', async () => {
    const page = runScript();
    const first = host(page).invoke('database_info', {});
    const second = host(page).invoke('get_backup_settings', {});
    const [a, b] = await page.asked(2);
    expect(a.args[0]).not.toBe(b.args[0]);
    page.answer(b.args[0], true, '"drugi"');
    page.answer(a.args[0], true, '"prvi"');
    page.answer(a.args[0], true, '"kasni"');
    await expect(first).resolves.toBe('prvi');
    await expect(second).resolves.toBe('drugi');
  });

  it('sends arguments up to the inline limit inside the channel message', async () => {
    const page = runScript({ inlineLimit: 10 });
    void host(page).invokeText('save_app_state', ['{"data":', '1}']);
    const [call] = await page.asked(1);
    expect(call.args.slice(1)).toEqual(['save_app_state', '{"data":1}', false]);
  });

  it('leaves larger arguments for the host to take in slices that never split a surrogate pair', async () => {
    const page = runScript({ inlineLimit: 10, sliceLimit: 5 });
    // A slice of five would end inside a pair again and again in the second piece.
    const pieces = ['{"d":"', 'x😀😀😀😀😀😀', '😀', 'Čakovec', '"}'];
    const text = pieces.join('');
    const saved = host(page).invokeText('save_app_state', pieces);
    const [call] = await page.asked(1);
    const [id, command, inline, leftWithTransfer] = call.args;
    expect([command, inline, leftWithTransfer]).toEqual(['save_app_state', '', true]);

    const transfer = page.window.__dovrikaTransfer;
    if (!transfer) throw new Error('window.__dovrikaTransfer is not defined');
    const slices: string[] = [];
    for (let slice = transfer.take(id as number); slice !== ''; slice = transfer.take(id as number)) {
      if (slice === null) throw new Error('the transfer ended before its empty slice');
      slices.push(slice);
      expect(slice.length).toBeLessThanOrEqual(5);
      const last = slice.charCodeAt(slice.length - 1);
      expect(last >= 0xd800 && last <= 0xdbff).toBe(false);
      expect(slices.length).toBeLessThan(text.length);
    }
    expect(slices.join('')).toBe(text);
    // Once taken whole, the text is let go: a take asked ahead gets nothing.
    expect(transfer.take(id as number)).toBeNull();
    expect(transfer.take(999)).toBeNull();

    page.answer(id, true, '{"revision":2}');
    await expect(saved).resolves.toEqual({ revision: 2 });
  });

  it('fetches a large answer from the address the host gives, once', async () => {
    const page = runScript();
    const loaded = host(page).invoke('load_app_state', {});
    const [call] = await page.asked(1);
    page.answerWaiting(call.args[0], true, 'app://dovrika/__answer/abc');
    expect(FakeRequest.made).toHaveLength(1);
    const [request] = FakeRequest.made;
    expect([request.method, request.url, request.sent]).toEqual(['GET', 'app://dovrika/__answer/abc', true]);
    request.responseText = '{"employees":[{"name":"ANA"}]}';
    request.onload?.();
    await expect(loaded).resolves.toEqual({ employees: [{ name: 'ANA' }] });
  });

  it('rejects with the fetched failure text, or a Croatian one when the fetch fails', async () => {
    const page = runScript();
    const refused = host(page).invoke('load_app_state', {});
    const lost = host(page).invoke('load_app_state', {});
    const [first, second] = await page.asked(2);
    page.answerWaiting(first.args[0], false, 'app://dovrika/__answer/a');
    page.answerWaiting(second.args[0], true, 'app://dovrika/__answer/b');
    const [a, b] = FakeRequest.made;
    a.responseText = 'database disk image is malformed';
    a.onload?.();
    b.onerror?.();
    await expect(refused).rejects.toThrow(/^database disk image is malformed$/);
    await expect(lost).rejects.toThrow(/^Odgovor aplikacije nije stigao\.$/);
  });

  it('forwards the folder choice, the message box and the PDF save with their options', async () => {
    const page = runScript();
    const folder = host(page).chooseFolder({ title: 'Odaberite mapu' });
    const pressed = host(page).message('Obrisati zapis?', { title: 'Potvrda', kind: 'warning', okLabel: 'Obriši', cancelLabel: 'Odustani' });
    const pdf = host(page).savePdf({ suggestedName: 'ORVENTA_karton.pdf', landscape: true, marginMillimetres: 8 });
    const [choose, message, save] = await page.asked(3);
    expect(choose.method).toBe('chooseFolder');
    expect(choose.args.slice(1)).toEqual(['Odaberite mapu']);
    expect(message.method).toBe('message');
    expect(message.args.slice(1)).toEqual(['Obrisati zapis?', '{"title":"Potvrda","kind":"warning","okLabel":"Obriši","cancelLabel":"Odustani"}']);
    expect(save.method).toBe('savePdf');
    expect(save.args.slice(1)).toEqual(['{"suggestedName":"ORVENTA_karton.pdf","landscape":true,"marginMillimetres":8}']);
    page.answer(choose.args[0], true, 'null');
    page.answer(message.args[0], true, '"Obriši"');
    page.answer(save.args[0], true, '"/home/ured/ORVENTA_karton.pdf"');
    await expect(folder).resolves.toBeNull();
    await expect(pressed).resolves.toBe('Obriši');
    await expect(pdf).resolves.toBe('/home/ured/ORVENTA_karton.pdf');
  });

  it("shows the page's alert in the host's message box without waiting for it", async () => {
    const page = runScript();
    expect(page.window.alert?.('Spremljeno.')).toBeUndefined();
    const [call] = await page.asked(1);
    expect(call.method).toBe('message');
    expect(call.args.slice(1)).toEqual(['Spremljeno.', '{}']);
  });
});
