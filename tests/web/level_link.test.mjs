// Level links in the page: a link the desktop's --link makes plays with the
// desktop's pixels; a broken or oversized one shows its message and nothing
// else, and Edit opens its level when only the checker refused it; Share puts
// the link in the address; Edit and the file chooser hand the level to the
// editor's page, where Share makes a link of the page's own.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { after, before, test } from 'node:test';

import { animationFrames, desktopGame, desktopReplay, framesPass, launchBrowser, openGame, recordedEvents, root,
  serveSite, settle, shots } from './harness.mjs';

const demo = join(root, 'demo');
const level = 'levels/2-jump.txt';
const levelText = readFileSync(join(demo, level), 'utf8');
// The level's solution: the won message at frame 64; then Enter, which
// starts the level again, and Escape on its start message at frame 65. Its
// sums hold while the level plays; the won message is the link's own, so
// the sums from there on (made in the demo) are left out.
const wonFrame = 64;
const solution = join(mkdtempSync(join(tmpdir(), 'lumen-link-')), '2-jump.script');
writeFileSync(solution, readFileSync(join(root, 'tests/e2e/solutions/2-jump.script'), 'utf8')
  .replace('\n66 2 key 27 27\n', '\n65 2 key 27 27\n').split('\n')
  .filter((line) => !(line.startsWith('sum ') && Number(line.split(' ')[1]) >= wonFrame)).join('\n'));
const frames = [1, 2, 30, 63, 64, 65];
const unwinnableText = levelText.replace('tiles/goal.png G', 'tiles/goal.png S');
const toMend = '. Edit opens its level to mend it.';

let server;
let browser;
let fragment;
let desktopShots;

