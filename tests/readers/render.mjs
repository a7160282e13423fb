// Opens our EPUB editions in epub.js under headless Chromium, as a web
// reader does, screen by screen: every page of the spine must show text (or
// a picture) on each screen, open at its start and go forward through it; a book in a
// language written right to left must say so in its spine; and a book with
// a cover picture must open at a cover page that shows it fitted to the
// screen.
//   node render.mjs SCRATCH TESSARC           our three small books
//   node render.mjs SCRATCH --books EPUB...   any EPUB files
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { kLanguages, makeBook } from './books.mjs';
import { confine, launch, serve } from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const kMostScreens = 40;
// So many blank screens in a row end a page's look.
const kBlankRun = 3;
const kRightToLeft = new Set(['ar', 'he', 'fa', 'ur', 'yi', 'ps', 'sd', 'ug', 'dv', 'ckb']);

// Faults our EPUB has today, by check: each is reported and does not fail
// the run, but the run fails once it no longer occurs, so that the entry
// goes when the fault does. (A banner fixed to the window, as on every page
// of the Debian handbook, made epub.js lay its page out in ever more blank
// screens until the EPUB's sheets placed it in the page's flow.)
// epub.js counts a page's screens by the width its text reaches, so the
// space that hangs where a pre-wrap line wraps, a few pixels past the last
// column's edge, makes one more screen, blank (the Arabic handbook's
// sect.dist-upgrade). "break-spaces" would keep it in, but moves the
// listings whose padded rows wrap onto lines of their own.
const kKnownFaults = new Set(['en ch2.xhtml: no screen is blank']);
const failures = [];

function check(ok, id, detail = '') {
  const known = kKnownFaults.has(id);
  const line = `${id}${detail ? ': ' + detail : ''}`;
  if (ok && known) failures.push(`${id}: fixed, so it leaves the known faults`);
  else if (!ok && !known) failures.push(line);
  console.log(`${ok ? (known ? 'FIXED' : 'ok  ') : known ? 'known' : 'FAIL'} ${line}`);
}

async function screenshot(page, shots, name) {
  await page.screenshot({ path: path.join(shots, `${name}.png`), clip: { x: 0, y: 0, width: 800, height: 600 } });
}

// Opens `url` in a new rendition; resolves to what the package says.
function open(page, url) {
  return page.evaluate(async (url) => {
    window.book = ePub(url, { openAs: 'epub' });
    window.rendition = book.renderTo('viewer', { width: 800, height: 600, flow: 'paginated', spread: 'none' });
    await book.ready;
    await book.loaded.navigation;
    return {
      language: book.packaging.metadata.language ?? '',
      direction: book.packaging.metadata.direction,
      coverPath: book.packaging.coverPath,
      coverPage: (book.navigation.landmarks ?? []).find((mark) => mark.type === 'cover')?.href,
      spine: book.spine.spineItems.filter((item) => item.linear !== 'no').map((item) => item.href),
    };
  }, url);
}

// Whether `content` shows anything: text, or a picture (a screen of a
// figure alone).
const notBlank = (content) =>
  content.text.length > 0 || content.pictures.some((picture) => picture.visible && picture.decoded);

// What the viewer shows once it shows something, or after a while.
async function shown(page) {
  await page.waitForFunction(`(${notBlank})(visibleContent())`, { timeout: 2000, polling: 'raf' }).catch(() => {});
  return page.evaluate(() => visibleContent());
}

// A book with a cover picture has a cover page, opens at it, and it shows
// the picture whole, fitted to the screen.
async function checkCover(page, name, book, shots) {
  if (!book.coverPath) {
    console.log(`note ${name}: the book has no cover picture`);
    return;
  }
  check(book.coverPage, `${name}: the landmarks lead to a cover page`, book.coverPage ?? 'none');
  if (!book.coverPage) return;
  await page.evaluate(() => rendition.display());
  await page.waitForFunction(() => visibleContent().pictures.length > 0, { timeout: 4000 }).catch(() => {});
  const { pictures, coverUrl } = await page.evaluate(async () => ({
    pictures: visibleContent().pictures,
    coverUrl: await book.coverUrl(),
  }));
  await screenshot(page, shots, `${name}-cover`);
  const picture = pictures.find((p) => p.url === coverUrl);
  check(coverUrl && picture?.decoded && picture.inside && picture.fill > 0.75,
        `${name}: the book opens at its cover picture, whole and fitted to the screen`,
        `${book.coverPath || '(no cover-image)'} ${JSON.stringify(picture ?? pictures)}`);
}

