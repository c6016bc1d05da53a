// The board through the page's origin: a native tilerunner-board on 127.0.0.1 behind the page's
// server. A run played in Chromium (its inputs given to the page as a script, on the road of a
// token the board handed out) is submitted with the score the page gave, and the native board,
// re-playing it, accepts it with that score and a rank; and the game in the page, given the
// page's origin as its board, fetches a token in one launch and offers the next launch's run
// itself, which the board ranks with the page's score. The page's service worker keeps none of
// the board's answers.
//
//   node --test web/test/board.test.mjs   (TR_BOARD names the board program, default
//                                          build/tilerunner-board; TR_SITE the page's folder)
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { startServer } from '../serve.mjs';
import { launchChromium } from './chromium.mjs';
import { watchConsole } from './page_console.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.TR_SITE || path.join(repo, 'build-webapp', 'site');
const boardProgram = process.env.TR_BOARD || path.join(repo, 'build', 'tilerunner-board');
const version = /kGameVersion = "([^"]+)"/.exec(
  readFileSync(path.join(repo, 'src', 'app', 'game_version.h'), 'utf8'))[1];
const scriptPath = '/board-run-input.txt';
const ticks = 1500;

let folder, board, server, browser, origin;

async function freePort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

// The board program, serving once it says so.
async function startBoard() {
  const port = await freePort();
  const child = spawn(boardProgram, ['--db', `sqlite:${path.join(folder, 'board.db')}`,
    '--listen', `127.0.0.1:${port}`, '--data', path.join(repo, 'data')],
  { stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  await new Promise((resolve, reject) => {
    child.stdout.on('data', (chunk) => {
      said += chunk;
      if (said.includes('serving on')) resolve();
    });
    child.stderr.on('data', (chunk) => (said += chunk));
    child.once('exit', (code) => reject(new Error(`the board stopped (${code}): ${said}`)));
  });
  return { child, url: `http://127.0.0.1:${port}` };
}

before(async () => {
  folder = mkdtempSync(path.join(os.tmpdir(), 'tilerunner-board-web-'));
  board = await startBoard();
  server = await startServer(site, 0, { board: board.url });
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  board?.child.kill();
  rmSync(folder, { recursive: true, force: true });
});

// A person's session: the privacy notice and Play taken a few tenths of a second after they show,
// then lane changes, jumps and rolls on the start of the road, each held for its own few ticks.
function personScript() {
  const lines = ['200 click PrivacyContinueButton', '236 click PlayButton'];
  const keys = ['D', 'A', 'W', 'A', 'S', 'D', 'W', 'D', 'A', 'S', 'W', 'A'];
  const holds = [4, 6, 3, 5, 7, 4, 2, 6, 5, 3, 8, 4];
  keys.forEach((key, i) => {
    const down = 300 + 83 * i + (i % 3) * 7;
    lines.push(`${down} key ${key} down`, `${down + holds[i]} key ${key} up`);
  });
  return lines.join('\n') + '\n';
}

// JSON over the page's origin, as the page itself asks.
function ask(page, address, body) {
  return page.evaluate(async ([address, body]) => {
    const answer = await fetch(address, body === undefined ? {} :
      { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) });
    return { status: answer.status, body: await answer.json() };
  }, [address, body]);
}

// Plays `script` in the page on `seed` for the session's ticks; the page's summary line.
async function playInPage(context, seed, script) {
  await context.route((url) => url.pathname === scriptPath,
    (route) => route.fulfill({ body: script, contentType: 'text/plain' }));
  const page = await context.newPage();
  const watch = watchConsole(page, {
    done: (text) => text.startsWith('Summary:'),
    timeoutMs: 180000,
    stalled: () => 'the page did not finish its session in time',
  });
  await page.goto(`${origin}/index.html?seed=${seed}&frames=${ticks}&input=${scriptPath}`);
  const line = await watch.finished();
  assert.deepEqual(watch.failures, []);
  return { page, line };
}

test('a run played in the browser is accepted by the native board with the page\'s score', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  try {
    const opener = await context.newPage();
    await opener.goto(`${origin}/manifest.webmanifest`);
    const started = await ask(opener, '/api/runs/start', {});
    assert.equal(started.status, 200);
    const { token, seed } = started.body;

    const script = personScript();
    const { page, line } = await playInPage(context, seed, script);
    const score = Number(/score (\d+)/.exec(line)?.[1]);
    assert.ok(score > 0, line);

    const submitted = await ask(page, '/api/runs', {
      token, name: 'Browser Ada', version, prefs: {}, script, ticks, score,
    });
    assert.equal(submitted.status, 201, JSON.stringify(submitted.body));
    assert.equal(submitted.body.score, score);
    assert.ok(submitted.body.rank >= 1);

    const listed = await ask(page, '/api/boards/all?around=Browser%20Ada');
    assert.equal(listed.status, 200);
    assert.deepEqual(listed.body.top.find((place) => place.name === 'Browser Ada'),
      { rank: submitted.body.rank, name: 'Browser Ada', score });
  } finally {
    await context.close();
  }
});

