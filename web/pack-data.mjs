// Copies the game's data folder for the page's package: every file but the authors' notes
// (*.md), each JSON file without the whitespace between its tokens. Strings and numbers stay as
// they are written ("1.0" stays a float), so the game reads the same values from fewer bytes.
//
//   node web/pack-data.mjs DATA OUT     (the web build runs it)
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The JSON text without whitespace outside strings.
export function minifyJson(text) {
  let out = '';
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (c === '"') {
      let end = i + 1;
      while (end < text.length && text[end] !== '"') end += text[end] === '\\' ? 2 : 1;
      if (end >= text.length) throw new Error('a string runs to the end of the text');
      out += text.slice(i, end + 1);
      i = end;
    } else if (c !== ' ' && c !== '\t' && c !== '\n' && c !== '\r') {
      out += c;
    }
  }
  return out;
}

export function packData(from, to) {
  for (const entry of readdirSync(from, { withFileTypes: true })) {
    const source = path.join(from, entry.name);
    const target = path.join(to, entry.name);
    if (entry.isDirectory()) {
      packData(source, target);
    } else if (path.extname(entry.name) !== '.md') {
      mkdirSync(to, { recursive: true });
      const bytes = readFileSync(source);
      writeFileSync(target, path.extname(entry.name) === '.json' ? minifyJson(bytes.toString('utf8')) : bytes);
    }
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [from, to] = process.argv.slice(2);
  if (!from || !to) {
    console.error('usage: node pack-data.mjs DATA OUT');
    process.exit(2);
  }
  rmSync(to, { recursive: true, force: true });
  packData(from, to);
}
