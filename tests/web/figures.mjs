// The web build's figures: the site's size (gzipped, as a host would send
// it), the time from page load to the first message, and the frames shown
// per second over 10 s of play beside the browser's own animation frames.
// Run by scripts/web-figures; prints a table, asserts nothing.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, openGame, serveSite, site } from './harness.mjs';

function siteSize() {
  let raw = 0, gzipped = 0;
  for (const name of readdirSync(site).sort()) {
    const bytes = readFileSync(join(site, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    console.log(`  ${name.padEnd(20)} ${String(bytes.length).padStart(9)} B, gzipped ${String(packed).padStart(9)} B`);
    raw += bytes.length;
    gzipped += packed;
  }
  console.log(`site: ${raw} B, gzipped ${gzipped} B (${(gzipped / 1048576).toFixed(2)} MiB)`);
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
