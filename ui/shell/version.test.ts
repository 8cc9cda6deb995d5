// The version the page shows is the build's, and the package files keep in step with it.
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { APP_VERSION } from './AboutDialog';

const read = (relative: string) => readFileSync(new URL(relative, import.meta.url), 'utf8');
const cmakeVersion = /^project\(dovrika\s+VERSION\s+([0-9.]+)/m.exec(read('../../CMakeLists.txt'))?.[1];

describe('the version', () => {
  it('is the CMake project version', () => {
    expect(cmakeVersion).toMatch(/^\d+\.\d+\.\d+$/);
    expect(APP_VERSION).toBe(cmakeVersion);
  });

  it('is the version of package.json and its lock file', () => {
    const lock = JSON.parse(read('../package-lock.json')) as { version: string; packages: Record<string, { version?: string }> };
    expect((JSON.parse(read('../package.json')) as { version: string }).version).toBe(cmakeVersion);
    expect(lock.version).toBe(cmakeVersion);
    expect(lock.packages[''].version).toBe(cmakeVersion);
  });
});
