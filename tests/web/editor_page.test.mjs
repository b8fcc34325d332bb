// The editor in the page: #edit and the Edit button start it, an edit
// reaches the page and marks the title, Share makes a link that plays in a
// new page with the desktop's pixels and refuses a level with an error in
// the editor's words, Ctrl+arrow grows the grid, and Ctrl+S downloads the level. Runs once the program
// has its editor (`platformer --edit FILE`): node --test takes it when it is
// named editor_page.test.mjs.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { canvasRgb, desktopReplay, launchBrowser, openGame, serveSite, settle } from './harness.mjs';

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

// Paints the selected tile at the cursor and waits until the page has the changed level.
async function paint(page) {
  await settle(page);
  const before = await page.evaluate(() => window.lumenLevelPage.levelText);
  await page.keyboard.press('Space');
  await page.waitForFunction((old) => window.lumenLevelPage.levelText !== old, before, { timeout: 30000 });
  return page.evaluate(() => window.lumenLevelPage.levelText);
}

test('#edit starts the editor on a new level; Share makes a link that plays as on the desktop', async () => {
  const { page } = await openGame(browser, `${server.url}#edit`);
  assert.deepEqual(await page.evaluate(() => window.lumenLevelPage.arguments), ['--edit', '/edit/new-level.txt']);
  assert.match(await page.textContent('#keys'), /test-play: P/);
  // A goal right of the start cell, so the level can be won and its link opens.
  await settle(page);
  await page.keyboard.press('6');
  await page.keyboard.press('ArrowRight');
  const text = await paint(page);
  assert.match(text, /^40 20\n/);
  assert.ok(await page.isEnabled('#share'));
  await page.click('#share');
  await page.waitForFunction(() => location.hash.startsWith('#level='));
  const address = page.url();
  assert.equal(await page.inputValue('#share-link'), address);
  assert.equal(await page.evaluate(() => window.lumenExitStatus), undefined, 'the editor goes on');
  await page.close();

  const fragment = address.slice(address.indexOf('#'));
  // Enter at frame 1 starts the level; frame 2 is its first frame of play.
  const scriptText = '1 2 key 13 13\n20 1 key 27 27\n';
  const script = join(mkdtempSync(join(tmpdir(), 'lumen-editor-')), 'start.script');
  writeFileSync(script, scriptText);
  const desktop = desktopReplay(script, [1, 2], ['--play-link', fragment]);
  const played = await openGame(browser, server.url + fragment, (FS, ENV, data) => {
    FS.writeFile('/replay.txt', data.script);
    FS.mkdir('/shots');
    ENV.LUMEN_REPLAY = '/replay.txt';
    ENV.LUMEN_SNAPSHOTS = '/shots:1,2';
  }, { script: scriptText });
  await played.page.waitForFunction(() => window.lumenExitStatus !== undefined, null, { timeout: 60000 });
  for (const frame of [1, 2]) {
    const name = `frame-${frame}.png`;
    const browserShot = Buffer.from(await played.page.evaluate((path) => Array.from(FS.readFile(path)), `/shots/${name}`));
    assert.ok(browserShot.equals(readFileSync(join(desktop, name))), `${name} is byte-identical`);
  }
  await played.page.close();
});

test('Share refuses a level that cannot be won with the verdict\'s words; the title marks unsaved changes', async () => {
  const { page } = await openGame(browser, `${server.url}#edit`);
  await settle(page);
  assert.equal(await page.title(), 'new-level.txt - Level editor');
  await page.click('#share');
  await page.waitForFunction(() => window.lumenLevelPage.verdict !== null, null, { timeout: 30000 });
  assert.match(await page.textContent('#status'),
               /^This level cannot be shared until it is mended: error: the level cannot be won; warning: /);
  assert.equal(new URL(page.url()).hash, '#edit', 'no link in the address');
  assert.ok(await page.isHidden('#share-link'));
  // Grown on the right with Ctrl+arrow, as desktops leave it to programs.
  await page.keyboard.press('Control+ArrowRight');
  await page.waitForFunction(() => window.lumenLevelPage.levelText.startsWith('41 20\n'), null, { timeout: 30000 });
  await page.waitForFunction(() => document.title === 'new-level.txt* - Level editor', null, { timeout: 30000 });
  await page.close();
});

test('the Edit button starts the editor with a new level', async () => {
  const { page } = await openGame(browser, server.url);
  const start = await canvasRgb(page);
  await Promise.all([page.waitForEvent('load'), page.click('#edit')]);
  await page.waitForFunction(() => window.lumenStats.firstPresent !== null, null, { timeout: 30000 });
  await settle(page);
  assert.ok(!(await canvasRgb(page)).equals(start), 'the editor, not the start message');
  assert.ok(await page.isDisabled('#edit'));
  await paint(page);
  await page.close();
});

test('Ctrl+S downloads the edited level', async () => {
  const { page } = await openGame(browser, `${server.url}#edit`);
  const text = await paint(page);
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+s')]);
  assert.equal(download.suggestedFilename(), 'new-level.txt');
  assert.equal(readFileSync(await download.path(), 'utf8'), text);
  await page.close();
});
