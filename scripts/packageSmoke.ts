// Starts the program unpacked from the package offscreen and waits until its page answers through the host.
import { startDesktop } from '../e2e/support/desktop';
import { waitFor } from '../e2e/support/waitFor';

async function main(): Promise<void> {
  const version = process.argv[2];
  const app = await startDesktop({ dataDir: process.env.DOVRIKA_DATA_DIR });
  try {
    const info = await waitFor(
      () => app.evaluate<{ path: string }>(`window.dovrikaHost.invoke('database_info', {})`),
      (answer) => typeof answer?.path === 'string',
      'the host answering the page',
    );
    await waitFor(() => app.evaluate<boolean>(`document.querySelector('.sidebar') !== null`), Boolean, 'the shell on screen');
    console.log(`package smoke: version ${version}, database at ${info.path}`);
  } finally {
    await app.close();
  }
}

main().catch((error: unknown) => {
  console.error(error);
  process.exit(1);
});
