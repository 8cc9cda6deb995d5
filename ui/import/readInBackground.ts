// Reads a chosen file off the page's thread: in a worker built into the page's script (the
// desktop host serves only the page's own three files), or, where no worker can start, here.
import type { ReadResult } from './cells';
import { MOST_FILE_BYTES } from './limits';
import { TOO_LARGE, UNREADABLE_FILE } from './messages';
import { readSpreadsheet } from './readSpreadsheet';
import ReadWorker from './readWorker?worker&inline';

/** What the file chooser offers; old .xls files too, so that they get their own text. */
export const SPREADSHEET_ACCEPT = '.xlsx,.xls,.csv,.txt,application/vnd.openxmlformats-officedocument.spreadsheetml.sheet,text/csv';

export interface ChosenSpreadsheet {
  name: string;
  size: number;
  arrayBuffer(): Promise<ArrayBuffer>;
}

function inWorker(bytes: ArrayBuffer, fileName: string): Promise<ReadResult | null> {
  return new Promise((resolve) => {
    let worker: Worker;
    try {
      worker = new ReadWorker();
    } catch {
      resolve(null);
      return;
    }
    worker.onmessage = (event: MessageEvent<ReadResult>) => {
      worker.terminate();
      resolve(event.data);
    };
    // A worker that cannot start (or dies) leaves the reading to the page.
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      resolve(null);
    };
    worker.postMessage({ bytes, fileName });
  });
}

export async function readInBackground(file: ChosenSpreadsheet): Promise<ReadResult> {
  // The size is known before a byte is read: a file far too large is never loaded.
  if (file.size > MOST_FILE_BYTES) return { ok: false, message: TOO_LARGE };
  let bytes: ArrayBuffer;
  try {
    bytes = await file.arrayBuffer();
  } catch {
    return { ok: false, message: UNREADABLE_FILE };
  }
  if (typeof Worker !== 'undefined') {
    const read = await inWorker(bytes.slice(0), file.name);
    if (read) return read;
    console.warn('Dovrika: the spreadsheet was read on the page, no worker could start');
  }
  return readSpreadsheet(new Uint8Array(bytes), file.name);
}
