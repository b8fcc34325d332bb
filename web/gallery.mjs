// Writes the examples' gallery page: node web/gallery.mjs EXAMPLES_MD FOLDER.
// Every page FOLDER holds (NAME.html) gets a card: its title, picture
// (NAME.png, when there) and first paragraph from the section of EXAMPLES_MD
// whose heading links NAME.cpp; a page without a section gets its name alone.
import { readdirSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';

const [markdownPath, folder] = process.argv.slice(2);
if (!markdownPath || !folder) {
  console.error('usage: node web/gallery.mjs EXAMPLES_MD FOLDER');
  process.exit(2);
}

const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
  .replace(/"/g, '&quot;');

// Markdown's code spans, emphasis and links, the rest as plain text.
function inline(text) {
  return escapeHtml(text)
    .replace(/`([^`]+)`/g, '<code>$1</code>')
    .replace(/\*\*([^*]+)\*\*/g, '<strong>$1</strong>')
    .replace(/\[([^\]]+)\]\([^)]*\)/g, '$1');
}

// Each "## N. Title — [NAME.cpp](...)" section: NAME to its title and first paragraph.
function sections(markdown) {
  const found = new Map();
  for (const part of markdown.split(/^## /m).slice(1)) {
    const [heading, ...rest] = part.split('\n');
    const link = /^(.*?)\s+—\s+\[([\w-]+)\.cpp\]/.exec(heading);
    if (!link) continue;
    const paragraphs = rest.join('\n').split(/\n\s*\n/).map((p) => p.trim())
      .filter((p) => p && !p.startsWith('!['));
    found.set(link[2], { title: link[1].replace(/^\d+\.\s*/, ''), text: paragraphs[0] ?? '' });
  }
  return found;
}

function card(name, section) {
  const picture = existsSync(join(folder, `${name}.png`))
    ? `<img src="${name}.png" alt="${escapeHtml(section?.title ?? name)}" width="320">` : '';
  const title = section ? `${escapeHtml(section.title)} <small>${name}</small>` : name;
  return `<a class="card" href="${name}.html">${picture}<h2>${title}</h2>` +
    `<p>${inline(section?.text.replace(/\s+/g, ' ') ?? '')}</p></a>`;
}

const known = sections(readFileSync(markdownPath, 'utf8'));
const names = readdirSync(folder).filter((file) => file.endsWith('.html') && file !== 'index.html')
  .map((file) => file.slice(0, -'.html'.length)).sort();
const cards = names.map((name) => card(name, known.get(name))).join('\n');
writeFileSync(join(folder, 'index.html'), `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Lumenkit examples</title>
<link rel="icon" href="data:,">
<style>
  body { margin: 0 auto; max-width: 1100px; padding: 16px; background: #111; color: #ddd;
         font: 15px/1.45 "DejaVu Sans", sans-serif; }
  a { color: #8cf; }
  main { display: grid; grid-template-columns: repeat(auto-fill, minmax(320px, 1fr)); gap: 16px; }
  .card { display: block; padding: 10px; background: #1c1c1c; color: inherit; text-decoration: none;
          border: 1px solid #333; border-radius: 6px; }
  .card:hover { border-color: #8cf; }
  .card img { display: block; width: 100%; height: auto; image-rendering: pixelated; }
  .card h2 { font-size: 17px; margin: 8px 0 4px; }
  .card small { color: #888; font-weight: normal; }
  .card p { margin: 0; font-size: 14px; }
  code { color: #fc8; }
</style>
</head>
<body>
<h1>Lumenkit examples</h1>
<p>Short programs on the Lumenkit graphics kit, each running in the page as it runs on the desktop:
click one to start it. <a href="../index.html">The platformer</a> is built on the same kit.</p>
<main>
${cards}
</main>
</body>
</html>
`);
console.log(`${join(folder, 'index.html')}: ${names.length} examples`);
