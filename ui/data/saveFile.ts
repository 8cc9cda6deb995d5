// Saving a file the page made: through the host's save dialog, or as the browser's download.
import { startDownload } from './browser/download';
import { callHost, isHostPresent } from './host/hostBridge';

export const XLSX_MEDIA_TYPE = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

/**
 * The files the page saves: their type for a download and for the host's save dialog (which
 * takes a workbook when told nothing), and how long a download keeps the file's address.
 */
const FILE_KINDS = {
  xlsx: { mediaType: XLSX_MEDIA_TYPE, hostFileType: undefined, releaseAfterMs: 1000 },
  json: { mediaType: 'application/json', hostFileType: 'json', releaseAfterMs: 10_000 },
} as const;

export type SavedFileKind = keyof typeof FILE_KINDS;

/**
 * Resolves once the host has answered (a cancelled dialog is no failure) or the download has
 * started; rejects with the host's failure text.
 */
export async function saveFile(name: string, bytes: Uint8Array, kind: SavedFileKind): Promise<void> {
  const { mediaType, hostFileType, releaseAfterMs } = FILE_KINDS[kind];
  if (isHostPresent()) {
    // The web view's own download is cancelled by Qt WebEngine unless the host takes it over.
    const file = hostFileType ? { fileType: hostFileType } : {};
    await callHost('save_export_file', { suggestedName: name, bytes: Array.from(bytes), ...file });
    return;
  }
  startDownload(name, new Blob([bytes as BlobPart], { type: mediaType }), releaseAfterMs);
}
