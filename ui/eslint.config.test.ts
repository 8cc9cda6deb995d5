// The lint config catches what it is there for: the real config on small sources placed in the tree.
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ESLint } from 'eslint';
import { describe, expect, it } from 'vitest';

const root = fileURLToPath(new URL('..', import.meta.url));
const eslint = new ESLint({ cwd: root, overrideConfigFile: fileURLToPath(new URL('./eslint.config.js', import.meta.url)) });

/** The rules that report on `code` as if it were the file at `path` (null: a stale disable comment). */
async function findings(path: string, code: string): Promise<Array<string | null>> {
  const [result] = await eslint.lintText(code, { filePath: join(root, path) });
  return result!.messages.map((m) => m.ruleId);
}

describe('the lint config', () => {
  it('keeps the domain to itself: no packages, nothing from the rest of the page', async () => {
    expect(await findings('ui/domain/leave/planted.ts', "import { useState } from 'react';\nexport const a = useState;\n")).toEqual(['dovrika/imports-within']);
    expect(await findings('ui/domain/leave/planted.ts', "export { MANUAL_REASON } from '../../data';\n")).toEqual(['dovrika/imports-within']);
    expect(await findings('ui/domain/planted.ts', "export type { AppState } from '../i18n';\n")).toEqual(['dovrika/imports-within']);
    expect(await findings('ui/domain/leave/planted.ts', "export const load = () => import('../../state/store');\n")).toEqual(['dovrika/imports-within']);
    expect(await findings('ui/domain/leave/planted.ts', "import type { AppState } from '../types';\nexport type A = AppState;\n")).toEqual([]);
  });

  it("lets the domain's tests use vitest and the register generator", async () => {
    const code = "import { it } from 'vitest';\nimport { generateRegister } from '../../../bench/generator';\nit('runs', () => generateRegister({ employees: 1, years: 1 }));\n";
    expect(await findings('ui/domain/leave/planted.test.ts', code)).toEqual([]);
    expect(await findings('ui/domain/leave/planted.test.ts', "import { render } from '@testing-library/react';\nexport const r = render;\n")).toEqual(['dovrika/imports-within']);
  });

  it('keeps the views out of the shell, which alone imports them', async () => {
    expect(await findings('ui/overview/planted.ts', "export { Shell } from '../shell/Shell';\n")).toEqual(['dovrika/no-imports-into']);
    expect(await findings('ui/reports/view/planted.test.ts', "export { App } from '../../shell/App';\n")).toEqual(['dovrika/no-imports-into']);
    expect(await findings('ui/shell/planted.ts', "export { OverviewView } from '../overview/OverviewView';\n")).toEqual([]);
    expect(await findings('ui/main.tsx', "export { App } from './shell/App';\n")).toEqual([]);
  });

  it('lets the rest of the page import the data and state layers only through their indexes', async () => {
    expect(await findings('ui/overview/planted.ts', "export const load = () => import('../data/autosave');\n")).toEqual(['dovrika/imports-through-index']);
    expect(await findings('ui/settings/planted.ts', "export type { RegisterStore } from '../state/store';\n")).toEqual(['dovrika/imports-through-index']);
    expect(await findings('ui/settings/planted.ts', "export type { RegisterStore } from '../state';\n")).toEqual([]);
    expect(await findings('ui/shell/planted.ts', "export const load = () => import('../data/index');\n")).toEqual([]);
    expect(await findings('ui/state/planted.ts', "export { createRegisterStore } from './store';\n")).toEqual([]);
  });

  it('lets only ui/data reach the host bridge', async () => {
    expect(await findings('ui/overview/planted.ts', 'export const host = window.dovrikaHost;\n')).toEqual(['no-restricted-syntax']);
    expect(await findings('ui/overview/planted.ts', "export const host = window['dovrikaHost'];\n")).toEqual(['no-restricted-syntax']);
    expect(await findings('ui/overview/planted.ts', 'export const host = dovrikaHost.invoke;\n')).toEqual(['no-restricted-globals']);
    expect(await findings('ui/data/planted.ts', 'export const host = window.dovrikaHost;\n')).toEqual([]);
  });

  it('reports a disable comment that suppresses nothing', async () => {
    expect(await findings('ui/widgets/planted.ts', '// eslint-disable-next-line no-console\nexport const a = 1;\n')).toEqual([null]);
  });

  it('holds hooks to their rules', async () => {
    const code = "import { useEffect, useState } from 'react';\nexport function useThing(on: boolean, n: number) {\n  if (on) useState(0);\n  useEffect(() => console.log(n), []);\n}\n";
    expect(await findings('ui/widgets/planted.ts', code)).toEqual(['react-hooks/rules-of-hooks', 'react-hooks/exhaustive-deps']);
  });
});
