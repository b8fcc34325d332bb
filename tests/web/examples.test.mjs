// The examples' gallery: each example's page, built against the web kit,
// runs its input script (examples/replays/) in headless Chromium, checks the
// pictures' sums the script carries (status 4 if one differs) and ends as on
// the desktop; its first picture (frame 1, or for a program drawing without
// buffering the screen when it first waits) is byte for byte the desktop
// build's snapshot of the same moment.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readdirSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { launchBrowser, openGame, root, serveSite, shots, site } from './harness.mjs';

const desktopExamples = process.env.LUMEN_DESKTOP_EXAMPLES ?? join(root, 'build/test/examples');
const examples = readdirSync(join(site, 'examples'))
  .filter((file) => file.endsWith('.html') && file !== 'index.html').map((file) => file.slice(0, -5));
const snapshots = ['frame-1.png', 'wait.png'];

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

// Runs the example's desktop build headless with the script, in a folder
// holding the demo (the pictures and sounds examples read demo/); its status
// and snapshots.
function desktopRun(name, script) {
  const folder = mkdtempSync(join(tmpdir(), `lumen-${name}-`));
  symlinkSync(join(root, 'demo'), join(folder, 'demo'));
  const run = spawnSync(join(desktopExamples, name), [], {
    cwd: folder, input: '', encoding: 'utf8', timeout: 120000,
    env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', LUMEN_REPLAY: script,
           LUMEN_SNAPSHOTS: `${folder}:1,wait`, ASAN_OPTIONS: 'detect_leaks=0' },
  });
  return { status: run.status, err: run.stderr, folder };
}

test('the gallery links every example with its picture and description', async () => {
  const page = await browser.newPage();
  await page.goto(`${server.url}examples/`);
  const links = await page.$$eval('a.card', (cards) => cards.map((card) => card.getAttribute('href')));
  assert.deepEqual(links, examples.map((name) => `${name}.html`));
  const sources = readdirSync(join(root, 'examples')).filter((file) => /^\d.*\.cpp$/.test(file))
    .map((file) => file.slice(0, -4));
  assert.deepEqual(examples, sources, 'every numbered example has its page');
  const pictures = await page.$$eval('a.card img', (images) => images.filter((i) => i.naturalWidth > 0).length);
  assert.equal(pictures, examples.length, 'every picture loads');
  assert.match(await page.textContent('a[href="07_animation.html"]'), /double buffering/);
  await page.screenshot({ path: join(shots, 'gallery.png'), fullPage: true });
  await page.close();
});

test('an example\'s page in a browser without WebAssembly SIMD says so', async () => {
  const page = await browser.newPage();
  await page.addInitScript(() => { WebAssembly.validate = () => false; });
  await page.goto(`${server.url}examples/${examples[0]}.html`);
  assert.equal(await page.textContent('#status'), 'This browser cannot run the program: it lacks WebAssembly SIMD.');
  await page.close();
});

for (const name of examples) {
  test(`${name} shows the desktop's first picture and replays its script`, async () => {
    const scriptPath = join(root, 'examples/replays', `${name}.txt`);
    assert.ok(existsSync(scriptPath), `examples/replays/${name}.txt`);
    const desktop = desktopRun(name, scriptPath);
    assert.ok(desktop.status === 0 || desktop.status === 3, `the desktop run ended with ${desktop.status}: ${desktop.err}`);
    const first = snapshots.find((file) => existsSync(join(desktop.folder, file)));
    assert.ok(first, 'the desktop run took a first picture');

    const { page, console } = await openGame(browser, `${server.url}examples/${name}.html`, (FS, ENV, data) => {
      FS.writeFile('/replay.txt', data.script);
      FS.mkdir('/shots');
      ENV.LUMEN_REPLAY = '/replay.txt';
      ENV.LUMEN_SNAPSHOTS = '/shots:1,wait';
    }, { script: readFileSync(scriptPath, 'utf8') });
    await page.waitForFunction(() => window.lumenExitStatus !== undefined, null, { timeout: 120000 });
    const status = await page.evaluate(() => window.lumenExitStatus);
    assert.equal(status, desktop.status, `the page's run ended as the desktop's: ${console.join(' | ')}`);
    const browserShot = Buffer.from(await page.evaluate((path) => Array.from(FS.readFile(path)), `/shots/${first}`));
    const desktopShot = readFileSync(join(desktop.folder, first));
    writeFileSync(join(shots, `${name}-browser-${first}`), browserShot);
    writeFileSync(join(shots, `${name}-desktop-${first}`), desktopShot);
    assert.ok(browserShot.equals(desktopShot), `${first} is byte-identical`);
    await page.close();
  });
}
