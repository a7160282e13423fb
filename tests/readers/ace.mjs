// Checks our EPUB editions with Ace by DAISY, the accessibility checker of
// EPUB books, run in Debian's Chromium: no page and no package document may
// have a violation.
//   node ace.mjs SCRATCH TESSARC           two of our small books
//   node ace.mjs SCRATCH --books EPUB...   any EPUB files
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { makeBook } from './books.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kAce = createRequire(import.meta.url).resolve('@daisy/ace-cli/bin/ace.js');
const kLanguages = ['en', 'ar'];

// Violations our EPUB has today, by book, document and rule ("en ch2.xhtml
// color-contrast"): each is reported and does not fail the run, but the run
// fails once it no longer occurs, so that the entry goes when the fault does.
const kKnownFaults = new Set([]);

// Ace's violations in `epub`: one line each, "DOCUMENT RULE (IMPACT): ...".
function violations(epub, scratch) {
  const report = path.join(scratch, 'report');
  execFileSync(process.execPath, [kAce, '--force', '--silent', '--outdir', report, epub], {
    stdio: 'inherit',
    env: {
      ...process.env,
      // Chromium with the flags of every run here (chromium.sh), and Ace's
      // settings and caches in the scratch folder.
      PUPPETEER_EXECUTABLE_PATH: path.join(here, 'chromium.sh'),
      PUPPETEER_SKIP_DOWNLOAD: '1',
      HOME: scratch,
      XDG_CONFIG_HOME: path.join(scratch, 'config'),
      XDG_CACHE_HOME: path.join(scratch, 'cache'),
    },
  });
  const found = [];
  for (const document of JSON.parse(fs.readFileSync(path.join(report, 'report.json'), 'utf8')).assertions) {
    for (const { 'earl:test': test, 'earl:result': result } of document.assertions) {
      if (result['earl:outcome'] !== 'fail') continue;
      found.push({
        id: `${document['earl:testSubject'].url} ${test['dct:title']}`,
        detail: `(${test['earl:impact']}) ${JSON.stringify(result['earl:pointer']?.css ?? '')} ` +
                result['dct:description'].split('\n')[0],
      });
    }
  }
  return found;
}

function books(scratch, args) {
  if (args[0] === '--books') return Object.fromEntries(args.slice(1).map((file) => [path.basename(file, '.epub'), file]));
  return Object.fromEntries(kLanguages.map((lang) => [lang, makeBook(args[0], path.join(scratch, lang), lang)]));
}

function main() {
  const [scratch, ...args] = process.argv.slice(2);
  const failures = [];
  const seen = new Set();
  for (const [name, epub] of Object.entries(books(scratch, args))) {
    const found = violations(epub, fs.mkdtempSync(path.join(scratch, `ace-${name}-`)));
    for (const { id, detail } of found) {
      const key = `${name} ${id}`;
      seen.add(key);
      if (!kKnownFaults.has(key)) failures.push(`${key} ${detail}`);
      console.log(`${kKnownFaults.has(key) ? 'known' : 'FAIL'} ${key} ${detail}`);
    }
    console.log(`${name}: ${found.length} violations`);
  }
  if (args[0] !== '--books') {
    for (const key of kKnownFaults) {
      if (!seen.has(key)) failures.push(`${key}: fixed, so it leaves the known faults`);
    }
  }
  console.log(failures.length ? `FAILED:\n  ${failures.join('\n  ')}` : 'passed');
  process.exit(failures.length ? 1 : 0);
}

main();
