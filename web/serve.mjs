// Serves a folder of static files on 127.0.0.1: node web/serve.mjs FOLDER PORT
// (port 0: any free one; the address is printed). Only regular files whose real
// path lies inside the folder's are served. LUMEN_SERVE_IDLE_MS sets how long a
// connection may stay idle or take over its headers (default 10000).
import { constants } from 'node:fs';
import { open, realpath } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pipeline } from 'node:stream';

const root = resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 8000);
const idleSetting = Number(process.env.LUMEN_SERVE_IDLE_MS);
const idleMs = Number.isFinite(idleSetting) && idleSetting > 0 ? idleSetting : 10000;
const maxConnections = 256;
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8', '.png': 'image/png', '.css': 'text/css',
};
// Errors that mean the name leads to no file; any other is the server's fault.
const missing = new Set(['ENOENT', 'ENOTDIR', 'ELOOP', 'ENXIO', 'ENAMETOOLONG']);
// Never waits on a FIFO or a device; never follows a link swapped in late.
const openFlags = constants.O_RDONLY | constants.O_NONBLOCK | constants.O_NOFOLLOW;

function log(what, error) {
  console.error(`serve: ${what}: ${error.message}`);
}

const closeQuietly = (handle) => handle.close().catch((error) => log('close', error));

function answer(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain' });
  response.end(`${text}\n`);
}

const within = (folder, path) => path.startsWith(folder.endsWith(sep) ? folder : folder + sep);

// The path a request names inside the folder, or null when it names none.
function requestedPath(url) {
  try {
    const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    return within(root, file) && !file.includes('\0') ? file : null;
  } catch {
    return null;  // a malformed address
  }
}

// The open regular file a request names, or null; throws on errors reading it.
async function openFile(realRoot, path) {
  const real = await realpath(path);
  if (!within(realRoot, real)) return null;
  const handle = await open(real, openFlags);
  const info = await handle.stat().catch((error) => {
    closeQuietly(handle);
    throw error;
  });
  if (info.isFile()) return { handle, real };
  closeQuietly(handle);
  return null;
}

async function openOrNull(realRoot, path) {
  try {
    return await openFile(realRoot, path);
  } catch (error) {
    if (missing.has(error.code)) return null;
    throw error;
  }
}

function send(request, response, file) {
  response.writeHead(200, {
    'Content-Type': types[extname(file.real)] ?? 'application/octet-stream',
    'Cache-Control': 'no-cache',
  });
  if (request.method === 'HEAD') {
    closeQuietly(file.handle);
    response.end();
    return;
  }
  // A failure once the header is out can only cut the answer short; a client
  // that leaves early is no failure of ours.
  pipeline(file.handle.createReadStream(), response, (error) => {
    if (error && error.code !== 'ERR_STREAM_PREMATURE_CLOSE') log(file.real, error);
  });
}

async function serveRequest(realRoot, request, response) {
  const path = requestedPath(request.url);
  const file = path && await openOrNull(realRoot, path);
  if (!file) return answer(response, 404, 'Not found');
  if (request.method === 'GET' || request.method === 'HEAD') return send(request, response, file);
  closeQuietly(file.handle);
  answer(response, 405, 'Method not allowed');
}

function respond(realRoot, request, response) {
  serveRequest(realRoot, request, response).catch((error) => {
    log(request.url, error);
    if (response.headersSent) response.destroy();
    else answer(response, 500, 'Internal server error');
  });
}

// Bounds what clients can hold: connections, idle time, slow headers.
function limit(server) {
  server.maxConnections = maxConnections;
  server.setTimeout(idleMs);
  server.headersTimeout = idleMs;
  server.requestTimeout = 3 * idleMs;
  server.keepAliveTimeout = Math.min(5000, idleMs);
}

const realRoot = await realpath(root);
const server = createServer({ connectionsCheckingInterval: Math.max(100, idleMs / 4) },
                            (request, response) => respond(realRoot, request, response));
limit(server);
server.listen(port, '127.0.0.1', function () {
  console.log(`Serving ${root} on http://127.0.0.1:${this.address().port}/ (Ctrl+C stops)`);
});
