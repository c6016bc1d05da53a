// The page's server: which copy of a file it sends for the encodings a browser takes, the
// "not modified" answer to a browser that has the file's version already, and the board's /api/
// passed on to the board and back, kept by no cache.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, request } from 'node:http';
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

function get(file, headers = {}, { method = 'GET', body, at = server } = {}) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port: at.address().port, path: file, method, headers }, (response) => {
      let body = '';
      response.on('data', (chunk) => (body += chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body }));
    });
    req.on('error', reject);
    req.end(body);
  });
}

function listen(handler) {
  const listening = createServer(handler);
  return new Promise((resolve) => listening.listen(0, '127.0.0.1', () => resolve(listening)));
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

test('the board\'s /api/ goes to the board and back as it is, kept by no cache', async () => {
  const seen = [];
  const board = await listen(async (req, response) => {
    let body = '';
    for await (const chunk of req) body += chunk;
    seen.push({ method: req.method, url: req.url, body, type: req.headers['content-type'],
      from: req.headers['x-forwarded-for'] });
    response.writeHead(req.method === 'POST' ? 422 : 200, { 'content-type': 'application/json' });
    response.end(`{"answer":"${req.method} ${req.url}"}`);
  });
  const boardUrl = `http://127.0.0.1:${board.address().port}`;
  const both = await startServer(folder, 0, { board: boardUrl });
  try {
    const read = await get('/api/boards/all?limit=3&around=Ada', {}, { at: both });
    assert.equal(read.status, 200);
    assert.equal(read.body, '{"answer":"GET /api/boards/all?limit=3&around=Ada"}');
    assert.equal(read.headers['content-type'], 'application/json');
    assert.equal(read.headers['cache-control'], 'no-store');
    const sent = await get('/api/runs', { 'content-type': 'application/json' },
      { method: 'POST', body: '{"token":"t"}', at: both });
    assert.equal(sent.status, 422);
    assert.equal(sent.headers['cache-control'], 'no-store');
    assert.deepEqual(seen, [
      { method: 'GET', url: '/api/boards/all?limit=3&around=Ada', body: '', type: undefined, from: '127.0.0.1' },
      { method: 'POST', url: '/api/runs', body: '{"token":"t"}', type: 'application/json', from: '127.0.0.1' },
    ]);
    // The page's own files are still the page's, and only /api/ is the board's.
    assert.equal((await get('/only.wasm', {}, { at: both })).body, 'module');
    assert.equal((await get('/apis.js', {}, { at: both })).status, 404);
    assert.equal(seen.length, 2);

    await new Promise((resolve) => board.close(resolve));
    const down = await get('/api/boards/all', {}, { at: both });
    assert.equal(down.status, 502);
    assert.equal(down.headers['cache-control'], 'no-store');
    assert.match(JSON.parse(down.body).error, /cannot be reached/);
  } finally {
    both.close();
    board.close();
  }
});
