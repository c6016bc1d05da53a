// Writes a gzip (.gz) and a brotli (.br) copy beside each file of the built site that compresses,
// for the server to send as they are to browsers that take them, and prints the sizes of what a
// visit downloads: `node web/compress.mjs SITE`. The gzip copies come from zopfli, a deflate
// encoder that searches longer than zlib's for the same format (plain gzip, 5 % fewer bytes).
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

// Pictures come compressed already.
export const COMPRESSED = ['.html', '.js', '.wasm', '.data', '.webmanifest', '.json'];
// What a first visit downloads, in order.
const DOWNLOAD = ['index.html', 'tilerunner.js', 'tilerunner.wasm', 'tilerunner.data', 'service-worker.js'];

function filesOf(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesOf(file) : [file];
  });
}

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node compress.mjs SITE');
  process.exit(2);
}
for (const file of filesOf(site)) {
  if (!COMPRESSED.includes(path.extname(file))) continue;
  const bytes = readFileSync(file);
  writeFileSync(`${file}.gz`, execFileSync('zopfli', ['-c', file], { maxBuffer: 2 * bytes.length + 4096 }));
  writeFileSync(`${file}.br`, brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
}
const size = (file) => statSync(path.join(site, file)).size;
const row = (name, plain, gz, br) => console.log(`  ${name.padEnd(18)} ${String(plain).padStart(9)} ${String(gz).padStart(9)} ${String(br).padStart(9)}`);
console.log(`  ${'file'.padEnd(18)} ${'bytes'.padStart(9)} ${'gzip'.padStart(9)} ${'brotli'.padStart(9)}`);
const total = [0, 0, 0];
for (const file of DOWNLOAD) {
  const sizes = [size(file), size(`${file}.gz`), size(`${file}.br`)];
  sizes.forEach((s, i) => (total[i] += s));
  row(file, ...sizes);
}
row('download', ...total);
