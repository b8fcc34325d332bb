// The README and the guides under docs/: every relative link resolves to a
// file, and to a heading of it when it names one; the README stays a short
// page. Needs only node: `node --test tests/docs/doc_links.test.mjs`.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, test } from 'node:test';

import { anchorsOf, brokenLinks, linksOf, projectPages } from './doc_links.mjs';

const sourceDir = join(dirname(fileURLToPath(import.meta.url)), '../..');
const readmeLineLimit = 250;

test('headings give the anchors GitHub gives them', () => {
  const cases = [
    ['## The two commands', 'the-two-commands'],
    ['### Window — `kit/window.h`', 'window--kitwindowh'],
    ['#### Lines you may meet in `Lumenkit-error-log.txt`', 'lines-you-may-meet-in-lumenkit-error-logtxt'],
    ['## 1. A window — [01_hello_window.cpp](../examples/01_hello_window.cpp)', '1-a-window--01_hello_windowcpp'],
    ['## Checking, playing and rendering', 'checking-playing-and-rendering'],
    ['# Lumenkit API reference {#mainpage}', 'mainpage'],
  ];
  for (const [heading, anchor] of cases) assert.ok(anchorsOf(heading).has(anchor), `${heading} -> ${anchor}`);
  assert.deepEqual([...anchorsOf('## Notes\n\n## Notes\n')], ['notes', 'notes-1']);
  assert.deepEqual([...anchorsOf('```\n# a shell comment\n```\n')], []);
});

test('links are read from prose, not from code', () => {
  const page = [
    'See [the guide](docs/a.md#part) and ![a picture](b.png "its title").',
    'Not `[code](c.md)`, nor:', '```', '[fenced](d.md)', '```', 'but [after](<e f.md>).',
  ].join('\n');
  assert.deepEqual(linksOf(page), ['docs/a.md#part', 'b.png', 'e f.md']);
});

const fixture = mkdtempSync(join(tmpdir(), 'doc-links-'));
after(() => rmSync(fixture, { recursive: true, force: true }));

test('a missing file or heading is named; a good link, an outside one and a folder pass', () => {
  mkdirSync(join(fixture, 'docs'));
  writeFileSync(join(fixture, 'docs/guide.md'), '# Guide\n\n## Its part\n');
  writeFileSync(join(fixture, 'page.md'), [
    '# Page', '[ok](docs/guide.md#its-part) [self](#page) [folder](docs) [web](https://example.org/x.md)',
    '[gone](docs/missing.md) [no part](docs/guide.md#other) [no self](#nowhere)',
  ].join('\n'));
  const page = join(fixture, 'page.md');
  assert.deepEqual(brokenLinks(page), [
    `${page}: docs/missing.md: no such file`,
    `${page}: docs/guide.md#other: no heading with that anchor`,
    `${page}: #nowhere: no heading with that anchor`,
  ]);
});

test('every relative link of the README and the guides resolves', () => {
  const pages = projectPages(sourceDir);
  assert.ok(pages.some((page) => page.endsWith(join('docs', 'architecture.md'))), 'docs/ is read');
  assert.deepEqual(pages.flatMap(brokenLinks), []);
});

test(`the README is under ${readmeLineLimit} lines`, () => {
  const lines = readFileSync(join(sourceDir, 'README.md'), 'utf8').split('\n').length - 1;
  assert.ok(lines < readmeLineLimit, `README.md has ${lines} lines`);
});
