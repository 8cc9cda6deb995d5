// Pictures of the reports view (preview in Croatian and English) and, in the desktop app, the
// first page of every printed document saved as PDF and rendered with pdftoppm.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { startDesktop, storageSettled } from '../../e2e/support/desktop';
import { REPORT_CATALOGUE, hasPrintedForm } from '../../ui/reports/catalogue';

const shownReports = ['Karton radnika', 'Odluka o godišnjem', 'Evidencija odsutnosti', 'Izvoz za obračun plaće'];

/** The reports view of a loaded page, its report language the same as the interface's. */
export async function captureReports(page: Page, outDir: string, prefix: string, language: 'hr' | 'en'): Promise<void> {
  await page.getByRole('tab', { name: language === 'hr' ? 'Izvještaji' : 'Reports' }).click();
  await page.getByRole('group', { name: language === 'hr' ? 'Jezik izvještaja' : 'Report language' }).getByRole('button', { name: language.toUpperCase(), exact: true }).click();
  for (const [index, title] of shownReports.entries()) {
    // The catalogue's buttons are translated with the interface; their order is the catalogue's.
    await page.locator('.reports__report').nth(REPORT_CATALOGUE.findIndex((r) => r.title === title)).click();
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(outDir, `${prefix}-${language}-reports-${index + 1}.png`) });
  }
}

const pause = (ms: number) => new Promise((ok) => setTimeout(ok, ms));

/** Every printed document of the catalogue, saved as PDF by the desktop app, first page as PNG. */
export async function capturePrintedDocuments(binary: string, outDir: string, registerText: string): Promise<void> {
  process.env.DOVRIKA_BIN = binary;
  const folder = mkdtempSync(join(tmpdir(), 'dovrika-printed-'));
  const pdf = join(folder, 'document.pdf');
  try {
    const app = await startDesktop({ env: { DOVRIKA_TEST_SAVE_PATH: pdf } });
    try {
      await storageSettled(app);
      await app.evaluate(`window.dovrikaHost.invoke('save_app_state', { data: ${registerText} }).then(() => true)`);
      await app.reload();
      await pause(1000);
      await app.evaluate(`(() => { [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.trim() === 'Izvještaji').click(); return true; })()`);
      await pause(500);
      // The request needs an employee with an unpaid leave: the first such one is searched for.
      const register = JSON.parse(registerText) as { employees: Array<{ name: string; approvedLeaves?: Array<{ kind: string }> }> };
      const requester = register.employees.find((e) => e.approvedLeaves?.some((l) => l.kind === 'unpaid'))?.name ?? '';
      for (const [index, report] of REPORT_CATALOGUE.entries()) {
        if (!hasPrintedForm(report.id)) continue;
        rmSync(pdf, { force: true });
        const search = report.id === 'unpaid-request' ? requester : '';
        await app.evaluate(`(async () => {
          document.querySelectorAll('.reports__report')[${index}].click();
          await new Promise((ok) => setTimeout(ok, 200));
          const field = document.querySelector('.report-parameters input[type="search"]');
          if (field) {
            Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, ${JSON.stringify(search)});
            field.dispatchEvent(new Event('input', { bubbles: true }));
          }
          await new Promise((ok) => setTimeout(ok, 400));
          [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Spremi PDF').click();
          return true;
        })()`);
        for (let waited = 0; waited < 20_000 && !(existsSync(pdf) && statSync(pdf).size > 0); waited += 200) await pause(200);
        await pause(300);
        execFileSync('pdftoppm', ['-png', '-r', '80', '-f', '1', '-l', '1', '-singlefile', pdf, join(outDir, `desktop-printed-${report.id}`)]);
      }
    } finally {
      await app.close();
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
