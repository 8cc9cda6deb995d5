// The Excel writer and the export bundled as one script, for running them inside a real web engine.
import { build } from 'esbuild';
import { resolve } from 'node:path';

export const WRITER_GLOBAL = 'dovrikaXlsx';

/** A script that puts the writer's public module and the export on window.dovrikaXlsx. */
export async function writerScript(): Promise<string> {
  const result = await build({
    entryPoints: [resolve(__dirname, 'writerEntry.ts')],
    bundle: true,
    format: 'iife',
    globalName: WRITER_GLOBAL,
    // The desktop web view's engine (Qt WebEngine 6.4) is Chromium 102.
    target: ['chrome102'],
    write: false,
  });
  return result.outputFiles[0]!.text;
}

/** In the page: whether CompressionStream gives zlib output at the default level, 6. */
export const NATIVE_LEVEL_PROBE = `(async () => {
  const stream = new Blob([new TextEncoder().encode('<c s="14"><v>8</v></c>'.repeat(100))]).stream().pipeThrough(new CompressionStream('deflate'));
  const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
  return [bytes[0], bytes[1]];
})()`;
