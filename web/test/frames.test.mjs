// How smoothly the page plays on a phone: Debian's Chromium emulating a 390 x 844 phone at 3
// device pixels per CSS pixel, the built-in player playing TR_FRAMES_SECONDS of game time (6 by
// default; ./bench.sh asks for 60). Every animation frame of the page is timed, and then, in the
// same page and on the same canvas, the frames of a full-screen quad drawn through a picture of
// the game's samples per pixel: the least any frame at that size costs there. What counts is the
// game beside the quad, since a software-rendering browser on a shared machine is slow for both.
//
// A frame is within the refresh when it follows the last one by less than 25 ms: animation
// frames come at the display's 16.7 ms, give or take their jitter, or a whole refresh later.
//
//   TR_FRAMES_SECONDS=60 TR_FRAMES_OUT=FILE node --test web/test/frames.test.mjs
//
// TR_FRAMES_OUT gets the figures as "key value" lines for ./bench.sh's table.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { servedPage } from './served_page.mjs';


const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.TR_SITE || path.join(repo, 'build-webapp', 'site');
const seconds = Number(process.env.TR_FRAMES_SECONDS || 6);
const phone = { width: 390, height: 844, ratio: 3 };
const withinRefresh = 25;  // ms

// Share of the intervals within a refresh, the median and the worst, in ms.
function frameFigures(intervals) {
  const sorted = [...intervals].sort((a, b) => a - b);
  return {
    frames: intervals.length,
    within: intervals.filter((ms) => ms < withinRefresh).length / intervals.length,
    median: sorted[Math.floor(sorted.length / 2)],
    worst: sorted[sorted.length - 1],
  };
}

function describe({ frames, within, median, worst }) {
  return `${frames} frames, ${(within * 100).toFixed(0)} % within a refresh, median ` +
    `${median.toFixed(1)} ms, worst ${worst.toFixed(0)} ms`;
}

// Installed before the page's own scripts: an animation-frame callback of its own that keeps the
// time of every frame while `frameTimes.on`, in order with the game's (each frame runs both).
function timeFrames() {
  window.frameTimes = { on: false, at: [] };
  const tick = (now) => {
    if (window.frameTimes.on) window.frameTimes.at.push(now);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// Draws a full-screen quad every animation frame for `ms` on the page's canvas, through a
// multisampled picture of `samples` per pixel resolved into the canvas as the game's is (none
// for 1), and returns the frame times.
function drawQuads({ ms, samples }) {
  const canvas = document.getElementById('canvas');
  const gl = canvas.getContext('webgl2');
  const shader = (type, source) => {
    const s = gl.createShader(type);
    gl.shaderSource(s, '#version 300 es\n' + source);
    gl.compileShader(s);
    return s;
  };
  const program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER, `
    const vec2 corners[4] = vec2[4](vec2(-1, -1), vec2(1, -1), vec2(-1, 1), vec2(1, 1));
    out vec3 colour;
    void main() {
      vec2 at = corners[gl_VertexID];
      colour = vec3(0.4 + 0.2 * at.x, 0.5, 0.6 + 0.2 * at.y);
      gl_Position = vec4(at, 0.5, 1.0);
    }`));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER, `
    precision mediump float;
    in vec3 colour;
    out vec4 fragColor;
    void main() { fragColor = vec4(colour, 1.0); }`));
  gl.linkProgram(program);
  const width = canvas.width, height = canvas.height;
  let picture = null;
  if (samples > 1) {
    picture = gl.createFramebuffer();
    gl.bindFramebuffer(gl.FRAMEBUFFER, picture);
    for (const [format, attachment] of [[gl.RGB8, gl.COLOR_ATTACHMENT0],
      [gl.DEPTH_COMPONENT24, gl.DEPTH_ATTACHMENT]]) {
      const buffer = gl.createRenderbuffer();
      gl.bindRenderbuffer(gl.RENDERBUFFER, buffer);
      gl.renderbufferStorageMultisample(gl.RENDERBUFFER, samples, format, width, height);
      gl.framebufferRenderbuffer(gl.FRAMEBUFFER, attachment, gl.RENDERBUFFER, buffer);
    }
  }
  gl.bindVertexArray(gl.createVertexArray());
  gl.useProgram(program);
  gl.disable(gl.BLEND);
  gl.disable(gl.CULL_FACE);
  gl.enable(gl.DEPTH_TEST);
  gl.depthMask(true);
  return new Promise((resolve) => {
    const at = [];
    const frame = (now) => {
      at.push(now);
      gl.bindFramebuffer(gl.FRAMEBUFFER, picture);
      gl.viewport(0, 0, width, height);
      gl.clearColor(0.3, 0.3, 0.3, 1);
      gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
      if (picture) {
        gl.bindFramebuffer(gl.READ_FRAMEBUFFER, picture);
        gl.bindFramebuffer(gl.DRAW_FRAMEBUFFER, null);
        gl.blitFramebuffer(0, 0, width, height, 0, 0, width, height, gl.COLOR_BUFFER_BIT,
          gl.NEAREST);
      }
      if (now - at[0] < ms) requestAnimationFrame(frame);
      else resolve(at);
    };
    requestAnimationFrame(frame);
  });
}

