// What the browser tests share: the site served on a free port, Debian's
// Chromium driven by playwright-core, the canvas read back, and the desktop
// build's replays to compare with.
import { spawn, spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.LUMEN_WEB_SITE ?? join(root, 'build/web/site');
export const desktopGame = process.env.LUMEN_DESKTOP_GAME ?? join(root, 'build/test/platformer');
export const shots = join(root, 'build/web/test-shots');
// The first level's solution, and the level list its sums were made with:
// that level alone.
export const walkSolution = join(root, 'tests/e2e/solutions/1-walk.script');
export const walkLevels = '1\nlevels/1-walk.txt\n';
mkdirSync(shots, { recursive: true });

// Starts the site's server; resolves to its address and a stop function.
export function serveSite() {
  const server = spawn('node', [join(root, 'web/serve.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolveServe, reject) => {
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (found) resolveServe({ url: found[0], stop: () => server.kill() });
    });
  });
}

export function launchBrowser() {
  return chromium.launch({ executablePath: process.env.LUMEN_CHROMIUM ?? '/usr/bin/chromium',
                           args: ['--no-sandbox'] });
}

// Opens the game's page; `beforeStart` (a function of FS, ENV and `data`, run
// in the page) may set settings and files before the program starts.
// Resolves once the first frame is on the canvas, with the console's lines
// and, of them, the errors.
export async function openGame(browser, url, beforeStart, data = null) {
  const page = await browser.newPage({ viewport: { width: 900, height: 700 } });
  const console = [];
  const errors = [];
  page.on('console', (message) => console.push(message.text()));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  page.on('pageerror', (error) => console.push(`page error: ${error.message}`));
  if (beforeStart) {
    await page.addInitScript(`window.lumenBeforeStart = (Module, FS, ENV) =>
      (${beforeStart.toString()})(FS, ENV, ${JSON.stringify(data)});`);
  }
  await page.goto(url);
  await page.waitForFunction(() => window.lumenStats && window.lumenStats.firstPresent !== null,
                             null, { timeout: 30000 });
  return { page, console, errors };
}

// The canvas's pixels as RGB bytes.
export async function canvasRgb(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('game');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// Waits until the page has shown `count` more frames.
export async function framesPass(page, count) {
  const start = await page.evaluate(() => window.lumenStats.presents);
  await page.waitForFunction((until) => window.lumenStats.presents >= until, start + count);
}

// Lets the page run that many animation frames.
export function animationFrames(page, count) {
  return page.evaluate((n) => new Promise((done) => {
    const next = () => (--n > 0 ? requestAnimationFrame(next) : done());
    requestAnimationFrame(next);
  }), count);
}

// Waits until the program has taken every input and shown what came of it:
// it waits for more (a message screen), or three frames passed (a level).
export async function settle(page) {
  await page.waitForFunction(() => Module.lumenInputPending && !Module.lumenInputPending(), null,
                             { timeout: 30000 });
  const presents = await page.evaluate(() => window.lumenStats.presents);
  await page.waitForFunction((start) => Module.lumenIdle() || window.lumenStats.presents >= start + 3,
                             presents, { timeout: 30000 });
}

// The events LUMEN_RECORD wrote to /input.txt, without their frame and peek
// (and without the pictures' sums).
export async function recordedEvents(page) {
  const text = await page.evaluate(() => FS.readFile('/input.txt', { encoding: 'utf8' }));
  return text.split('\n').filter((line) => line && !line.startsWith('#') && !line.startsWith('sum '))
    .map((line) => line.split(' ').slice(2).join(' '));
}

// Key events without repeats: a key-down of a key already down (one held past
// the repeat delay, as on a slow machine) is left out.
export function keysOnce(events) {
  const down = new Set();
  return events.filter((event) => {
    const [kind, key] = event.split(' ');
    if (kind === 'up') {
      down.delete(key);
      return true;
    }
    if (kind !== 'down' || down.has(key)) return false;
    down.add(key);
    return true;
  });
}

// Waits until the canvas stays the same over ten animation frames; returns it.
export async function restingCanvas(page) {
  let last = await canvasRgb(page);
  for (;;) {
    await animationFrames(page, 10);
    const now = await canvasRgb(page);
    if (now.equals(last)) return now;
    last = now;
  }
}

// Plays a replay in the desktop build, headless, from the demo folder (or a
// copy of it whose levels.txt is `levels`), to its end or an Escape, with a
// state folder of its own (no progress of the user's), with the given
// arguments and any further settings; returns the folder of its snapshots.
export function desktopReplay(scriptPath, frames, args = [], settings = {}, levels = null) {
  const out = mkdtempSync(join(tmpdir(), 'lumen-desktop-'));
  let demo = join(root, 'demo');
  if (levels !== null) {
    cpSync(demo, join(out, 'demo'), { recursive: true });
    demo = join(out, 'demo');
    writeFileSync(join(demo, 'levels.txt'), levels);
  }
  const run = spawnSync(desktopGame, args, {
    cwd: demo,
    env: { ...process.env, SDL_VIDEODRIVER: 'dummy', LUMEN_REPLAY: scriptPath, XDG_STATE_HOME: out,
           LUMEN_SNAPSHOTS: `${out}:${frames.join(',')}`, ASAN_OPTIONS: 'detect_leaks=0', ...settings },
    encoding: 'utf8', timeout: 60000,
  });
  if (run.status !== 3 && run.status !== 0) throw new Error(`the desktop replay ended with ${run.status}: ${run.stderr}`);
  return out;
}