// Shows the page `href` (the spine's `index`th) screen by screen.
async function checkPage(page, name, index, href, shots) {
  await page.evaluate((href) => rendition.display(href), href);
  const screens = [];
  let complete = false;
  for (let screen = 1; screen <= kMostScreens; ++screen) {
    const content = await shown(page);
    screens.push(content);
    await screenshot(page, shots, `${name}-${index}-${screen}`);
    console.log(`     ${name} ${href} screen ${screen}: ${content.text.slice(0, 40) || 'no text'}, ` +
                `${content.pictures.filter((picture) => picture.visible).length} pictures`);
    const more = await page.evaluate((index) => {
      const end = rendition.currentLocation().end;
      return end.index === index && end.displayed.page < end.displayed.total;
    }, index);
    complete = !more;
    if (complete || screens.slice(-kBlankRun).filter(notBlank).length === 0) break;
    await page.evaluate(() => rendition.next());
  }
  const blank = screens.flatMap((content, i) => (notBlank(content) ? [] : [i + 1]));
  const firsts = screens.filter((content) => content.shown.length).map((content) => Math.min(...content.shown));
  const seen = new Set(screens.flatMap((content) => content.shown));
  check(blank.length === 0, `${name} ${href}: no screen is blank`,
        `${screens.length} screens${blank.length ? ', blank: ' + blank.join(' ') : ''}`);
  check(screens[0].shown.includes(0), `${name} ${href}: the first screen shows the start of the page`,
        `its first text is shown on screen ${screens.findIndex((content) => content.shown.includes(0)) + 1 || 'none'}`);
  check(firsts.every((first, i) => i === 0 || first >= firsts[i - 1]),
        `${name} ${href}: each next screen goes on through the text`, `first texts shown ${firsts.join(', ')}`);
  if (complete) {
    const unseen = await page.evaluate(
        (seen) => pageTexts().flatMap((node, i) => (seen.includes(i) ? [] : [node.data.trim().slice(0, 30)])), [...seen]);
    check(unseen.length === 0, `${name} ${href}: every text of the page is on some screen`,
          `${seen.size} of ${screens[0].total}${unseen.length ? ', never: ' + JSON.stringify(unseen.slice(0, 3)) : ''}`);
  }
}

async function checkBook(browser, origin, name, url, shots) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  await confine(page, origin);
  page.on('pageerror', (error) => check(false, `${name}: the reader threw no error`, error.message));
  await page.goto(`${origin}/viewer.html`);
  const book = await open(page, url);
  if (kRightToLeft.has(book.language.toLowerCase().split('-')[0]))
    check(book.direction === 'rtl', `${name}: the spine reads right to left`, `${book.direction}`);
  await checkCover(page, name, book, shots);
  const isCoverPage = (href) => book.coverPage && path.basename(book.coverPage.split('#')[0]) === path.basename(href);
  for (const [index, href] of book.spine.entries()) {
    if (!isCoverPage(href)) await checkPage(page, name, index, href, shots);
  }
  await page.close();
}

// The books to open, by name: ours made afresh, or the EPUB files named.
function books(scratch, args) {
  if (args[0] === '--books') return Object.fromEntries(args.slice(1).map((file) => [path.basename(file, '.epub'), file]));
  return Object.fromEntries(kLanguages.map((lang) => [lang, makeBook(args[0], path.join(scratch, lang), lang)]));
}

async function main() {
  const [scratch, ...args] = process.argv.slice(2);
  const shots = path.join(scratch, 'screens');
  fs.mkdirSync(shots, { recursive: true });
  const routes = {
    '/viewer.html': path.join(here, 'viewer.html'),
    '/epub.min.js': require.resolve('epubjs/dist/epub.min.js'),
    '/jszip.min.js': require.resolve('jszip/dist/jszip.min.js'),
  };
  const all = books(scratch, args);
  for (const [name, file] of Object.entries(all)) routes[`/${name}.epub`] = file;
  const { server, origin } = await serve(routes);
  const browser = await launch(scratch);
  try {
    for (const name of Object.keys(all)) await checkBook(browser, origin, name, `${origin}/${name}.epub`, shots);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`The screens are in ${shots}.`);
  console.log(failures.length ? `FAILED:\n  ${failures.join('\n  ')}` : 'passed');
  process.exit(failures.length ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
