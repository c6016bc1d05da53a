// The browser build as a phone's player meets it: Debian's Chromium (driven by playwright-core,
// no browser download) emulating a 390 x 844 touch phone at 3 device pixels per CSS pixel (and,
// once, a desktop browser with a mouse), the site served on 127.0.0.1. The page is asked for its trace (?trace: one JSON line per frame on
// the console), which tells what the game did with the real touch events the test sends.
//
//   node --test web/test/     (./test.sh runs it after ./web.sh; CHROMIUM and TR_SITE override
//                              the browser and the site folder)
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { startServer } from '../serve.mjs';
import { decodePng } from './png.mjs';
import { servedPage } from './served_page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.TR_SITE || path.join(repo, 'build-webapp', 'site');
const shots = path.join(repo, 'build-webapp', 'test-output');
const phone = { width: 390, height: 844, ratio: 3 };
// The page draws at most two pixels per CSS pixel.
const drawnPerCss = Math.min(phone.ratio, 2);

// The centre of the retained button `name` of the front screens or the play screen, in CSS
// pixels, placed as the game places it: one scale for the 1280 x 720 reference canvas (turned
// upright in portrait), each element kept at its distance from the anchor point of the nearest
// LayoutAnchor on it or above it; elements under no anchor are stretched axis by axis.
const reference = { width: 1280, height: 720 };
const sceneObjects = ['front.json', 'game_hud.json'].flatMap((file) =>
  JSON.parse(readFileSync(path.join(repo, 'data', 'scenes', file), 'utf8')).objects);
function findWithAnchor(objects, name, anchor = null) {
  for (const object of objects || []) {
    const own = (object.components || []).find((c) => c.type === 'LayoutAnchor') || anchor;
    if (object.name === name) return { object, anchor: own };
    const inside = findWithAnchor(object.children, name, own);
    if (inside) return inside;
  }
  return null;
}
function place([x, y, w, h], anchor, screen) {
  if (!anchor || anchor.stretch) {
    const fx = screen.width / reference.width, fy = screen.height / reference.height;
    return [x * fx, y * fy, w * fx, h * fy];
  }
  const portrait = screen.height > screen.width;
  const upright = portrait ? { width: reference.height, height: reference.width } : reference;
  const scale = Math.min(screen.width / upright.width, screen.height / upright.height);
  const canvas = [screen.width / scale, screen.height / scale];
  const anchorAt = anchor.at || [0.5, 0.5];
  const offset = [x - anchorAt[0] * reference.width, y - anchorAt[1] * reference.height];
  let at = anchorAt;
  let shift = [0, 0];
  if (portrait) {
    if (anchor.portraitAt && anchor.portraitAt[0] >= 0) at = anchor.portraitAt;
    shift = anchor.portraitShift || [0, 0];
  }
  const corner = [0, 1].map((i) => at[i] * canvas[i] + offset[i] + shift[i]);
  return [corner[0] * scale, corner[1] * scale, w * scale, h * scale];
}
function buttonCentre(name, screen = phone) {
  const found = findWithAnchor(sceneObjects, name);
  const button = (found?.object.components || []).find((c) => c.type === 'Button');
  assert.ok(button, `no button ${name} in data/scenes/front.json or game_hud.json`);
  const [x, y, w, h] = place(button.rect, found.anchor, screen);
  return { x: x + w / 2, y: y + h / 2 };
}

// One page of the game: its trace frames, its console's other lines, and real touches.
// Keeps every audio context the page makes (its sound) in window.audioContexts, for the tests
// to read their states: the page's own names are minified away. A browser without Web Audio
// is left without it.
function keepAudioContexts() {
  const Made = window.AudioContext;
  window.audioContexts = [];
  if (!Made) return;
  window.AudioContext = class extends Made {
    constructor(...options) {
      super(...options);
      window.audioContexts.push(this);
    }
  };
}

class GamePage {
  static async open(context, query = '?trace&seed=1', base = served.baseUrl) {
    const game = new GamePage(await context.newPage());
    await game.page.addInitScript(keepAudioContexts);
    await game.page.goto(`${base}/index.html${query}`);
    return game;
  }

