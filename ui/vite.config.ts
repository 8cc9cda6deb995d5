import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';

// The desktop host embeds Qt WebEngine 6.4 (Chromium 102): the bundle must run there.
const webViewTarget = ['chrome102', 'es2021'];

export default defineConfig({
  plugins: [react()],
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
  preview: { host: '127.0.0.1', port: 4173, strictPort: true },
  test: {
    include: ['**/*.test.ts', '**/*.test.tsx'],
    exclude: ['node_modules/**', 'dist/**'],
    environment: 'node',
  },
});
