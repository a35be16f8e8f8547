// Fetches the resource pack (pack.json, then pack.bin) with progress, and writes its files into
// the module's file system. A failed fetch rejects with a message a parent can act on.
export async function fetchPack(onProgress) {
  const indexResponse = await fetch('pack.json', { cache: 'no-cache' });
  if (!indexResponse.ok) throw new Error(`the resource list could not be loaded (HTTP ${indexResponse.status})`);
  const index = await indexResponse.json();
  const response = await fetch(`pack.bin?v=${index.version}`);
  if (!response.ok || !response.body) throw new Error(`the resources could not be loaded (HTTP ${response.status})`);
  const bytes = new Uint8Array(index.size);
  const reader = response.body.getReader();
  let received = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    if (received + value.length > bytes.length) throw new Error('the resources are larger than their list says');
    bytes.set(value, received);
    received += value.length;
    onProgress(received / index.size);
  }
  if (received !== index.size) throw new Error('the resources arrived incomplete — check the connection');
  return { index, bytes };
}

export function installPack(FS, dir, pack) {
  FS.mkdirTree(dir);
  for (const file of pack.index.files) {
    FS.writeFile(`${dir}/${file.name}`, pack.bytes.subarray(file.offset, file.offset + file.size));
  }
}
