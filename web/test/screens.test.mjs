// The shipped screens on a phone held upright (390 x 844) and turned (844 x 390), 3 device pixels
// per CSS pixel, in Debian's Chromium: a scripted session (?input) walks from the title through
// the shop into a run that is never steered, so that the runner dies, the save-me panel comes up
// and runs out, and the result stays. Each of the five screens is saved as a picture
// (build-webapp/test-output/screen-ORIENTATION-NAME.png) and checked: it is a picture of its own
// (colours, and far from the other four), and every text the page drew while it stood (?layout:
// the boxes its letters covered) lies on the canvas, inside the safe area.
//
//   node --test web/test/screens.test.mjs   (./test.sh runs it after ./web.sh)
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { decodePng } from './png.mjs';
import { servedPage } from './served_page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.TR_SITE || path.join(repo, 'build-webapp', 'site');
const shots = path.join(repo, 'build-webapp', 'test-output');
const ratio = 3;
const drawnPerCss = Math.min(ratio, 2);  // the page draws at most two pixels per CSS pixel

// The text of the label on the object `name` of a shipped scene.
const sceneObjects = ['front.json', 'game_hud.json'].flatMap((file) =>
  JSON.parse(readFileSync(path.join(repo, 'data', 'scenes', file), 'utf8')).objects);
function labelOf(name, objects = sceneObjects) {
  for (const object of objects) {
    const label = (object.components || []).find((c) => c.type === 'TextLabel');
    if (object.name === name && label) return label.text;
    const inside = labelOf(name, object.children || []);
    if (inside) return inside;
  }
  return null;
}

// The session, in ticks: the privacy notice accepted on the title, the shop, back to the title and
// into a run where nothing steers. Each screen stands for a few seconds, longer than a
// screenshot takes on a loaded machine.
const script = [
  '150 click PrivacyContinueButton',
  '330 click ShopButton',
  '520 gui btnBack',
  '540 click PlayButton',
].join('\n') + '\n';

// The screens in the order the session meets them: how the trace tells that one stands (from the
// frame it came up on), and a text the page draws on it.
const screens = [
  { name: 'title', up: (f) => f.screen === 'Title' && f.frame > 150, text: labelOf('PlayButtonLabel') },
  { name: 'shop', up: (f) => f.screen === 'Shop' },
  { name: 'run', up: (f) => f.screen === 'Game' && f.anim === 'Run', text: labelOf('ScoreIcon') },
  { name: 'save-me', up: (f) => f.events.some((e) => e.panel === 'savemeGroup' && e.shown), text: labelOf('SaveMeTitle') },
  { name: 'result', up: (f) => f.events.some((e) => e.panel === 'resultGroup' && e.shown), text: labelOf('ResultTitle') },
];
// Ticks a screen is given to settle (panels fade in) before its picture is taken.
const settle = 40;

// One page: its trace frames and its layout lines, in order.
class ScreensPage {
  constructor(page) {
    this.page = page;
    this.frames = [];
    this.layouts = [];
    this.failures = [];
    page.on('console', (message) => {
      const text = message.text();
      if (text.startsWith('{"frame":')) this.frames.push(JSON.parse(text));
      else if (text.startsWith('{"layout":')) this.layouts.push(JSON.parse(text).layout);
      else if (text.startsWith('error: ')) this.failures.push(text);
    });
    page.on('pageerror', (error) => this.failures.push(String(error)));
  }

  get tick() {
    return this.frames.length ? this.frames[this.frames.length - 1].frame : -1;
  }

