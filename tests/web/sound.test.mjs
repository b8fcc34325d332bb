// The game's sound in headless Chromium: Web Audio waits for the page's first
// key, then takes the program's mix; and a replay recorded with
// LUMEN_AUDIO_RECORD gives the same bytes in the browser as on the desktop.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { desktopReplay, launchBrowser, openGame, serveSite, settle, shots, walkLevels, walkSolution }
  from './harness.mjs';

let server;
let browser;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

test('the first key starts the audio graph, which then takes samples of the mix', async () => {
  const { page, errors } = await openGame(browser, server.url);
  await settle(page);
  assert.deepEqual(await page.evaluate(() => Module.lumenAudio()), { state: 'waiting', pulled: 0 });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Module.lumenAudio().state === 'running' && Module.lumenAudio().pulled >= 4096,
                             null, { timeout: 30000 });
  assert.deepEqual(errors, []);
  await page.close();
});

test('a replay records the same sound in the browser as on the desktop', async () => {
  const desktopFile = join(mkdtempSync(join(tmpdir(), 'lumen-sound-')), 'desktop.wav');
  desktopReplay(walkSolution, [], [], { LUMEN_AUDIO_RECORD: desktopFile }, walkLevels);
  const desktop = readFileSync(desktopFile);
  const script = readFileSync(walkSolution, 'utf8');
  const { page, errors } = await openGame(browser, server.url, (FS, ENV, data) => {
    FS.writeFile('/replay.txt', data.script);
    FS.writeFile('/demo/levels.txt', data.levels);
    ENV.LUMEN_REPLAY = '/replay.txt';
    ENV.LUMEN_AUDIO_RECORD = '/sound.wav';
  }, { script, levels: walkLevels });
  await page.waitForFunction(() => window.lumenExitStatus !== undefined, null, { timeout: 60000 });
  const recorded = Buffer.from(await page.evaluate(() => Array.from(FS.readFile('/sound.wav'))));
  writeFileSync(join(shots, 'browser-sound.wav'), recorded);
  writeFileSync(join(shots, 'desktop-sound.wav'), desktop);
  assert.ok(desktop.length > 44 + 4 * 48000, `the desktop recorded ${desktop.length} bytes`);
  assert.ok(recorded.equals(desktop), `the browser's ${recorded.length} bytes equal the desktop's ${desktop.length}`);
  assert.deepEqual(errors, []);
  await page.close();
});
