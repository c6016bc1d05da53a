// The page's copy of the data folder: the same JSON values in fewer bytes, the authors' notes
// left out.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { minifyJson, packData } from '../pack-data.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

test('minified JSON keeps strings and numbers as they are written', () => {
  const cases = [
    ['{ "a" : 1.0,\n\t"b": [ 1, -2e3 ] }', '{"a":1.0,"b":[1,-2e3]}'],
    ['{"text": "two  spaces, a \\"quote\\" and a \\\\"  }', '{"text":"two  spaces, a \\"quote\\" and a \\\\"}'],
    ['[ "\\\\", "x" ]', '["\\\\","x"]'],
    ['\r\n{}\r\n', '{}'],
  ];
  for (const [text, minified] of cases) assert.equal(minifyJson(text), minified, text);
  assert.throws(() => minifyJson('{"open'), /runs to the end/);
});

test('the packed data folder holds every data file but the notes, with the same values', () => {
  const out = mkdtempSync(path.join(tmpdir(), 'tilerunner-packed-'));
  try {
    packData(path.join(repo, 'data'), out);
    const filesOf = (folder, under = '') => readdirSync(path.join(folder, under), { withFileTypes: true })
      .flatMap((e) => e.isDirectory() ? filesOf(folder, path.join(under, e.name)) : [path.join(under, e.name)]);
    const source = filesOf(path.join(repo, 'data'));
    assert.deepEqual(filesOf(out).sort(), source.filter((f) => !f.endsWith('.md')).sort());
    for (const file of filesOf(out)) {
      const packed = readFileSync(path.join(out, file), 'utf8');
      const original = readFileSync(path.join(repo, 'data', file), 'utf8');
      assert.deepEqual(JSON.parse(packed), JSON.parse(original), file);
      assert.ok(packed.length < original.length, `${file} did not shrink`);
    }
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
});