  constructor(page) {
    this.page = page;
    this.frames = [];
    this.messages = [];
    this.failures = [];
    page.on('console', (message) => {
      const text = message.text();
      if (text.startsWith('{"frame":')) {
        const frame = JSON.parse(text);
        // After a reload the old page's last lines may still come in: the new trace starts at 0.
        if (this.restarting && frame.frame !== 0) return;
        this.restarting = false;
        this.frames.push(frame);
      }
      else this.messages.push(text);
    });
    page.on('pageerror', (error) => this.failures.push(String(error)));
  }

  // Clears what was seen, for a fresh start after a reload.
  async reload() {
    this.frames = [];
    this.messages = [];
    this.restarting = true;
    await this.page.reload();
  }

  get last() {
    return this.frames[this.frames.length - 1];
  }

  // Waits for a frame, from the `from`-th on, that passes `check`; returns it.
  async frame(what, check, from = 0, timeout = 30000) {
    const end = Date.now() + timeout;
    for (let seen = from; ; ) {
      for (; seen < this.frames.length; ++seen) if (check(this.frames[seen])) return this.frames[seen];
      if (Date.now() > end) {
        assert.fail(`no frame where ${what} within ${timeout} ms; the last: ${JSON.stringify(this.last)}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }

  // Waits until the game has run `count` more frames.
  async frames_(count) {
    const target = this.frames.length + count;
    await this.frame(`${count} more frames ran`, () => true, target - 1);
  }

  async touch(type, points) {
    this.cdp ??= await this.page.context().newCDPSession(this.page);
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  // A finger down and up again a few frames later, as a player taps.
  async tap({ x, y }) {
    await this.touch('touchStart', [{ x, y, id: 1 }]);
    await this.frames_(2);
    await this.touch('touchEnd', []);
    await this.frames_(2);
  }

  // A finger drawn from `from` by (dx, dy) CSS pixels in `steps` moves, one frame apart.
  async swipe(from, dx, dy, steps = 4) {
    await this.touch('touchStart', [{ x: from.x, y: from.y, id: 1 }]);
    await this.frames_(2);
    for (let i = 1; i <= steps; ++i) {
      await this.touch('touchMove', [{ x: from.x + (dx * i) / steps, y: from.y + (dy * i) / steps, id: 1 }]);
      await this.frames_(1);
    }
    await this.touch('touchEnd', []);
    await this.frames_(2);
  }

  // Milliseconds from the start of the navigation to the game's first frame.
  async firstFrameTime() {
    await this.page.waitForFunction(() => performance.getEntriesByName('tilerunner-first-frame').length > 0,
      null, { timeout: 30000 });
    return this.page.evaluate(() => performance.getEntriesByName('tilerunner-first-frame')[0].startTime);
  }

  audioStates() {
    return this.page.evaluate(() => audioContexts.map((c) => c.state));
  }

  // Waits until the page's saved data has been copied to IndexedDB since it loaded.
  async persisted() {
    await this.page.waitForFunction(() => Module.userData.saved > 0 && !Module.userData.copying,
      null, { timeout: 10000 });
  }

  // The preferences file as the browser keeps it in IndexedDB.
  async storedPreferences() {
    const text = await this.page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.open('/userdata');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const read = request.result.transaction('FILE_DATA').objectStore('FILE_DATA')
          .get('/userdata/tilerunner/prefs.json');
        read.onerror = () => reject(read.error);
        read.onsuccess = () => resolve(read.result ? new TextDecoder().decode(read.result.contents) : null);
      };
    }));
    assert.ok(text, 'IndexedDB holds no preferences file');
    return JSON.parse(text);
  }

  // Neither the page nor the game reported an error.
  assertNoErrors() {
    assert.deepEqual(this.failures, [], 'errors on the page');
    assert.deepEqual(this.messages.filter((m) => m.startsWith('error: ')), [], 'errors in the game log');
  }
}

// Whether a picture is a frame of a run: the asphalt at the bottom, sky at the top, and the many
// colours of the road's dressing in between (a blank, black or frozen loading page has none).
function assertRunFrame(picture) {
  const pixel = (x, y) => {
    const i = (y * picture.width + x) * 3;
    return [picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2]];
  };
  const share = (y0, y1, test) => {
    let hits = 0, all = 0;
    for (let y = Math.floor(y0 * picture.height); y < y1 * picture.height; y += 3)
      for (let x = 0; x < picture.width; x += 3, ++all) hits += test(pixel(x, y)) ? 1 : 0;
    return hits / all;
  };
  const grey = ([r, g, b]) => Math.max(r, g, b) - Math.min(r, g, b) < 30;
  const luminance = ([r, g, b]) => (r * 3 + g * 6 + b) / 10;
  const asphalt = share(0.9, 1, (p) => grey(p) && luminance(p) > 30 && luminance(p) < 120);
  assert.ok(asphalt > 0.5, `the bottom tenth is road for ${(asphalt * 100).toFixed(0)} % only`);
  const sky = share(0, 0.3, ([r, g, b]) => b > r + 40 && b > 150);
  assert.ok(sky > 0.05, `sky covers ${(sky * 100).toFixed(1)} % of the top only`);
  const colours = new Map();
  for (let i = 0; i < picture.rgb.length; i += 3 * 7) {
    const key = (picture.rgb[i] >> 4) * 256 + (picture.rgb[i + 1] >> 4) * 16 + (picture.rgb[i + 2] >> 4);
    colours.set(key, (colours.get(key) || 0) + 1);
  }
  const samples = picture.rgb.length / (3 * 7);
  const common = [...colours.values()].filter((n) => n > samples * 0.005).length;
  assert.ok(common >= 8, `only ${common} colours cover 0.5 % of the frame each`);
}

const served = servedPage(site);

function phoneContext() {
  return served.browser.newContext({
    viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: phone.ratio,
    isMobile: true,
    hasTouch: true,
  });
}

test('a phone plays from the splash through the privacy notice to a run steered by touch', async (t) => {
  const context = await phoneContext();
  const game = await GamePage.open(context);

  await t.test('the page draws the screen at two pixels per CSS pixel', async () => {
    t.diagnostic(`load to first frame: ${(await game.firstFrameTime()).toFixed(0)} ms`);
    await game.frame('the splash is up', (f) => f.screen === 'Splash');
    const size = await game.page.evaluate(() => [canvas.width, canvas.height]);
    assert.deepEqual(size, [phone.width * drawnPerCss, phone.height * drawnPerCss]);
  });

  await t.test('the privacy notice holds the title screen until it is accepted', async () => {
    await game.frame('the title is up', (f) => f.screen === 'Title');
    // Browsers hold a page's sound until a gesture; the first touch must let it run.
    await game.page.evaluate(() => Promise.all(audioContexts.map((c) => c.suspend())));
    assert.deepEqual(await game.audioStates(), ['suspended']);

    await game.tap(buttonCentre('PlayButton'));
    await game.frames_(10);
    assert.equal(game.last.screen, 'Title', 'Play went through the privacy notice');
    assert.deepEqual(await game.audioStates(), ['running'], 'the first touch did not start the sound');
    assert.ok(await game.page.evaluate(() => document.fullscreenElement !== null),
      'the first touch did not ask for fullscreen');

    await game.tap(buttonCentre('PrivacyContinueButton'));
    await game.persisted();
    assert.equal((await game.storedPreferences()).privacy_policy, 1);
  });

  await t.test('a run starts and swipes change lane and jump', async () => {
    const play = game.frames.length;
    await game.tap(buttonCentre('PlayButton'));
    const started = await game.frame('a run began in the middle lane',
      (f) => f.screen === 'Game' && f.lane === 'Middle' && f.anim === 'Run', play);
    await game.frames_(5);

    const right = game.frames.length;
    await game.swipe({ x: 150, y: 520 }, 90, 0);
    const moved = await game.frame('the runner is in the right lane',
      (f) => f.lane === 'Right' && f.runner.x > 1, right, 5000);
    assert.ok(moved.frame > started.frame);

    // Straight up does not count as a swipe in the game; a finger always drifts a little.
    const up = game.frames.length;
    await game.swipe({ x: 200, y: 600 }, 6, -120);
    await game.frame('the runner jumped', (f) => f.events.some((e) => e.sound === 'Jump'), up, 5000);
    await game.frame('the runner is in the air', (f) => f.runner.y > 0.5, up, 5000);
    assert.equal(game.last.screen, 'Game');

    mkdirSync(shots, { recursive: true });
    const file = path.join(shots, 'phone-run.png');
    writeFileSync(file, await game.page.screenshot());
    const picture = decodePng(readFileSync(file));
    assert.deepEqual([picture.width, picture.height], [phone.width * phone.ratio, phone.height * phone.ratio]);
    assertRunFrame(picture);
    t.diagnostic(`screenshot: ${path.relative(repo, file)}`);
  });

  await t.test('pinching neither zooms nor scrolls the page', async () => {
    await game.touch('touchStart', [{ x: 150, y: 400, id: 1 }, { x: 240, y: 400, id: 2 }]);
    for (let i = 1; i <= 4; ++i) {
      await game.touch('touchMove', [{ x: 150 - 20 * i, y: 400 + 10 * i, id: 1 }, { x: 240 + 20 * i, y: 400 - 10 * i, id: 2 }]);
      await game.frames_(1);
    }
    await game.touch('touchEnd', []);
    await game.frames_(2);
    const view = await game.page.evaluate(() => [visualViewport.scale, scrollX, scrollY]);
    assert.deepEqual(view, [1, 0, 0]);
  });

  await t.test('turned to landscape, the canvas follows', async () => {
    await game.page.setViewportSize({ width: phone.height, height: phone.width });
    await game.frames_(3);
    const size = await game.page.evaluate(() => [canvas.width, canvas.height]);
    assert.deepEqual(size, [phone.height * drawnPerCss, phone.width * drawnPerCss]);
    await game.page.setViewportSize({ width: phone.width, height: phone.height });
  });

  await t.test('after a reload the notice stays accepted and Play starts a run at once', async () => {
    game.assertNoErrors();
    await game.reload();
    t.diagnostic(`load to first frame after a reload: ${(await game.firstFrameTime()).toFixed(0)} ms`);
    await game.frame('the title is up again', (f) => f.screen === 'Title');
    const play = game.frames.length;
    await game.tap(buttonCentre('PlayButton'));
    await game.frame('a run began', (f) => f.screen === 'Game', play, 5000);
    assert.equal((await game.storedPreferences()).privacy_policy, 1);
    game.assertNoErrors();
  });

  await context.close();
});

test('a lost WebGL context keeps the run paused, and the game draws again once it is back', async (t) => {
  const context = await phoneContext();
  const game = await GamePage.open(context);
  await game.frame('the title is up', (f) => f.screen === 'Title');
  await game.tap(buttonCentre('PrivacyContinueButton'));
  const play = game.frames.length;
  await game.tap(buttonCentre('PlayButton'));
  await game.frame('a run began', (f) => f.screen === 'Game' && f.anim === 'Run', play);
  await game.frames_(10);

  // A lost context hands out no extensions: the one that restores it is taken beforehand.
  const lost = game.frames.length;
  await game.page.evaluate(() => {
    window.contextSwitch = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    window.contextSwitch.loseContext();
  });
  const paused = await game.frame('the pause panel came up',
    (f) => f.events.some((e) => e.panel === 'pauseGroup' && e.shown), lost);
  // Resume tapped on the dead canvas does nothing: the run stands still.
  await game.tap(buttonCentre('ResumeButton'));
  await game.frames_(10);
  assert.ok(await game.page.evaluate(() => canvas.getContext('webgl2').isContextLost()));
  assert.equal(game.last.runner.z, paused.runner.z, 'the run went on while the context was lost');

  await game.page.evaluate(() => window.contextSwitch.restoreContext());
  await game.page.waitForFunction(() => !canvas.getContext('webgl2').isContextLost(), null,
    { timeout: 10000 });
  await game.frames_(5);
  const resume = game.frames.length;
  await game.tap(buttonCentre('ResumeButton'));
  // The picture is judged once the start line's white stripes are behind the camera: a context
  // lost early in the run would otherwise leave them across the bottom of the screen.
  await game.frame('the run goes on past the start line',
    (f) => f.runner.z > paused.runner.z + 1 && f.runner.z > 8, resume, 10000);

  mkdirSync(shots, { recursive: true });
  const file = path.join(shots, 'phone-context-restored.png');
  writeFileSync(file, await game.page.screenshot());
  assertRunFrame(decodePng(readFileSync(file)));
  t.diagnostic(`screenshot: ${path.relative(repo, file)}`);
  // Nothing of the lost context was used or deleted in the new one.
  assert.deepEqual(game.messages.filter((m) => m.startsWith('WebGL: ')), [], 'WebGL complained');
  game.assertNoErrors();
  await context.close();
});

test('once loaded, the page starts and plays with the network cut', async (t) => {
  // A server of its own, to be shut down for good.
  const own = await startServer(site, 0);
  const requests = [];
  own.on('request', (request) => requests.push(request.url));
  const context = await phoneContext();
  const game = await GamePage.open(context, '?trace&seed=1', `http://127.0.0.1:${own.address().port}`);
  await game.frame('the title is up', (f) => f.screen === 'Title');
  await game.tap(buttonCentre('PlayButton'));  // the privacy notice first
  await game.frames_(10);
  await game.tap(buttonCentre('PrivacyContinueButton'));
  await game.persisted();
  const kept = await game.page.evaluate(async () => {
    const waited = new Promise((resolve) => setTimeout(resolve, 10000, null));
    if (!(await Promise.race([navigator.serviceWorker.ready, waited]))) return [];
    return (await (await caches.open('tilerunner')).keys()).map((r) => new URL(r.url).pathname);
  });
  for (const file of ['/index.html', '/tilerunner.js', '/tilerunner.wasm', '/tilerunner.data'])
    assert.ok(kept.includes(file), `the service worker keeps no ${file}: ${kept}`);

  await context.setOffline(true);
  own.closeAllConnections();
  await new Promise((resolve) => own.close(resolve));
  const before = requests.length;
  await game.reload();
  t.diagnostic(`load to first frame with no network: ${(await game.firstFrameTime()).toFixed(0)} ms`);
  await game.frame('the title is up with no network', (f) => f.screen === 'Title');
  await game.frames_(60);  // as a player looks at the title before touching Play
  const play = game.frames.length;
  await game.tap(buttonCentre('PlayButton'));
  const started = await game.frame('a run began', (f) => f.screen === 'Game' && f.anim === 'Run', play);
  await game.frame('the run goes on', (f) => f.runner?.z > started.runner.z + 5, play);
  assert.equal(requests.length, before, 'the server was asked after it was shut down');
  game.assertNoErrors();
  await context.close();
});

test('on a desktop browser the mouse clicks and drags as a finger does', async () => {
  const desktop = { width: 1280, height: 720 };
  const context = await served.browser.newContext({ viewport: desktop });
  const game = await GamePage.open(context);
  const mouse = game.page.mouse;
  const click = async ({ x, y }) => {
    await mouse.move(x, y);
    await mouse.down();
    await game.frames_(2);
    await mouse.up();
    await game.frames_(2);
  };
  await game.frame('the title is up', (f) => f.screen === 'Title');
  await click(buttonCentre('PrivacyContinueButton', desktop));
  await click(buttonCentre('PlayButton', desktop));
  await game.frame('a run began', (f) => f.screen === 'Game' && f.anim === 'Run');
  await game.frames_(5);

  const drag = game.frames.length;
  await mouse.move(500, 400);
  await mouse.down();
  await game.frames_(2);
  for (let i = 1; i <= 4; ++i) {
    await mouse.move(500 + 30 * i, 400);
    await game.frames_(1);
  }
  await mouse.up();
  await game.frame('the runner is in the right lane', (f) => f.lane === 'Right', drag, 5000);
  game.assertNoErrors();
  await context.close();
});

test('without Web Audio the game runs silent', async () => {
  const context = await phoneContext();
  await context.addInitScript(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  const game = await GamePage.open(context);
  await game.frame('the title is up', (f) => f.screen === 'Title');
  await game.frames_(10);
  assert.ok(game.messages.some((m) => m.includes('no sound device')), 'no word of the missing sound');
  game.assertNoErrors();
  await context.close();
});
