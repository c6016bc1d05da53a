// The pictures of the built page (./web.sh): each of assets/ goes in recompressed, with the same
// pixels as the committed file and in no more bytes, and the page's packed data holds that copy
// in place of the committed one.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { decodePngRgba } from './png.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const assets = path.join(repo, 'assets');
const packed = path.join(repo, 'build-webapp', 'packed-pictures');
const pictures = readdirSync(assets, { recursive: true }).filter((name) => name.endsWith('.png'));

test('each picture keeps its pixels in no more bytes', () => {
  assert.ok(pictures.length > 0, 'assets/ holds no pictures');
  for (const name of pictures) {
    const original = readFileSync(path.join(assets, name));
    const copy = readFileSync(path.join(packed, name));
    assert.ok(copy.length <= original.length, `${name}: ${copy.length} bytes, from ${original.length}`);
    const [before, after] = [original, copy].map(decodePngRgba);
    assert.deepEqual([after.width, after.height], [before.width, before.height], name);
    assert.ok(after.rgba.equals(before.rgba), `${name}: the pixels changed`);
  }
});

test("the page's data holds the recompressed copies, not the committed files", () => {
  const data = readFileSync(path.join(repo, 'build-webapp', 'site', 'tilerunner.data'));
  for (const name of pictures) {
    const original = readFileSync(path.join(assets, name));
    const copy = readFileSync(path.join(packed, name));
    assert.ok(data.includes(copy), `${name}: its copy is not in the page's data`);
    if (!copy.equals(original))
      assert.ok(!data.includes(original), `${name}: the committed file went in too`);
  }
});
