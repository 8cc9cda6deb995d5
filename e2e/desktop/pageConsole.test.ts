// The page's console reaches the host's log: a failure the page only reports there, or leaves
// uncaught, still leaves a line in the program's error output.
import { afterEach, expect, it } from 'vitest';
import { startDesktop, type Desktop } from '../support/desktop';
import { waitFor } from '../support/waitFor';

const opened: Desktop[] = [];

afterEach(async () => {
  for (const app of opened.splice(0)) await app.close();
});

async function open(): Promise<Desktop> {
  const app = await startDesktop();
  opened.push(app);
  return app;
}

/** The line of the host's log that holds `text`, once it is there. */
async function logLine(app: Desktop, text: string): Promise<string> {
  const output = await waitFor(() => app.output(), (seen) => seen.includes(text), `the log line with ${text}`);
  return output.split('\n').find((line) => line.includes(text)) ?? '';
}

it("writes the page's console errors and warnings to the host's page log", async () => {
  const app = await open();
  await app.evaluate(`(window.console.error('Spremanje nije uspjelo: probna greška'), true)`);
  await app.evaluate(`(window.console.warn('Upozorenje stranice: probno'), true)`);
  expect(await logLine(app, 'Spremanje nije uspjelo: probna greška')).toMatch(/^dovrika\.page: Spremanje nije uspjelo: probna greška/);
  expect(await logLine(app, 'Upozorenje stranice: probno')).toMatch(/^dovrika\.page: Upozorenje stranice: probno/);
});

it('writes an error the page leaves uncaught, with where it was thrown', async () => {
  const app = await open();
  // Named as a script of the page, so that the line can say where.
  await app.client.Runtime.evaluate({
    expression: `setTimeout(() => {\n  throw new Error('Neuhvaćena probna greška');\n});\n//# sourceURL=app://dovrika/probe.js`,
  });
  expect(await logLine(app, 'Neuhvaćena probna greška')).toMatch(/^dovrika\.page: Uncaught Error: Neuhvaćena probna greška \(app:\/\/dovrika\/probe\.js:2\)$/);
});

it('writes what the page only logs as information too', async () => {
  const app = await open();
  await app.evaluate(`(window.console.log('Stranica kaže: probna obavijest'), true)`);
  expect(await logLine(app, 'Stranica kaže: probna obavijest')).toMatch(/^dovrika\.page: Stranica kaže: probna obavijest/);
});
