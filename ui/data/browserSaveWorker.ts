// The worker that stores the register in the web view's database: reading its JSON text and
// copying it into the database take far longer than a frame, so they happen off the page.
import { APP_DATA_STORE, CURRENT_KEY, inLocalStore } from './localStore';
import { failureText } from './types';
import type { SaveAnswer, SaveHandover } from './browserSaver';

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<SaveHandover>) => void) | null;
  postMessage(message: SaveAnswer): void;
  indexedDB?: IDBFactory;
};

// The text of each save as its slices arrive.
const arriving = new Map<number, string[]>();

async function store(id: number, pieces: string[]): Promise<void> {
  try {
    const document: unknown = JSON.parse(pieces.join(''));
    await inLocalStore(APP_DATA_STORE, 'readwrite', (objects) => objects.put(document, CURRENT_KEY), () => scope.indexedDB);
    scope.postMessage({ id, ok: true });
  } catch (error) {
    scope.postMessage({ id, ok: false, failure: failureText(error) });
  }
}

scope.onmessage = (event) => {
  const { id, pieces, last } = event.data;
  const text = arriving.get(id) ?? [];
  for (const piece of pieces) text.push(piece);
  if (!last) {
    arriving.set(id, text);
    return;
  }
  arriving.delete(id);
  void store(id, text);
};
