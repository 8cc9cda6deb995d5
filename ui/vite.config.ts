import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig, type Plugin } from 'vite';
import react from '@vitejs/plugin-react';

// The version has one home, the CMake project; the page shows what the build says.
function projectVersion(): string {
  const cmake = readFileSync(fileURLToPath(new URL('../CMakeLists.txt', import.meta.url)), 'utf8');
  const found = /^project\(dovrika\s+VERSION\s+([0-9][0-9.]*)/m.exec(cmake);
  if (!found) throw new Error('CMakeLists.txt names no project version');
  return found[1];
}

// The page loads only its own files and reaches nothing outside its origin (app:// in the desktop
// app, the local server in the browser). Styles may be inline: React and printing set them.
export const contentSecurityPolicy = [
  "default-src 'none'",
  "script-src 'self'",
  "style-src 'self' 'unsafe-inline'",
  "img-src 'self' data: blob:",
  "font-src 'self' data:",
  "connect-src 'self'",
  "worker-src 'self' blob:",
  "frame-src 'self' blob:",
  "manifest-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

// The compiled-in page carries the policy itself: the host's scheme handler cannot set headers.
// Only the built page: the development server needs inline scripts of its own.
function contentSecurityPolicyMeta(): Plugin {
  return {
    name: 'dovrika-content-security-policy',
    apply: 'build',
    transformIndexHtml: () => [
      { tag: 'meta', attrs: { 'http-equiv': 'Content-Security-Policy', content: contentSecurityPolicy }, injectTo: 'head-prepend' },
    ],
  };
}

// The desktop host embeds Qt WebEngine 6.4 (Chromium 102): the bundle must run there.
const webViewTarget = ['chrome102', 'es2021'];

export default defineConfig({
  plugins: [react(), contentSecurityPolicyMeta()],
  define: { __DOVRIKA_VERSION__: JSON.stringify(projectVersion()) },
  base: './',
  build: {
    target: webViewTarget,
    cssTarget: webViewTarget,
    outDir: 'dist',
    emptyOutDir: true,
    // One page, one script, one style sheet: the host compiles exactly these three files in.
    assetsInlineLimit: 100_000_000,
    cssCodeSplit: false,
    modulePreload: false,
    rollupOptions: {
      output: {
        entryFileNames: 'app.js',
        assetFileNames: (info) => (info.names?.some((n) => n.endsWith('.css')) ? 'app.css' : '[name][extname]'),
        inlineDynamicImports: true,
      },
    },
  },
  server: { host: '127.0.0.1', port: 5173, strictPort: true },
  preview: {
    host: '127.0.0.1',
    port: 4173,
    strictPort: true,
    headers: { 'Content-Security-Policy': `${contentSecurityPolicy}; frame-ancestors 'none'` },
  },
  test: {
    include: ['**/*.test.ts', '**/*.test.tsx'],
    exclude: ['node_modules/**', 'dist/**'],
    environment: 'node',
  },
});
