// Lint for the page, the whole-application tests and the benchmarks: the TypeScript and hooks rules
// and the boundaries between the page's layers. `npm run lint` lints all three from the repository root.
import { dirname, isAbsolute, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'eslint/config';
import js from '@eslint/js';
import tseslint from 'typescript-eslint';
import reactHooks from 'eslint-plugin-react-hooks';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');

/** The repository path an import names, or null for a package (`react`, `node:fs`). */
function importedPath(filename, source) {
  if (!source.startsWith('.') && !isAbsolute(source)) return null;
  return relative(root, resolve(dirname(filename), source)).split(sep).join('/');
}

const within = (path, folder) => path === folder || path.startsWith(`${folder}/`);

/** Calls `check(node, source)` for every import, re-export and dynamic import of a literal path. */
function eachImport(check) {
  const fromSource = (node) => {
    if (node.source && typeof node.source.value === 'string') check(node.source, node.source.value);
  };
  return {
    ImportDeclaration: fromSource,
    ExportAllDeclaration: fromSource,
    ExportNamedDeclaration: fromSource,
    ImportExpression: fromSource,
    TSImportType(node) {
      const literal = node.argument?.literal;
      if (literal && typeof literal.value === 'string') check(literal, literal.value);
    },
  };
}

const boundaries = {
  rules: {
    // A pure layer: all it imports lies in the listed folders or modules, and only the listed packages.
    'imports-within': {
      meta: {
        type: 'problem',
        schema: [
          {
            type: 'object',
            properties: {
              paths: { type: 'array', items: { type: 'string' } },
              packages: { type: 'array', items: { type: 'string' } },
            },
            additionalProperties: false,
          },
        ],
        messages: {
          path: "'{{source}}' lies outside {{allowed}}, all this folder may import from.",
          package: "'{{source}}' is a package; this folder imports {{allowed}}.",
        },
      },
      create(context) {
        const { paths = [], packages = [] } = context.options[0] ?? {};
        return eachImport((node, source) => {
          const path = importedPath(context.filename, source);
          if (path === null) {
            if (!packages.includes(source)) context.report({ node, messageId: 'package', data: { source, allowed: packages.length ? `only ${packages.join(', ')}` : 'none' } });
          } else if (!paths.some((allowed) => within(path, allowed))) {
            context.report({ node, messageId: 'path', data: { source, allowed: paths.join(', ') } });
          }
        });
      },
    },
    // A layer nobody below it may reach into.
    'no-imports-into': {
      meta: {
        type: 'problem',
        schema: [{ type: 'object', properties: { paths: { type: 'array', items: { type: 'string' } } }, additionalProperties: false }],
        messages: { path: "'{{source}}' reaches into {{folder}}, which imports this file's layer, not the other way round." },
      },
      create(context) {
        const { paths = [] } = context.options[0] ?? {};
        return eachImport((node, source) => {
          const path = importedPath(context.filename, source);
          const folder = path === null ? undefined : paths.find((p) => within(path, p));
          if (folder) context.report({ node, messageId: 'path', data: { source, folder } });
        });
      },
    },
    // A layer with a public face: from outside, only its index is imported.
    'imports-through-index': {
      meta: {
        type: 'problem',
        schema: [{ type: 'object', properties: { paths: { type: 'array', items: { type: 'string' } } }, additionalProperties: false }],
        messages: { path: "'{{source}}' reaches past the index of {{folder}}; import '{{folder}}' itself." },
      },
      create(context) {
        const { paths = [] } = context.options[0] ?? {};
        const file = relative(root, context.filename).split(sep).join('/');
        return eachImport((node, source) => {
          const path = importedPath(context.filename, source);
          const folder = path === null ? undefined : paths.find((p) => within(path, p) && !within(file, p));
          if (folder && path !== folder && path !== `${folder}/index`) context.report({ node, messageId: 'path', data: { source, folder } });
        });
      },
    },
  },
};

// The bridge the desktop host injects; the rest of the page goes through ui/data.
const hostBridge = 'the host bridge is reached only through ui/data';

// Patterns are from the repository root however ESLint was started (from ui/, from an editor):
// otherwise the boundaries below would quietly match nothing.
const fromRoot = (...configs) => configs.map((config) => ({ basePath: root, ...config }));

export default defineConfig(fromRoot(
  { ignores: ['**/node_modules/**', '**/dist/**', 'build/**'] },
  { linterOptions: { reportUnusedDisableDirectives: 'error' } },
  {
    files: ['**/*.{js,ts,tsx}'],
    extends: [js.configs.recommended, tseslint.configs.recommended],
    plugins: { 'react-hooks': reactHooks, dovrika: boundaries },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'error',
      // `const { dropped: _, ...kept } = value` is how a member is left out.
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', ignoreRestSiblings: true }],
    },
  },
  {
    files: ['ui/domain/**'],
    rules: { 'dovrika/imports-within': ['error', { paths: ['ui/domain'] }] },
  },
  {
    // The domain's tests run on realistic registers from the benchmarks' generator.
    files: ['ui/domain/**/*.test.ts'],
    rules: { 'dovrika/imports-within': ['error', { paths: ['ui/domain', 'bench/generator'], packages: ['vitest'] }] },
  },
  {
    files: ['ui/**'],
    ignores: ['ui/shell/**', 'ui/main.tsx'],
    rules: { 'dovrika/no-imports-into': ['error', { paths: ['ui/shell'] }] },
  },
  {
    files: ['ui/**'],
    // The domain may import neither at all.
    ignores: ['ui/domain/**'],
    rules: { 'dovrika/imports-through-index': ['error', { paths: ['ui/data', 'ui/state'] }] },
  },
  {
    files: ['ui/**'],
    // Tests put a fake bridge in place of the host's.
    ignores: ['ui/data/**', 'ui/**/*.test.{ts,tsx}'],
    rules: {
      'no-restricted-globals': ['error', { name: 'dovrikaHost', message: hostBridge }],
      'no-restricted-syntax': [
        'error',
        { selector: "MemberExpression[property.name='dovrikaHost']", message: hostBridge },
        { selector: "MemberExpression[property.value='dovrikaHost']", message: hostBridge },
      ],
    },
  },
));
