// A static file server for the built page, on 127.0.0.1 only: `node web/serve.mjs FOLDER [PORT]`
// (./web.sh --serve), or startServer(folder, port) from the end-to-end test (port 0 picks a free
// one). Answers with the types browsers insist on (application/wasm streams the module) and
// nothing outside the folder. Sends the brotli (FILE.br) or gzip (FILE.gz) copy that web.sh made
// where the browser takes it. Every answer carries a tag of the file's version, and a browser
// that asks again with the tag it has gets a bodiless "not modified": the names stay the same
// from build to build, so nothing is kept without asking (the service worker keeps the page for
// when there is no network).
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
};

// The file a request path names under `root`, or null when it leaves the folder.
export function fileFor(root, requestPath) {
  let name;
  try {
    name = decodeURIComponent(requestPath.split('?')[0]);
  } catch {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(root, '.' + path.posix.normalize('/' + name));
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

// The copy to send for `accepted` (the request's accept-encoding): its encoding and file.
async function encodedCopy(file, accepted = '') {
  const takes = (coding) => accepted.split(',').some((part) => part.trim().split(';')[0] === coding);
  for (const [coding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!takes(coding)) continue;
    const stat = await fs.stat(file + suffix).catch(() => null);
    if (stat?.isFile()) return { coding, file: file + suffix, stat };
  }
  return null;
}

export function startServer(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const file = fileFor(root, request.url);
    const stat = file && (await fs.stat(file).catch(() => null));
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}"`;
    const headers = { 'cache-control': 'no-cache', etag: tag, vary: 'accept-encoding' };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    const copy = await encodedCopy(file, request.headers['accept-encoding']);
    response.writeHead(200, {
      ...headers,
      'content-type': TYPES[path.extname(file)] || 'application/octet-stream',
      'content-length': (copy?.stat ?? stat).size,
      ...(copy && { 'content-encoding': copy.coding }),
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(copy?.file ?? file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await startServer(folder, Number(port));
  console.log(`serving ${path.resolve(folder)} on http://127.0.0.1:${server.address().port}/`);
}
