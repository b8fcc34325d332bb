// The demo's web build in headless Chromium: what a player sees and does,
// the error log, and the same pixels as the desktop build at the same frames.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { animationFrames, canvasRgb, desktopReplay, framesPass, keysOnce, launchBrowser, openGame,
         recordedEvents, restingCanvas, root, serveSite, settle, shots, walkLevels, walkSolution }
  from './harness.mjs';
import { readPngRgb } from './png.mjs';

// The first level's solution, played alone as it was made: Enter at frame 1,
// then walking to the goal; the won message shows at frame 59, and Escape
// ends the game on the ending. Frames: the start message, the level's first
// frame, walking, and the won message. The script's sums check every frame.
const replay = walkSolution;
const replayLevels = walkLevels;
const replayFrames = [1, 2, 30, 59];

// Enter at frame 1, then nothing: by frame 90 the player has landed and the
// level rests; Escape ends the run.
const startOnly = join(mkdtempSync(join(tmpdir(), 'lumen-web-')), 'start-only.script');
writeFileSync(startOnly, '1 2 key 13 13\n100 1 key 27 27\n');

let server;
let browser;
let desktopShots;
let desktopRest;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
  desktopShots = desktopReplay(replay, replayFrames, [], {}, replayLevels);
  desktopRest = readPngRgb(readFileSync(join(desktopReplay(startOnly, [90]), 'frame-90.png'))).rgb;
});

after(async () => {
  await browser?.close();
  server?.stop();
});

const desktopFrame = (frame) => readFileSync(join(desktopShots, `frame-${frame}.png`));
const differs = (a, b) => !a.equals(b);

// Enter once the start message waits for it (a key pressed before is not
// taken for it), then the level's first frames, the player falling in.
async function startLevel(page) {
  await settle(page);
  await page.keyboard.press('Enter');
  await framesPass(page, 3);
}

test('the page shows the start message, then a key starts level 1', async () => {
  const { page } = await openGame(browser, server.url);
  await settle(page);
  await page.screenshot({ path: join(shots, 'start-message.png') });
  assert.ok((await canvasRgb(page)).equals(readPngRgb(desktopFrame(1)).rgb),
            'the canvas shows "Press any key to begin" as the desktop does');
  assert.match(await page.textContent('#keys'), /walk: J L or arrows/);
  assert.equal(await page.textContent('#status'), '');

  await page.keyboard.press('Enter');
  const level = await restingCanvas(page);
  await page.screenshot({ path: join(shots, 'level-1.png') });
  assert.ok(level.equals(desktopRest), 'the canvas shows level 1 at rest, as the desktop does');
  await page.close();
});

test('held and tapped keys move the player; untouched, nothing moves', async () => {
  const { page } = await openGame(browser, server.url);
  await startLevel(page);
  const standing = await restingCanvas(page);
  await animationFrames(page, 30);
  await settle(page);
  assert.ok((await canvasRgb(page)).equals(standing), 'without keys the picture stays');

  await page.keyboard.down('ArrowRight');
  await framesPass(page, 30);
  await page.keyboard.up('ArrowRight');
  await settle(page);
  const walked = await canvasRgb(page);
  await page.screenshot({ path: join(shots, 'held-right.png') });
  assert.ok(differs(walked, standing), 'holding the right arrow walks');

  for (let i = 0; i < 6; i++) {
    await page.keyboard.press('j');
    await settle(page);
  }
  await page.screenshot({ path: join(shots, 'tapped-j.png') });
  assert.ok(differs(await canvasRgb(page), walked), 'tapping j walks back');
  await page.close();
});

test('Escape ends the game and the page says so', async () => {
  const { page } = await openGame(browser, server.url);
  await startLevel(page);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.lumenExitStatus !== undefined);
  assert.equal(await page.evaluate(() => window.lumenExitStatus), 0);
  assert.equal(await page.textContent('#status'), 'The game has ended. Reload the page to play again.');
  await page.screenshot({ path: join(shots, 'ended.png') });
  await page.close();
});

test('a missing picture writes its line to the error log and the console', async () => {
  const line = 'FILE NOT FOUND: The specified image file, data/guy.jpg, could not be found!';
  const { page, console } = await openGame(browser, server.url, (FS) => FS.unlink('/demo/data/guy.jpg'));
  await startLevel(page);
  const log = await page.evaluate(() => FS.readFile('/demo/Lumenkit-error-log.txt', { encoding: 'utf8' }));
  assert.equal(log, `${line}\n`);
  assert.ok(console.includes(line), `the console has the line; it had: ${console.join(' | ')}`);
  await page.screenshot({ path: join(shots, 'missing-picture.png') });
  await page.close();
});

test('a replay gives the same pixels in the browser as on the desktop', async () => {
  const script = readFileSync(replay, 'utf8');
  const snapshots = `/shots:${replayFrames.join(',')}`;
  const { page } = await openGame(browser, server.url, (FS, ENV, data) => {
    FS.writeFile('/replay.txt', data.script);
    FS.writeFile('/demo/levels.txt', data.levels);
    FS.mkdir('/shots');
    ENV.LUMEN_REPLAY = '/replay.txt';
    ENV.LUMEN_SNAPSHOTS = data.snapshots;
  }, { script, snapshots, levels: replayLevels });
  await page.waitForFunction(() => window.lumenExitStatus !== undefined, null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => window.lumenExitStatus), 0,
               "the solution's last Escape ended the game, every frame's sum holding");
  for (const frame of replayFrames) {
    const name = `frame-${frame}.png`;
    const browserShot = Buffer.from(await page.evaluate((path) => Array.from(FS.readFile(path)), `/shots/${name}`));
    writeFileSync(join(shots, `browser-${name}`), browserShot);
    writeFileSync(join(shots, `desktop-${name}`), desktopFrame(frame));
    assert.ok(browserShot.equals(desktopFrame(frame)), `${name} is byte-identical`);
  }
  await page.close();
});

