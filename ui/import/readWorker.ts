// The worker that reads a chosen spreadsheet, so that unpacking and parsing a large file never
// holds the page.
import { readSpreadsheet } from './readSpreadsheet';

interface ReadRequest {
  bytes: ArrayBuffer;
  fileName: string;
}

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<ReadRequest>) => void) | null;
  postMessage(message: unknown): void;
};

scope.onmessage = (event) => {
  scope.postMessage(readSpreadsheet(new Uint8Array(event.data.bytes), event.data.fileName));
};
