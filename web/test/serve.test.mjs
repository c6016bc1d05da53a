// The page's server: which copy of a file it sends for the encodings a browser takes, and the
// "not modified" answer to a browser that has the file's version already.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { startServer } from '../serve.mjs';

let folder, server;

before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'tilerunner-serve-'));
  writeFileSync(path.join(folder, 'game.js'), 'plain');
  writeFileSync(path.join(folder, 'game.js.gz'), 'gzip copy');
  writeFileSync(path.join(folder, 'game.js.br'), 'brotli copy');
  writeFileSync(path.join(folder, 'only.wasm'), 'module');
  server = await startServer(folder, 0);
});

after(() => {
  server?.close();
  rmSync(folder, { recursive: true, force: true });
});

function get(file, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port: server.address().port, path: file, headers }, (response) => {
      let body = '';
      response.on('data', (chunk) => (body += chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('sends the copy of the best encoding the browser takes, else the file as it is', async () => {
  const cases = [
    ['/game.js', 'gzip, deflate, br', 'br', 'brotli copy'],
    ['/game.js', 'gzip;q=1.0, deflate', 'gzip', 'gzip copy'],
    ['/game.js', 'deflate, brx', undefined, 'plain'],
    ['/game.js', undefined, undefined, 'plain'],
    ['/only.wasm', 'gzip, br', undefined, 'module'],
  ];
  for (const [file, accepted, coding, body] of cases) {
    const answer = await get(file, accepted ? { 'accept-encoding': accepted } : {});
    const what = `${file} for ${accepted}`;
    assert.equal(answer.status, 200, what);
    assert.equal(answer.headers['content-encoding'], coding, what);
    assert.equal(answer.body, body, what);
    assert.equal(Number(answer.headers['content-length']), body.length, what);
    assert.equal(answer.headers.vary, 'accept-encoding', what);
  }
  assert.equal((await get('/only.wasm')).headers['content-type'], 'application/wasm');
});

test('a browser that has the file asks again and is told it is unchanged until it changes', async () => {
  const first = await get('/game.js');
  assert.equal(first.headers['cache-control'], 'no-cache');
  assert.ok(first.headers.etag);
  const again = await get('/game.js', { 'if-none-match': first.headers.etag });
  assert.equal(again.status, 304);
  assert.equal(again.body, '');
  writeFileSync(path.join(folder, 'game.js'), 'a new build');
  const changed = await get('/game.js', { 'if-none-match': first.headers.etag });
  assert.equal(changed.status, 200);
  assert.equal(changed.body, 'a new build');
  assert.equal((await get('/missing.js')).status, 404);
});
