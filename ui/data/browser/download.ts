// The browser's download of a file the page made: a temporary link to the file, clicked once.

/** Starts the download; the file's address is let go after `releaseAfterMs`, once the download has its own copy. */
export function startDownload(name: string, file: Blob, releaseAfterMs: number): void {
  const url = URL.createObjectURL(file);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), releaseAfterMs);
}