const intervals = (times) => times.slice(1).map((t, i) => t - times[i]);

const served = servedPage(site);

test(`the page's frames over ${seconds} s of play, beside a full-screen quad`, async (t) => {
  const context = await served.browser.newContext({
    viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: phone.ratio,
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  await page.addInitScript(timeFrames);
  // Errors while the game plays fail the test. The page's module stops with a stack overflow
  // once a session with ?frames has ended, after its last line; that is only told.
  const failures = [], afterTheEnd = [];
  let over = false;
  page.on('pageerror', (error) => (over ? afterTheEnd : failures).push(String(error)));
  // The game's last line: its ticks and frames, its samples per pixel and its 3D picture's scale.
  const ended = new Promise((resolve) => page.on('console', (message) => {
    const line = /^tilerunner: (\d+) ticks in \d+ frames at (\d+) x (\d+) .*?(\d+) samples per pixel.* (\d+) % of the resolution at the end, (\d+) % at the lowest/
      .exec(message.text());
    if (!line) return;
    over = true;
    resolve({ ticks: Number(line[1]), width: Number(line[2]), height: Number(line[3]),
      samples: Number(line[4]), lastScale: Number(line[5]) / 100, lowestScale: Number(line[6]) / 100 });
  }));
  const ticks = Math.round(seconds * 60);
  await page.goto(`${served.baseUrl}/index.html?bot&seed=1&frames=${ticks}`);
  await page.waitForFunction(() => performance.getEntriesByName('tilerunner-first-frame').length > 0,
    null, { timeout: 60000 });
  await page.evaluate(() => { window.frameTimes.on = true; });
  const game = await ended;
  const gameTimes = await page.evaluate(() => {
    window.frameTimes.on = false;
    return window.frameTimes.at;
  });
  const quadTimes = await page.evaluate(drawQuads, { ms: Math.min(seconds, 20) * 1000,
    samples: game.samples });
  await context.close();
  assert.deepEqual(failures, [], 'errors on the page');
  if (afterTheEnd.length) t.diagnostic(`after the session's end: ${afterTheEnd[0]}`);

  const played = frameFigures(intervals(gameTimes));
  const quad = frameFigures(intervals(quadTimes));
  t.diagnostic(`game at ${game.width} x ${game.height}, ${game.samples} samples per pixel, 3D ` +
    `picture at ${game.lastScale} of it at the end, ${game.lowestScale} at the lowest`);
  t.diagnostic(`game: ${describe(played)}`);
  t.diagnostic(`quad: ${describe(quad)}`);
  t.diagnostic(`game / quad: median ${(played.median / quad.median).toFixed(2)} x, worst ` +
    `${(played.worst / quad.worst).toFixed(2)} x`);
  if (process.env.TR_FRAMES_OUT) {
    const lines = [`seconds ${seconds}`, `size ${game.width}x${game.height}`,
      `samples ${game.samples}`, `scale_last ${game.lastScale}`, `scale_lowest ${game.lowestScale}`];
    for (const [name, figures] of [['game', played], ['quad', quad]])
      for (const [key, value] of Object.entries(figures)) lines.push(`${name}_${key} ${value}`);
    writeFileSync(process.env.TR_FRAMES_OUT, lines.join('\n') + '\n');
  }

  assert.equal(game.ticks, ticks, 'the game ran every tick asked for');
  // The page draws at most 2 pixels per CSS pixel, and the interface at the canvas's size.
  assert.deepEqual([game.width, game.height], [phone.width * 2, phone.height * 2]);
  assert.ok(played.frames > 0 && quad.frames > 0, 'frames were timed');
  // Where most of the game's frames missed the refresh, its 3D picture went down.
  if (played.within < 0.5) assert.ok(game.lowestScale < 1, 'long frames, and the 3D kept its size');
});
