// SPDX-License-Identifier: MIT
// The game's module: compiled while it downloads, from bytes checked against the file list (the
// stream ends only once the whole file matched, so a damaged module never compiles). A browser
// without streaming compilation compiles the checked bytes once they are all in.
import { fetchListed } from './site_files.js';

function streamingCompiler() {
  if (typeof WebAssembly.compileStreaming !== 'function' || typeof ReadableStream !== 'function') return null;
  let controller;
  const stream = new ReadableStream({ start(c) { controller = c; } });
  const compiled = WebAssembly.compileStreaming(new Response(stream, { headers: { 'Content-Type': 'application/wasm' } }));
  compiled.catch(() => {}); // a stream given up is not an error of its own
  return { controller, compiled };
}

// Resolves with a compiled WebAssembly.Module; rejects with the download's or the compiler's error.
export async function compileListed(entry, options) {
  let compiler = streamingCompiler();
  const bytes = await fetchListed(entry, {
    ...options,
    onChunk: (chunk) => compiler?.controller.enqueue(chunk),
    onRestart: () => {
      compiler?.controller.error(new Error('restarted'));
      compiler = streamingCompiler();
    },
  }).catch((error) => {
    compiler?.controller.error(error);
    throw error;
  });
  if (compiler) {
    compiler.controller.close();
    try {
      return await compiler.compiled;
    } catch (error) {
      if (!(error instanceof TypeError)) throw error; // a CompileError is the module's own
    }
  }
  return WebAssembly.compile(bytes);
}
