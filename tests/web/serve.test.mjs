// The page server (web/serve.mjs) on a site folder made here: what it serves,
// what it refuses, and that no file, link or client can crash it or lead it
// out of the folder. Needs only node: `node --test tests/web/serve.test.mjs`.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync }
  from 'node:fs';
import { EventEmitter, once } from 'node:events';
import { request } from 'node:http';
import { connect, createServer as createNetServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

const serveScript = join(dirname(fileURLToPath(import.meta.url)), '../../web/serve.mjs');
const bigSize = 8 << 20;
const limits = { timeout: 60000 };  // a server that never closes a connection fails, not hangs

// A site with regular files, links in and out of it, and names that are no
// regular file. The folder is open to all: the server may run as nobody.
function makeSite() {
  process.umask(0o022);  // whatever the caller's mask, nobody can read what is made here
  const folder = mkdtempSync(join(tmpdir(), 'lumen-serve-'));
  chmodSync(folder, 0o755);
  const site = join(folder, 'site');
  mkdirSync(join(site, 'sub'), { recursive: true });
  writeFileSync(join(site, 'index.html'), '<p>home</p>');
  writeFileSync(join(site, 'sub/page.txt'), 'inner page');
  writeFileSync(join(site, 'big.data'), Buffer.alloc(bigSize, 7));
  writeFileSync(join(site, 'secret.txt'), 'unreadable');
  chmodSync(join(site, 'secret.txt'), 0);
  mkdirSync(join(site, 'folder.txt'));
  symlinkSync('sub/page.txt', join(site, 'inside-link.txt'));
  symlinkSync('/etc', join(site, 'etc'));
  symlinkSync('/etc/passwd', join(site, 'passwd'));
  symlinkSync('no-such-file', join(site, 'dangling.txt'));
  symlinkSync('loop.txt', join(site, 'loop.txt'));
  assert.equal(spawnSync('mkfifo', [join(site, 'pipe.txt')]).status, 0);
  copyFileSync(serveScript, join(folder, 'serve.mjs'));
  const socket = createNetServer().listen(join(site, 'socket.txt'));
  return { folder, site, socket };
}

// As root every file is readable; as nobody, one without permissions is not.
function serverCommand(folder, site) {
  const command = ['node', join(folder, 'serve.mjs'), site, '0'];
  if (process.getuid() !== 0) return command;
  return ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups', ...command];
}

// Starts the server; resolves once it prints its address.
function startServer(folder, site, idleMs) {
  const [program, ...args] = serverCommand(folder, site);
  const child = spawn(program, args, { env: { ...process.env, LUMEN_SERVE_IDLE_MS: String(idleMs) },
                                       stdio: ['ignore', 'pipe', 'pipe'] });
  const server = { child, log: '', exited: false, logged: new EventEmitter() };
  child.stderr.on('data', (chunk) => {
    server.log += chunk;
    server.logged.emit('line');
  });
  child.on('exit', () => { server.exited = true; });
  return new Promise((resolveStart, reject) => {
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`the server ended with status ${code}: ${server.log}`)));
    child.stdout.on('data', (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(chunk));
      if (found) resolveStart(Object.assign(server, { port: Number(found[1]) }));
    });
  });
}

// One request with the path sent as it is; resolves to status and body.
function fetchRaw(port, path, method = 'GET') {
  return new Promise((resolveFetch, reject) => {
    const sent = request({ host: '127.0.0.1', port, path, method, agent: false, timeout: 10000 }, (answer) => {
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('end', () => resolveFetch({ status: answer.statusCode, body: Buffer.concat(chunks).toString() }));
    });
    sent.on('timeout', () => sent.destroy(new Error(`no answer to ${path}`)));
    sent.on('error', reject);
    sent.end();
  });
}

// Opens a loopback connection that reads and drops what comes; `closed`
// resolves when the server ends it.
function openConnection(port) {
  const socket = connect(port, '127.0.0.1').resume();
  socket.on('error', () => {});  // a refused connection shows as closed
  const closed = new Promise((resolveClose) => socket.on('close', resolveClose));
  return { socket, closed };
}

// Resolves once the server's standard error matches `pattern`.
async function logged(target, pattern) {
  while (!pattern.test(target.log)) await once(target.logged, 'line');
}