before(async () => {
  const made = spawnSync(desktopGame, ['--link', level], { cwd: demo, encoding: 'utf8',
                                                          env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
  assert.equal(made.status, 0, made.stderr);
  fragment = made.stdout.trim();
  desktopShots = desktopReplay(solution, frames, ['--play-link', fragment]);
  server = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

const base64url = (bytes) => Buffer.from(bytes).toString('base64url');

// Opens the address and waits until the page has refused its link.
async function openRefused(address) {
  const page = await browser.newPage();
  await page.goto(address);
  await page.waitForFunction(() => document.body.classList.contains('refused'), null, { timeout: 30000 });
  return page;
}

test('a link from the desktop\'s --link plays with the desktop\'s pixels', async () => {
  assert.ok(fragment.startsWith('#level='));
  assert.ok(fragment.length < 2000, `${fragment.length} characters`);
  const script = readFileSync(solution, 'utf8');
  const { page } = await openGame(browser, server.url + fragment, (FS, ENV, data) => {
    FS.writeFile('/replay.txt', data.script);
    FS.mkdir('/shots');
    ENV.LUMEN_REPLAY = '/replay.txt';
    ENV.LUMEN_SNAPSHOTS = data.snapshots;
  }, { script, snapshots: `/shots:${frames.join(',')}` });
  assert.deepEqual(await page.evaluate(() => window.lumenLevelPage.arguments), ['--level', '/links/level.txt']);
  await page.waitForFunction(() => window.lumenExitStatus !== undefined, null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => window.lumenExitStatus), 0);
  for (const frame of frames) {
    const name = `frame-${frame}.png`;
    const browserShot = Buffer.from(await page.evaluate((path) => Array.from(FS.readFile(path)), `/shots/${name}`));
    const desktopShot = readFileSync(join(desktopShots, name));
    writeFileSync(join(shots, `link-browser-${name}`), browserShot);
    assert.ok(browserShot.equals(desktopShot), `${name} is byte-identical`);
  }
  await page.close();
});

// The browser sends one key-down for a held key: the walk goes on only by
// the kit's own repeat, as in the list's game.
test('a held key walks on in a link\'s level', async () => {
  const { page } = await openGame(browser, server.url + fragment, (FS, ENV) => { ENV.LUMEN_RECORD = '/input.txt'; });
  await settle(page);
  await page.keyboard.press('Enter');
  await framesPass(page, 3);
  await page.keyboard.down('ArrowRight');
  await framesPass(page, 60);
  await page.keyboard.up('ArrowRight');
  await settle(page);
  const rights = (await recordedEvents(page)).filter((e) => e === 'down 39 -1');
  assert.ok(rights.length > 10, `a second of right gave ${rights.length} steps`);
  await page.close();
});

for (const [what, data, message] of [
  ['a damaged', () => `${fragment.slice(7, 40)}*`, 'the link has a character outside base64url at position 34'],
  ['a cut short', () => fragment.slice(7, -6), "the link's zlib stream is cut short"],
  ['an oversized', () => 'A'.repeat(100000), 'the link is longer than 90112 characters'],
  ['a bomb', () => base64url(deflateSync(Buffer.alloc(1 << 20, 48))), "the link's level is larger than 65536 bytes"],
  ['an unwinnable', () => base64url(deflateSync(unwinnableText)),
   `line 1, column 1: the level cannot be won: no keys lead from the start cell to a goal${toMend}`],
]) {
  test(`${what} link shows its message and nothing else`, async () => {
    const page = await openRefused(`${server.url}#level=${data()}`);
    assert.equal(await page.textContent('#status'), `This level link cannot be opened: ${message}`);
    assert.ok(await page.isHidden('#game'), 'no canvas');
    assert.ok(await page.isHidden('#share'), 'no Share button');
    assert.ok(await page.isHidden('#share-link'), 'no link field');
    await animationFrames(page, 10);
    assert.equal(await page.evaluate(() => window.lumenStats.firstPresent), null, 'no frame shown');
    assert.equal(await page.evaluate(() => window.lumenLevelPage.arguments), null, 'the program never started');
    await page.screenshot({ path: join(shots, `link-refused-${what.split(' ').slice(1).join('-')}.png`) });
    await page.close();
  });
}

test('Share puts the playing level\'s link in the address and the field', async () => {
  const { page } = await openGame(browser, server.url);
  assert.ok(await page.isDisabled('#share'), 'the demo has no one level to share');
  await page.close();

  const linked = await openGame(browser, server.url + fragment);
  await linked.page.click('#share');
  await linked.page.waitForFunction(() => !document.getElementById('share-link').hidden);
  const address = await linked.page.inputValue('#share-link');
  assert.equal(address, server.url + fragment);
  assert.equal(linked.page.url(), address);
  assert.match(await linked.page.textContent('#status'), /^The link is in the address bar and (copied|in the field above, to copy)\.$/);
  await linked.page.close();
});

// The editor's page, loaded after `action`, starts with the handed level in
// a file of its own.
async function editorFile(page, action) {
  await Promise.all([page.waitForEvent('load'), action()]);
  await page.waitForFunction(() => window.lumenLevelPage.arguments, null, { timeout: 30000 });
  assert.equal(new URL(page.url()).hash, '#edit');
  const started = await page.evaluate(() => window.lumenLevelPage.arguments);
  assert.equal(started[0], '--edit');
  return { path: started[1], text: await page.evaluate((path) => FS.readFile(path, { encoding: 'utf8' }), started[1]) };
}

test('Edit hands the playing link\'s level to the editor', async () => {
  const { page } = await openGame(browser, server.url + fragment);
  const file = await editorFile(page, () => page.click('#edit'));
  assert.deepEqual(file, { path: '/edit/shared-level.txt', text: levelText });
  await page.close();
});

test('Edit on a link the checker refused opens its level in the editor; on one that cannot be decoded, a new level', async () => {
  const refused = await openRefused(`${server.url}#level=${base64url(deflateSync(unwinnableText))}`);
  const file = await editorFile(refused, () => refused.click('#edit'));
  assert.deepEqual(file, { path: '/edit/shared-level.txt', text: unwinnableText });
  await refused.close();

  const damaged = await openRefused(`${server.url}#level=${fragment.slice(7, -6)}`);
  assert.ok(!(await damaged.textContent('#status')).endsWith(toMend));
  await Promise.all([damaged.waitForEvent('load'), damaged.click('#edit')]);
  await damaged.waitForFunction(() => window.lumenLevelPage.arguments, null, { timeout: 30000 });
  assert.deepEqual(await damaged.evaluate(() => window.lumenLevelPage.arguments), ['--edit', '/edit/new-level.txt']);
  await damaged.close();
});

test('the file chooser opens a level in the editor, whose Share makes a link that plays it', async () => {
  const { page } = await openGame(browser, server.url);
  const file = await editorFile(page, () => page.setInputFiles('#open-file', join(demo, level)));
  assert.deepEqual(file, { path: '/edit/2-jump.txt', text: levelText });
  await page.click('#share');
  await page.waitForFunction(() => location.hash.startsWith('#level='));
  const address = page.url();
  assert.notEqual(address, server.url + fragment, "the page's own zlib stream, not the desktop's");
  await page.close();

  const linked = await openGame(browser, address);
  assert.equal(await linked.page.evaluate(() => window.lumenLevelPage.levelText), levelText);
  await linked.page.close();
});
