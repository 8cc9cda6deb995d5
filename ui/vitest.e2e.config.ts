import { defineConfig } from 'vitest/config';

// Whole-application tests: a real browser or the real desktop binary. Run one file at a time,
// each starts its own server or process.
export default defineConfig({
  test: {
    include: ['**/*.test.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 120_000,
    hookTimeout: 120_000,
  },
});