// A file of the page's user data as the browser keeps it in IndexedDB, or null. The database is
// let go of at once, so that the page's own opening of it is never held up.
function storedUserFile(page, name) {
  return page.evaluate((file) => new Promise((resolve) => {
    const opened = indexedDB.open('/userdata');
    opened.onerror = () => resolve(null);
    opened.onsuccess = () => {
      const db = opened.result;
      const answer = (value) => {
        db.close();
        resolve(value);
      };
      if (!db.objectStoreNames.contains('FILE_DATA')) return answer(null);
      const read = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(`/userdata/tilerunner/${file}`);
      read.onerror = () => answer(null);
      read.onsuccess = () => answer(read.result ? new TextDecoder().decode(read.result.contents) : null);
    };
  }), name);
}

async function until(what, check, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) assert.fail(`${what} within ${timeoutMs} ms`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

test('the game in the page offers its run to the board at the page\'s origin', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  try {
    // The first launch fetches the spare token the next one starts on.
    const first = await context.newPage();
    await first.goto(`${origin}/index.html`);
    const kept = await until('no spare token kept', async () => {
      const file = JSON.parse((await storedUserFile(first, 'board.json')) || '{}');
      return file.spare && file;
    }, 20000);
    await first.close();

    // The next launch plays a person's run on that token's road; the runner, no longer steered,
    // dies, and the result shows once the save-me countdown has run out.
    await context.route((url) => url.pathname === scriptPath,
      (route) => route.fulfill({ body: personScript(), contentType: 'text/plain' }));
    const page = await context.newPage();
    const watch = watchConsole(page, { keep: (text) => text.startsWith('{"frame":') });
    await page.goto(`${origin}/index.html?trace&input=${scriptPath}`);
    const result = JSON.parse(await until('no result shown', () =>
      watch.lines.find((line) => line.includes('{"panel":"resultGroup","shown":true}')), 180000));
    // The score the result shows: the run's whole units of distance and ten a coin.
    const score = Math.trunc(result.distance) + 10 * Math.trunc(result.coin);
    assert.ok(score > 0);

    const ranked = await until(`${kept.name} not on the board`, async () =>
      (await ask(page, '/api/boards/all?limit=10')).body.top.find((place) => place.name === kept.name), 60000);
    assert.equal(ranked.score, score);
    assert.ok(ranked.rank >= 1);
    assert.deepEqual(watch.failures, []);
  } finally {
    await context.close();
  }
});

test('the service worker keeps the page\'s files and none of the board\'s answers', async () => {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${origin}/index.html?frames=60`);
    // Once the worker controls the page, the page's requests go through it.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.equal((await ask(page, '/api/boards/all')).status, 200);
    assert.equal((await ask(page, '/api/runs/start', {})).status, 200);
    await page.evaluate(() => fetch('/manifest.webmanifest'));
    const kept = await page.evaluate(async () =>
      (await (await caches.open('tilerunner')).keys()).map((request) => new URL(request.url).pathname));
    assert.ok(kept.includes('/manifest.webmanifest'), kept.join(' '));
    assert.deepEqual(kept.filter((name) => name.startsWith('/api')), []);
  } finally {
    await context.close();
  }
});
