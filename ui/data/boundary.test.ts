// The views reach the host and storage only through this folder's index.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { describe, expect, it } from 'vitest';

const pageRoot = join(__dirname, '..');

function sourceFiles(folder: string): string[] {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    if (name === 'node_modules' || name === 'dist' || path === __dirname) return [];
    if (statSync(path).isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(name) ? [path] : [];
  });
}

describe('the data layer', () => {
  it('is imported by the rest of the page only through its index', () => {
    const reachingIn = sourceFiles(pageRoot).flatMap((file) =>
      [...readFileSync(file, 'utf8').matchAll(/from\s+'((?:\.\.\/)+data\/[^']+)'/g)].map((match) => `${relative(pageRoot, file)}: ${match[1]}`),
    );
    expect(reachingIn).toEqual([]);
  });
});
