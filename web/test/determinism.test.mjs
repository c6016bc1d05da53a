// The same run on every build: a run the built-in player played natively (its inputs recorded
// with their ticks) is re-played by the native headless program and by the page in Chromium,
// and the two traces must be the same byte for byte, every tick of them. A difference means
// the WebAssembly build computes the game differently (a library function, an order, a rounding)
// and that a run played in the browser would not verify on the native board.
//
//   node --test web/test/determinism.test.mjs   (TR_NATIVE names the native program, default
//                                                build/tilerunner; TR_SITE the page's folder)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { startServer } from '../serve.mjs';
import { launchChromium } from './chromium.mjs';
import { watchConsole } from './page_console.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.TR_SITE || path.join(repo, 'build-webapp', 'site');
const native = process.env.TR_NATIVE || path.join(repo, 'build', 'tilerunner');
const seed = 7;
// A minute: the title, the privacy notice, Play, then the built-in player's lane changes, jumps and
// rolls on the fixed start of the road and, from about half a minute on, on the seed's own road.
const ticks = 3600;
const scriptPath = '/determinism-input.txt';

let server, browser, folder;

before(async () => {
  folder = mkdtempSync(path.join(os.tmpdir(), 'tilerunner-determinism-'));
  server = await startServer(site, 0);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(folder, { recursive: true, force: true });
});

function runNative(...args) {
  execFileSync(native, ['--headless', '--seed', String(seed), '--frames', String(ticks), ...args],
    { cwd: repo, stdio: ['ignore', 'ignore', 'pipe'] });
}

// The page's trace lines, in order, until its session has run every tick.
async function browserTrace(script) {
  // Requests the page makes itself, not through its service worker, so that the script's route
  // answers them.
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  try {
    await context.route((url) => url.pathname === scriptPath,
      (route) => route.fulfill({ body: script, contentType: 'text/plain' }));
    const page = await context.newPage();
    const watch = watchConsole(page, {
      keep: (text) => text.startsWith('{"frame":'),
      done: (text) => text.startsWith('Summary:'),
      timeoutMs: 180000,
      stalled: (lines) => `the page ran ${lines.length} of ${ticks} ticks in time`,
    });
    const port = server.address().port;
    await page.goto(`http://127.0.0.1:${port}/index.html?trace&seed=${seed}&frames=${ticks}&input=${scriptPath}`);
    await watch.finished();
    // The session ends after its summary; what it says while it closes comes a moment later.
    await page.waitForTimeout(500);
    assert.deepEqual(watch.failures, []);
    return watch.lines;
  } finally {
    await context.close();
  }
}

test('a recorded run gives the same trace natively and in the browser, byte for byte', async () => {
  const script = path.join(folder, 'run.txt');
  const nativeTrace = path.join(folder, 'native.jsonl');
  runNative('--bot', '--record', script);
  runNative('--input', script, '--trace', nativeTrace);
  const expected = readFileSync(nativeTrace, 'utf8').trimEnd().split('\n');
  assert.equal(expected.length, ticks);
  assert.ok(expected.some((line) => line.includes('"screen":"Game"')), 'the native run never reached the road');

  const got = await browserTrace(readFileSync(script, 'utf8'));
  assert.equal(got.length, ticks);
  const first = got.findIndex((line, i) => line !== expected[i]);
  assert.equal(first, -1, first < 0 ? '' :
    `the traces part at tick ${first}:\n native:  ${expected[first]}\n browser: ${got[first]}`);
});
