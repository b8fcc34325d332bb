// The web build's figures: the size of the game's page and of the examples'
// pages (gzipped, as a host would send them), the time from page load to the
// first message, and the frames shown per second over 10 s of play beside the
// browser's own animation frames.
// Run by scripts/web-figures; prints a table, asserts nothing.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, openGame, serveSite, site } from './harness.mjs';

function packed(path) {
  const bytes = readFileSync(path);
  return { raw: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
}

function mib(bytes) {
  return `${(bytes / 1048576).toFixed(2)} MiB`;
}

// The files of a folder and of its subfolders, raw and gzipped.
function folderSize(folder) {
  const total = { raw: 0, gzipped: 0 };
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const size = entry.isDirectory() ? folderSize(join(folder, entry.name)) : packed(join(folder, entry.name));
    total.raw += size.raw;
    total.gzipped += size.gzipped;
  }
  return total;
}

// The game's page file by file (the site's top folder), then the examples'
// pages in its subfolders.
function siteSize() {
  const page = { raw: 0, gzipped: 0 };
  for (const entry of readdirSync(site, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    if (entry.isDirectory()) continue;
    const size = packed(join(site, entry.name));
    console.log(`  ${entry.name.padEnd(20)} ${String(size.raw).padStart(9)} B, gzipped ${String(size.gzipped).padStart(9)} B`);
    page.raw += size.raw;
    page.gzipped += size.gzipped;
  }
  console.log(`the game's page: ${page.raw} B (${mib(page.raw)}), gzipped ${page.gzipped} B (${mib(page.gzipped)})`);
  for (const entry of readdirSync(site, { withFileTypes: true })) {
    if (!entry.isDirectory()) continue;
    const size = folderSize(join(site, entry.name));
    console.log(`${entry.name}/: ${size.raw} B (${mib(size.raw)}), gzipped ${size.gzipped} B (${mib(size.gzipped)})`);
  }
}

async function firstMessage(browser, url, loads) {
  const times = [];
  for (let i = 0; i < loads; i++) {
    const { page } = await openGame(browser, url);
    times.push(await page.evaluate(() => window.lumenStats.firstPresent));
    await page.close();
  }
  times.sort((a, b) => a - b);
  console.log(`first message after page load: median ${times[loads >> 1].toFixed(0)} ms ` +
              `(of ${loads} loads: ${times.map((t) => t.toFixed(0)).join(', ')})`);
}

// Walks right and left and jumps for 10 s, noting when each frame is shown
// and each of the page's animation frames over the same time. The game shows
// a frame only when its picture changes (standing at a wall, none), so the
// rate while it moves is what counts: frames shown less than two animation
// frames after the last.
async function framesPerSecond(browser, url) {
  const { page } = await openGame(browser, url);
  await page.keyboard.press('Enter');
  await page.evaluate(() => {
    window.presentTimes = [];
    const counted = Module.onPresent;
    Module.onPresent = () => { presentTimes.push(performance.now()); counted(); };
    window.frameTimes = [];
    const note = (time) => { frameTimes.push(time); requestAnimationFrame(note); };
    requestAnimationFrame(note);
  });
  for (let second = 0; second < 10; second++) {
    const key = second % 4 < 2 ? 'ArrowRight' : 'ArrowLeft';
    await page.keyboard.down(key);
    await page.keyboard.press('Space');
    await page.waitForTimeout(1000);
    await page.keyboard.up(key);
  }
  const [shown, frames] = await page.evaluate(() => [presentTimes, frameTimes]);
  const seconds = (frames[frames.length - 1] - frames[0]) / 1000;
  const browserRate = (frames.length - 1) / seconds;
  const gaps = shown.slice(1).map((time, i) => time - shown[i]);
  const moving = gaps.filter((gap) => gap < 2000 / browserRate);
  const movingRate = moving.length / (moving.reduce((sum, gap) => sum + gap, 0) / 1000);
  console.log(`over ${seconds.toFixed(1)} s of play: the browser's animation frames ${browserRate.toFixed(1)} ` +
              `a second; frames shown ${(shown.length / seconds).toFixed(1)} a second in all, ` +
              `${movingRate.toFixed(1)} a second while the picture moves ` +
              `(${moving.length} of ${gaps.length} frames followed the last within two animation frames)`);
  await page.close();
}

const server = await serveSite();
const browser = await launchBrowser();
try {
  siteSize();
  await firstMessage(browser, server.url, 5);
  await framesPerSecond(browser, server.url);
} finally {
  await browser.close();
  server.stop();
}
