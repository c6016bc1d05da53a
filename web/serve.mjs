// A static file server for the built page, on 127.0.0.1 only: `node web/serve.mjs FOLDER [PORT]
// [--board URL]` (./web.sh --serve), or startServer(folder, port, {board}) from the end-to-end
// tests (port 0 picks a free one). Answers with the types browsers insist on (application/wasm
// streams the module) and nothing outside the folder. With a board (the leaderboard service,
// http://HOST:PORT), requests under /api/ are passed on to it, so that the page reaches its board
// at its own origin. Sends the brotli (FILE.br) or gzip (FILE.gz) copy that web.sh made
// where the browser takes it. Every answer carries a tag of the file's version, and a browser
// that asks again with the tag it has gets a bodiless "not modified": the names stay the same
// from build to build, so nothing is kept without asking (the service worker keeps the page for
// when there is no network).
import { createReadStream, promises as fs } from 'node:fs';
import { createServer, request as httpRequest } from 'node:http';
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

// Headers that belong to one connection and are not passed on.
const HOP_BY_HOP = new Set(['connection', 'keep-alive', 'proxy-authenticate', 'proxy-authorization',
  'te', 'trailer', 'transfer-encoding', 'upgrade', 'host']);

function passedOn(headers) {
  return Object.fromEntries(Object.entries(headers).filter(([name]) => !HOP_BY_HOP.has(name)));
}

function isBoardPath(requestPath) {
  const name = requestPath.split('?')[0];
  return name === '/api' || name.startsWith('/api/');
}

// Passes the request on to the board as it came (method, path, body, headers) and its answer
// back as it is, marked to be kept by no cache: scores change with every run. A board that cannot
// be reached is a 502, which the game takes as "try again later".
function proxyToBoard(board, request, response) {
  const noStore = { 'cache-control': 'no-store' };
  const forwarded = httpRequest({
    host: board.hostname,
    port: board.port,
    method: request.method,
    path: request.url,
    headers: { ...passedOn(request.headers), 'x-forwarded-for': request.socket.remoteAddress },
  }, (answer) => {
    response.writeHead(answer.statusCode, { ...passedOn(answer.headers), ...noStore });
    answer.pipe(response);
  });
  forwarded.on('error', (error) => {
    if (response.headersSent) {
      response.destroy(error);
      return;
    }
    response.writeHead(502, { 'content-type': 'application/json', ...noStore });
    response.end(JSON.stringify({ error: `the board cannot be reached (${error.code || error.message})` }) + '\n');
  });
  request.pipe(forwarded);
}

export function startServer(folder, port = 0, { board } = {}) {
  const root = path.resolve(folder);
  const boardUrl = board && new URL(board);
  const server = createServer(async (request, response) => {
    if (boardUrl && isBoardPath(request.url)) {
      proxyToBoard(boardUrl, request, response);
      return;
    }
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
  const args = process.argv.slice(2);
  const boardAt = args.indexOf('--board');
  const board = boardAt >= 0 ? args.splice(boardAt, 2)[1] : undefined;
  const [folder, port = '8080'] = args;
  if (!folder || args.length > 2 || (boardAt >= 0 && !/^http:\/\/[^/]+$/.test(board || ''))) {
    console.error('usage: node serve.mjs FOLDER [PORT] [--board http://HOST:PORT]');
    process.exit(2);
  }
  const server = await startServer(folder, Number(port), { board });
  console.log(`serving ${path.resolve(folder)} on http://127.0.0.1:${server.address().port}/` +
    (board ? `, the board's /api/ from ${board}` : ''));
}
