// web/compress.mjs on a small site: the copies it writes decode to their files, in the formats
// browsers take, and the gzip copies are no larger than zlib's best.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = mkdtempSync(path.join(tmpdir(), 'tilerunner-compress-'));
after(() => rmSync(site, { recursive: true, force: true }));

// Text that compresses as the page's files do: repeats with variation.
const lines = (count, line) => Array.from({ length: count }, (_, i) => line(i)).join('\n');
const files = {
  'index.html': `<!doctype html>\n${lines(40, (i) => `<p id="p${i}">line ${i * 7 % 13}</p>`)}`,
  'tilerunner.js': lines(600, (i) => `function f${i}(a){return a*${i % 17}+g${(i * 5) % 31}(a);}`),
  'tilerunner.wasm': Buffer.from(Array.from({ length: 30000 }, (_, i) => (i * i >> 3) & 0x3f)),
  'tilerunner.data': JSON.stringify(Array.from({ length: 400 }, (_, i) => ({ x: i % 9, name: `tile${i % 23}` }))),
  'service-worker.js': lines(20, (i) => `self.k${i} = ${i};`),
  'manifest.webmanifest': '{"name":"Tilerunner"}',
  'icons/icon.png': Buffer.from([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]),
};
for (const [name, bytes] of Object.entries(files)) {
  mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
  writeFileSync(path.join(site, name), bytes);
}
const printed = execFileSync('node', [path.join(here, '..', 'compress.mjs'), site], { encoding: 'utf8' });

test('each copy decodes to its file, and pictures get none', () => {
  for (const name of Object.keys(files)) {
    const file = path.join(site, name);
    if (name.endsWith('.png')) {
      assert.ok(!existsSync(`${file}.gz`) && !existsSync(`${file}.br`), `${name} was compressed`);
      continue;
    }
    const bytes = readFileSync(file);
    assert.deepEqual(gunzipSync(readFileSync(`${file}.gz`)), bytes, `${name}.gz`);
    assert.deepEqual(brotliDecompressSync(readFileSync(`${file}.br`)), bytes, `${name}.br`);
  }
});

test('the gzip copies are no larger than zlib at its best', () => {
  for (const name of ['tilerunner.js', 'tilerunner.wasm', 'tilerunner.data']) {
    const file = path.join(site, name);
    const zlib = gzipSync(readFileSync(file), { level: 9 }).length;
    assert.ok(readFileSync(`${file}.gz`).length <= zlib, `${name}.gz is larger than zlib's ${zlib} bytes`);
  }
});

test('the download line adds up what a first visit fetches', () => {
  const download = printed.split('\n').find((line) => line.trim().startsWith('download'));
  const gzip = ['index.html', 'tilerunner.js', 'tilerunner.wasm', 'tilerunner.data', 'service-worker.js']
    .reduce((sum, name) => sum + readFileSync(path.join(site, `${name}.gz`)).length, 0);
  assert.equal(download.trim().split(/\s+/)[2], String(gzip), printed);
});
