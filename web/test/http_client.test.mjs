// The browser's HTTP client (the page's fetch) in Chromium, through the page's server passing
// /api/ on to a board the test plays: answers come back only through deliver(), in the order the
// requests were sent whatever order they arrive in, with their status and body; an address where
// nothing listens gives status 0 and a reason; a client closed with requests on their way runs
// none of their callbacks; addresses it cannot serve are refused.
//
//   node --test web/test/http_client.test.mjs   (TR_PAGES names the built test pages, default
//                                                build-webapp/test-pages)
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { startServer } from '../serve.mjs';
import { launchChromium } from './chromium.mjs';
import { watchConsole } from './page_console.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const pages = process.env.TR_PAGES || path.join(repo, 'build-webapp', 'test-pages');

let board, closed, server, browser;

function listen(handler) {
  const listening = createServer(handler);
  return new Promise((resolve) => listening.listen(0, '127.0.0.1', () => resolve(listening)));
}

// The board's side: a slow answer (which the others overtake), an echo, a refusal, and 404.
async function answer(request, response) {
  let body = '';
  for await (const chunk of request) body += chunk;
  if (request.url === '/api/slow') {
    await new Promise((resolve) => setTimeout(resolve, 300));
    response.end('late');
  } else if (request.url === '/api/echo' && request.method === 'POST') {
    response.writeHead(201, { 'content-type': 'text/plain' });
    response.end(`${request.headers['content-type']} ${body}`);
  } else if (request.url === '/api/refuse') {
    response.writeHead(422, { 'content-type': 'application/json' });
    response.end('{"error":"no"}');
  } else {
    response.writeHead(404);
    response.end();
  }
}

before(async () => {
  board = await listen(answer);
  // A port that was free a moment ago: nothing listens there.
  const gone = await listen(() => {});
  closed = gone.address().port;
  await new Promise((resolve) => gone.close(resolve));
  server = await startServer(pages, 0, { board: `http://127.0.0.1:${board.address().port}` });
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  board?.close();
});

test('the fetch client answers in order, on deliver(), and says when nothing answers', async () => {
  const page = await browser.newPage();
  try {
    const watch = watchConsole(page, {
      keep: (text) => /^(sent|answer|unreachable|dropped|address|probe):/.test(text),
      done: (text) => text === 'probe: done',
      timeoutMs: 30000,
      stalled: (lines) => `the probe stopped after:\n${lines.join('\n')}`,
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/http-client/index.html?closed=${closed}`);
    await watch.finished();
    assert.deepEqual(watch.failures, []);
    assert.deepEqual(watch.lines, [
      'sent: pending 4, answered 0',
      'answer: 200 late|',
      'answer: 201 application/json {"a":1}|',
      'answer: 422 {"error":"no"}|',
      'answer: 404 |',
      'unreachable: 0, reason given 1',
      'dropped: called 0, kept 0',
      'address: refused ',
      'address: refused 127.0.0.1:8081',
      'address: refused ftp://host',
      'address: refused http://host/api',
      'address: refused http://host?x',
      'address: refused http://',
      'address: refused http://ho st',
      'address: refused http://host:port',
      'address: taken https://board.example',
      'address: taken http://127.0.0.1:8081',
      'address: taken http://localhost',
    ]);
  } finally {
    await page.close();
  }
});