  // The first frame from tick `from` on that passes `check`.
  async frame(what, check, from = 0, timeout = 60000) {
    const end = Date.now() + timeout;
    for (;;) {
      const found = this.frames.find((f) => f.frame >= from && check(f));
      if (found) return found;
      if (Date.now() > end) assert.fail(`no frame where ${what} within ${timeout} ms; the last: ${JSON.stringify(this.frames.at(-1))}`);
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }

  // The layouts of the frames from tick `from` to tick `to`, and the one that stood at `from`.
  layoutsBetween(from, to) {
    const standing = this.layouts.filter((l) => l.frame <= from).at(-1);
    return [standing, ...this.layouts.filter((l) => l.frame > from && l.frame <= to)].filter(Boolean);
  }
}

// Every text box inside the canvas, within its safe area; the canvas the size the page draws.
function assertTextsOnScreen(layouts, canvas, where) {
  assert.ok(layouts.length > 0, `${where}: the page wrote no layout`);
  for (const layout of layouts) {
    assert.deepEqual(layout.screen, canvas, `${where}: the layout's screen at tick ${layout.frame}`);
    const [left, top, right, bottom] = layout.safe;
    const [width, height] = layout.screen;
    for (const { text, box: [x, y, w, h] } of layout.texts) {
      const inside = x >= left - 1 && y >= top - 1 && x + w <= width - right + 1 && y + h <= height - bottom + 1;
      assert.ok(inside, `${where}, tick ${layout.frame}: "${text}" at (${x}, ${y}, ${w}, ${h}) leaves the ` +
        `${width} x ${height} screen's safe area (${layout.safe})`);
    }
  }
}

// Colour buckets (4 bits a channel) that cover at least 0.5 % of the picture.
function commonColours(picture) {
  const counts = new Map();
  let samples = 0;
  for (let i = 0; i < picture.rgb.length; i += 3 * 5, ++samples) {
    const key = (picture.rgb[i] >> 4) << 8 | (picture.rgb[i + 1] >> 4) << 4 | picture.rgb[i + 2] >> 4;
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return [...counts.values()].filter((n) => n >= samples * 0.005).length;
}

// Share of the pixels (sampled) where two pictures of one size differ clearly.
function differingShare(a, b) {
  let differ = 0, samples = 0;
  for (let i = 0; i < a.rgb.length; i += 3 * 5, ++samples) {
    const d = Math.abs(a.rgb[i] - b.rgb[i]) + Math.abs(a.rgb[i + 1] - b.rgb[i + 1]) + Math.abs(a.rgb[i + 2] - b.rgb[i + 2]);
    differ += d > 60 ? 1 : 0;
  }
  return differ / samples;
}

const served = servedPage(site);

for (const [orientation, width, height] of [['portrait', 390, 844], ['landscape', 844, 390]]) {
  test(`the five screens in ${orientation} keep their texts on the screen and look their own`, async (t) => {
    const context = await served.browser.newContext({
      viewport: { width, height }, deviceScaleFactor: ratio, isMobile: true, hasTouch: true,
    });
    const game = new ScreensPage(await context.newPage());
    const input = encodeURIComponent(`data:text/plain,${encodeURIComponent(script)}`);
    await game.page.goto(`${served.baseUrl}/index.html?trace&layout&seed=1&input=${input}`);
    const canvas = [width * drawnPerCss, height * drawnPerCss];
    mkdirSync(shots, { recursive: true });

    const pictures = [];
    let from = 0;
    for (const screen of screens) {
      const up = await game.frame(`the ${screen.name} is up`, screen.up, from);
      await game.frame(`the ${screen.name} settled`, () => true, up.frame + settle);
      const shotFrom = game.tick;
      const file = path.join(shots, `screen-${orientation}-${screen.name}.png`);
      writeFileSync(file, await game.page.screenshot());
      const shotTo = game.tick;
      // Nothing came or went while the picture was taken: the screen still stood.
      const changed = game.frames.find((f) => f.frame > up.frame && f.frame <= shotTo &&
        f.events.some((e) => e.screen || (e.panel && e.panel !== 'playGroup')));
      assert.equal(changed, undefined, `the ${screen.name} changed before its picture was taken`);

      const picture = decodePng(readFileSync(file));
      assert.deepEqual([picture.width, picture.height], [width * ratio, height * ratio]);
      const colours = commonColours(picture);
      assert.ok(colours >= 6, `the ${screen.name} has ${colours} common colours only`);
      const layouts = game.layoutsBetween(up.frame, shotTo);
      assertTextsOnScreen(layouts, canvas, `the ${screen.name}`);
      if (screen.text) {
        const drawn = layouts.at(-1).texts.map((text) => text.text);
        assert.ok(drawn.includes(screen.text), `the ${screen.name} shows no "${screen.text}": ${drawn}`);
      }
      pictures.push({ name: screen.name, picture });
      t.diagnostic(`${screen.name}: ${path.relative(repo, file)} (ticks ${shotFrom} to ${shotTo})`);
      from = shotTo;
    }

    for (let i = 0; i < pictures.length; ++i) {
      for (let j = i + 1; j < pictures.length; ++j) {
        const share = differingShare(pictures[i].picture, pictures[j].picture);
        assert.ok(share > 0.05, `the ${pictures[i].name} and the ${pictures[j].name} differ in ` +
          `${(share * 100).toFixed(1)} % of the picture only`);
      }
    }
    assert.deepEqual(game.failures, [], 'errors on the page or in the game log');
    await context.close();
  });
}
