// A static file server for the built page, on 127.0.0.1 only: `node web/serve.mjs FOLDER [PORT]`
// (./web.sh --serve), or startServer(folder, port) from the end-to-end test (port 0 picks a free
// one). Answers with the types browsers insist on (application/wasm streams the module) and
// nothing outside the folder.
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
    response.writeHead(200, {
      'content-type': TYPES[path.extname(file)] || 'application/octet-stream',
      'content-length': stat.size,
      'cache-control': 'no-cache',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(file).pipe(response);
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
