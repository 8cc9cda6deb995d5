#!/usr/bin/env node
// Fails when two paths in the tree differ only in letter case: Windows and macOS ignore case, so
// there they are one file, or one module (`./RecordSections` would open `recordSections.ts`).
// Usage: node scripts/check-case-pairs.mjs [root]; the root defaults to this repository.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), '..'));

// What an extensionless import may resolve to, so `Foo.tsx` and `foo.ts` are one module path.
const MODULE_EXTENSION = /\.(?:[mc]?[jt]sx?|json)$/;

function gitPaths() {
  try {
    // Untracked files count too: they are in the tree that the next commit may carry.
    const out = execFileSync('git', ['-C', root, 'ls-files', '-z', '--cached', '--others', '--exclude-standard'], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'ignore'],
      maxBuffer: 64 * 1024 * 1024,
    });
    return out.split('\0').filter(Boolean);
  } catch {
    return null;
  }
}

// Without git (an unpacked source archive), the files on disk, leaving out what builds and installs make.
function walkedPaths(folder = root) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    // A worktree's .git and the node_modules links of e2e/ and bench/ are files or links, not folders.
    if (['.git', 'node_modules'].includes(entry.name)) return [];
    if (!entry.isDirectory()) return [relative(root, path).split(sep).join('/')];
    if (entry.name === 'dist' || entry.name === 'build' || existsSync(join(path, 'CMakeCache.txt'))) return [];
    return walkedPaths(path);
  });
}

/** Every name a path occupies: itself, its folders, and its module path without the extension. */
function namesOf(path) {
  const names = [path];
  const parts = path.split('/');
  for (let i = 1; i < parts.length; i += 1) names.push(parts.slice(0, i).join('/'));
  if (MODULE_EXTENSION.test(path)) names.push(path.replace(MODULE_EXTENSION, ''));
  return names;
}

const paths = gitPaths() ?? walkedPaths();
const spellings = new Map();
for (const path of paths) {
  for (const name of namesOf(path.normalize('NFC'))) {
    const key = name.toLowerCase();
    if (!spellings.has(key)) spellings.set(key, new Map());
    const byName = spellings.get(key);
    if (!byName.has(name)) byName.set(name, path);
  }
}

// A file clashing with itself and as a module is one finding, reported once.
const reported = new Set();
const clashes = [...spellings.values()].filter((byName) => {
  const files = [...new Set(byName.values())].sort().join('\n');
  if (byName.size < 2 || reported.has(files)) return false;
  reported.add(files);
  return true;
});
if (clashes.length > 0) {
  console.error(`Paths that differ only in letter case (one path on Windows and macOS), under ${root}:`);
  for (const byName of clashes) {
    console.error(`  ${[...byName].map(([name, path]) => (name === path ? path : `${name} (${path})`)).join('  <->  ')}`);
  }
  process.exit(1);
}
console.log(`${paths.length} paths, no two differ only in letter case`);