const delay = (ms) => new Promise((resolveDelay) => setTimeout(resolveDelay, ms));

let site;
let server;

before(async () => {
  site = makeSite();
  server = await startServer(site.folder, site.site, 500);
});

after(() => {
  server?.child.kill();
  site.socket.close();
  rmSync(site.folder, { recursive: true, force: true });
});

async function assertAlive(target) {
  assert.equal(target.exited, false, 'the server is still running');
  assert.equal((await fetchRaw(target.port, '/')).status, 200);
}

// A connection the client has closed still counts until the server sees it
// close: a new one may be turned away meanwhile, so it is asked again for a while.
async function assertAliveOnceFreed(target) {
  const deadline = Date.now() + 5000;
  for (;;) {
    try {
      return await assertAlive(target);
    } catch (error) {
      if (error.code !== 'ECONNRESET' || Date.now() > deadline) throw error;
      await delay(50);
    }
  }
}

test('regular files inside the site are served, through links inside it too', limits, async () => {
  const cases = [
    ['/', 'GET', '<p>home</p>'],
    ['/index.html', 'GET', '<p>home</p>'],
    ['/sub/page.txt', 'GET', 'inner page'],
    ['/inside-link.txt', 'GET', 'inner page'],
    ['/sub/page.txt', 'HEAD', ''],
  ];
  for (const [path, method, body] of cases) {
    assert.deepEqual(await fetchRaw(server.port, path, method), { status: 200, body }, `${method} ${path}`);
  }
  assert.equal((await fetchRaw(server.port, '/sub/page.txt', 'POST')).status, 405);
});

test('names outside the site or of no regular file are not found', limits, async () => {
  const paths = ['/etc/passwd', '/passwd', '/../../etc/passwd', '/%2e%2e/%2e%2e/etc/passwd',
                 '/sub/..%2f..%2f..%2fetc/passwd', '/folder.txt', '/dangling.txt', '/pipe.txt',
                 '/loop.txt', '/socket.txt', '/missing.txt', '/sub', '/%00', '/%zz',
                 `/${'long'.repeat(2000)}.txt`];
  for (const path of paths) {
    assert.equal((await fetchRaw(server.port, path)).status, 404, path);
  }
  await assertAlive(server);
});

test('a file it cannot read is answered with 500 and logged', limits, async () => {
  assert.deepEqual(await fetchRaw(server.port, '/secret.txt'), { status: 500, body: 'Internal server error\n' });
  await logged(server, /secret\.txt.*permission denied/i);
  await assertAlive(server);
});

test('a client that leaves in the middle of a file ends only its own answer', limits, async () => {
  const left = new Promise((resolveLeft) => {
    const sent = request({ host: '127.0.0.1', port: server.port, path: '/big.data', agent: false }, (answer) => {
      answer.once('data', () => { sent.destroy(); resolveLeft(); });
    });
    sent.on('error', () => {});
    sent.end();
  });
  await left;
  assert.equal((await fetchRaw(server.port, '/big.data')).body.length, bigSize);
  await assertAlive(server);
});

test('idle connections, slow headers and idle keep-alive connections are closed', limits, async () => {
  const silent = Array.from({ length: 10 }, () => openConnection(server.port));
  const slow = openConnection(server.port);
  slow.socket.write('GET / HTTP/1.1\r\n');
  const trickle = setInterval(() => slow.socket.write('X: y\r\n'), 100);
  const kept = openConnection(server.port);
  kept.socket.write('GET / HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n');
  await Promise.all([...silent, slow, kept].map((connection) => connection.closed));
  clearInterval(trickle);
  await assertAlive(server);
});

test('at most 256 connections are held at once; the rest are closed at once', limits, async () => {
  const busy = await startServer(site.folder, site.site, 60000);
  try {
    const held = Array.from({ length: 300 }, () => openConnection(busy.port));
    let closedCount = 0;
    held.forEach((connection) => connection.closed.then(() => { closedCount += 1; }));
    while (closedCount < 44) await delay(20);
    await delay(200);
    assert.equal(closedCount, 44, 'the connections over the limit are closed, the others kept');
    held.forEach((connection) => connection.socket.destroy());
    await Promise.all(held.map((connection) => connection.closed));
    await assertAliveOnceFreed(busy);
  } finally {
    busy.child.kill();
  }
});
