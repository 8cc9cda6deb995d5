// Starts the program unpacked from the package offscreen and waits until its page answers through the host;
// then shows that the test seams, set all the same, do not answer a question in the office's place.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startDesktop, type Desktop } from '../e2e/support/desktop';
import { waitFor } from '../e2e/support/waitFor';

const probeTitle = 'Provjera paketa';

// With the seams obeyed the question would be answered at once and logged, and no box built. While
// the real box waits for the office the web engine runs nothing (a nested event loop), so the page
// cannot be asked anything until the box is gone.
async function seamsAreIgnored(app: Desktop, dialogLog: string): Promise<void> {
  const question = { title: probeTitle, kind: 'warning', okLabel: 'Obriši', cancelLabel: 'Odustani' };
  let answered: string | undefined;
  // Not awaited: with the box up, not even this evaluation's own answer comes back.
  app.evaluate<string>(`window.dovrikaHost.message('Obrisati radnika Ivu Ivića?', ${JSON.stringify(question)})`).then(
    (answer) => {
      answered = answer;
    },
    () => undefined,
  );
  const outcome = await waitFor(
    async () => {
      if (app.output().includes(`message box on screen: ${probeTitle}`)) return 'shown';
      return existsSync(dialogLog) || answered !== undefined ? 'answered' : 'waiting';
    },
    (state) => state !== 'waiting',
    'the real message box on screen',
  );
  if (outcome !== 'shown') throw new Error(`a test seam answered the packaged program's question (${answered ?? 'logged'})`);
  // The box is up, so nothing answered the page; a seam would have logged the question even so.
  if (answered !== undefined) throw new Error(`the question was answered while its box was up: ${answered}`);
  if (existsSync(dialogLog)) throw new Error(`the dialog log seam was written: ${dialogLog}`);
}

async function main(): Promise<void> {
  const version = process.argv[2];
  const seamDir = mkdtempSync(join(tmpdir(), 'dovrika-seams-'));
  const dialogLog = join(seamDir, 'dialogs.jsonl');
  const app = await startDesktop({
    dataDir: process.env.DOVRIKA_DATA_DIR,
    env: {
      DOVRIKA_TEST_MESSAGE_ANSWER: 'ok',
      DOVRIKA_TEST_DIALOG_LOG: dialogLog,
      QT_LOGGING_RULES: 'dovrika.dialogs.debug=true',
    },
  });
  try {
    const info = await waitFor(
      () => app.evaluate<{ path: string }>(`window.dovrikaHost.invoke('database_info', {})`),
      (answer) => typeof answer?.path === 'string',
      'the host answering the page',
    );
    await waitFor(() => app.evaluate<boolean>(`document.querySelector('.sidebar') !== null`), Boolean, 'the shell on screen');
    await seamsAreIgnored(app, dialogLog);
    // Ending the session (log-out, shutdown) ends the program even while the box is up.
    const ended = new Promise<string>((ok) => app.process.once('exit', (code, signal) => ok(String(signal ?? code))));
    app.process.kill('SIGTERM');
    const end = await ended;
    if (end !== '0') throw new Error(`the program ended with ${end} when told to end while the box was up:\n${app.output()}`);
    console.log(`package smoke: version ${version}, database at ${info.path}, test seams ignored`);
  } finally {
    await app.close();
    rmSync(seamDir, { recursive: true, force: true });
  }
}

main().catch((error: unknown) => {
  console.error(error);
  process.exit(1);
});
