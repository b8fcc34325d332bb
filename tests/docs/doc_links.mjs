// The relative links of Markdown pages: each must name a file that exists
// and, when it names a heading of a Markdown page, a heading that page has.
// Anchors are made from headings as GitHub makes them.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';

// The lines outside fenced code blocks.
function proseLines(markdown) {
  const lines = [];
  let fence = null;
  for (const line of markdown.split('\n')) {
    const marker = /^\s*(```|~~~)/.exec(line);
    if (marker && (fence === null || marker[1] === fence)) {
      fence = fence === null ? marker[1] : null;
      continue;
    }
    if (fence === null) lines.push(line);
  }
  return lines;
}

const withoutCodeSpans = (text) => text.replace(/`[^`]*`/g, (span) => span.replace(/[\[\]()]/g, ' '));

// A heading's anchor: its text as shown, lower-case, without punctuation,
// spaces made hyphens; a repeated one gets -1, -2, ...
export function anchorsOf(markdown) {
  const anchors = new Set();
  const seen = new Map();
  for (const line of proseLines(markdown)) {
    const heading = /^#{1,6}\s+(.*?)\s*#*\s*$/.exec(line);
    if (!heading) continue;
    let text = heading[1];
    const explicit = /\s*\{#([\w-]+)\}$/.exec(text);  // Doxygen's {#name}
    if (explicit) {
      anchors.add(explicit[1]);
      text = text.slice(0, explicit.index);
    }
    const shown = text.replace(/!?\[([^\]]*)\]\([^)]*\)/g, '$1').replace(/<[^>]+>/g, '');
    const base = shown.toLowerCase().replace(/[^\p{L}\p{N}\s_-]/gu, '').replace(/\s/g, '-');
    const count = seen.get(base) ?? 0;
    seen.set(base, count + 1);
    anchors.add(count === 0 ? base : `${base}-${count}`);
  }
  return anchors;
}

// The targets of inline links and pictures, outside code.
export function linksOf(markdown) {
  const links = [];
  for (const line of proseLines(markdown)) {
    const inline = /!?\[[^\]]*\]\(\s*(?:<([^>]*)>|([^)\s]+))(?:\s+"[^"]*")?\s*\)/g;
    for (const match of withoutCodeSpans(line).matchAll(inline)) links.push(match[1] ?? match[2]);
  }
  return links;
}

const isExternal = (target) => /^[a-z][a-z0-9+.-]*:/i.test(target) || target.startsWith('//');

// What is wrong with the relative links of the page at path, one line each.
export function brokenLinks(path) {
  const problems = [];
  for (const target of linksOf(readFileSync(path, 'utf8'))) {
    if (isExternal(target)) continue;
    const [file, anchor] = target.split('#', 2);
    const linked = file === '' ? path : resolve(dirname(path), decodeURIComponent(file));
    if (!existsSync(linked)) {
      problems.push(`${path}: ${target}: no such file`);
    } else if (anchor !== undefined && linked.endsWith('.md') &&
               !anchorsOf(readFileSync(linked, 'utf8')).has(anchor)) {
      problems.push(`${path}: ${target}: no heading with that anchor`);
    }
  }
  return problems;
}

// README.md and every Markdown page under docs/ of the source folder.
export function projectPages(root) {
  const pages = [join(root, 'README.md')];
  const walk = (folder) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (entry.name.endsWith('.md')) pages.push(path);
    }
  };
  walk(join(root, 'docs'));
  return pages.map((page) => relative(process.cwd(), page) || page);
}