test('keys and mouse reach the program as the desktop gives them; Alt+Enter is the page\'s', async () => {
  const { page } = await openGame(browser, server.url, (FS, ENV) => { ENV.LUMEN_RECORD = '/input.txt'; });
  await page.setViewportSize({ width: 1400, height: 1150 });  // the canvas shown twice its size
  await startLevel(page);
  await restingCanvas(page);
  for (const key of ['Backspace', 'Tab', 'a', 'Shift+A', 'Shift+Digit1', 'Control+c',
                     'ArrowLeft', 'PageDown', 'F2', 'Space'])
    await page.keyboard.press(key);
  const box = await page.locator('#game').boundingBox();
  assert.equal(Math.round(box.width), 1280, 'the canvas is scaled by a whole number');
  await page.mouse.click(box.x + 2 * 100 + 1, box.y + 2 * 50 + 1);
  await page.mouse.click(box.x + 2 * 639 + 1, box.y + 2 * 479 + 1, { button: 'right' });
  await page.keyboard.press('Alt+Enter');  // the page's, not the program's
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
  await page.keyboard.down('Escape');  // which ends the game
  await page.waitForFunction(() => window.lumenExitStatus !== undefined);
  const events = await recordedEvents(page);
  const expected = [
    'down 13 13', 'up 13', 'down 8 8', 'up 8', 'down 9 9', 'up 9',
    'down 65 97', 'up 65', 'down 0 -1 shift', 'down 65 65 shift', 'up 65 shift', 'up 0',
    'down 0 -1 shift', 'down 49 33 shift', 'up 49 shift', 'up 0', 'down 0 -1 ctrl', 'down 67 3 ctrl',
    'up 67 ctrl', 'up 0', 'down 37 -1', 'up 37',
    'down 34 -1', 'up 34', 'down 113 -1', 'up 113', 'down 32 32', 'up 32', 'down 0 -1 alt', 'up 0',
    'down 27 27',
  ];
  assert.deepEqual(keysOnce(events), expected);
  const clicks = events.filter((e) => /^(press|release)/.test(e));
  assert.deepEqual(clicks, ['press left 100 50', 'release left 100 50',
                            'press right 639 479', 'release right 639 479']);
  await page.close();
});

for (const [lacking, takeAway] of [
  ['WebAssembly', () => { delete window.WebAssembly; }],
  ['WebAssembly SIMD', () => { WebAssembly.validate = () => false; }],
]) {
  test(`a browser without ${lacking} is told so`, async () => {
    const page = await browser.newPage();
    await page.addInitScript(takeAway);
    await page.goto(server.url);
    assert.equal(await page.textContent('#status'), `This browser cannot run the game: it lacks ${lacking}.`);
    await page.close();
  });
}

test('faster play shows several game frames to a browser frame', async () => {
  const { page } = await openGame(browser, server.url);
  await startLevel(page);
  await restingCanvas(page);
  for (let i = 0; i < 3; i++) await page.keyboard.press('=');  // frames 0.8^3 as long
  await page.keyboard.down('ArrowRight');
  await framesPass(page, 3);
  const before = await page.evaluate(() => window.lumenStats.presents);
  await animationFrames(page, 20);
  const shown = (await page.evaluate(() => window.lumenStats.presents)) - before;
  await page.keyboard.up('ArrowRight');
  // One game frame to a browser frame would give at most 21.
  assert.ok(shown >= 26, `${shown} game frames in 20 browser frames`);
  await page.close();
});

test('a gamepad plays as the desktop\'s controllers do', async () => {
  const { page } = await openGame(browser, server.url, (FS, ENV) => {
    ENV.LUMEN_RECORD = '/input.txt';
    const button = () => ({ pressed: false, value: 0 });
    window.fakePad = { index: 0, connected: true, mapping: 'standard',
                       buttons: Array.from({ length: 17 }, button), axes: [0, 0, 0, 0] };
    navigator.getGamepads = () => [window.fakePad, null, null, null];
  });
  const setButton = (index, pressed) => page.evaluate(([i, p]) => { fakePad.buttons[i].pressed = p; },
                                                      [index, pressed]);
  const setStickX = (x) => page.evaluate((value) => { fakePad.axes[0] = value; }, x);
  const keys = async () => keysOnce(await recordedEvents(page));

  await settle(page);
  await setButton(9, true);  // Start
  await animationFrames(page, 3);
  await setButton(9, false);
  const standing = await restingCanvas(page);
  await setButton(15, true);  // the d-pad's right, with the stick pushed right too
  await setStickX(0.9);
  await animationFrames(page, 20);
  await setStickX(0.3);  // not yet let go: the stick releases nearer the middle
  await setButton(15, false);
  await animationFrames(page, 3);
  assert.deepEqual(await keys(), ['down 13 13', 'up 13', 'down 39 -1'], 'right is held while the stick holds it');
  await setStickX(0);
  const walked = await restingCanvas(page);
  assert.ok(!walked.equals(standing), 'holding right walks');
  await setButton(8, true);  // Back
  await page.waitForFunction(() => window.lumenExitStatus !== undefined);
  assert.deepEqual(await keys(), ['down 13 13', 'up 13', 'down 39 -1', 'up 39', 'down 27 27']);
  const rights = (await recordedEvents(page)).filter((e) => e === 'down 39 -1');
  assert.ok(rights.length > 2, 'held right repeats');
  await page.close();
});
