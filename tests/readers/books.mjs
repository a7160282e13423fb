// The small books the reader tests open: one written left to right
// (English), one right to left (Arabic) and one Japanese. Each is an OEB
// package as the wizard writes it, with a contents page, a long chapter that
// fills several screens, a short one and the wizard's standard cover
// picture, and is compiled by Tessarc --epub. The short chapter has a red
// <font size="+2"> word: drawn at browsers' size for it (x-large) it is large
// text, whose contrast on white passes Ace's rule; at "larger" it would not.
// The English one also has a web page's banner fixed to the window's corner,
// as the Debian handbook's pages do, and a justified paragraph of code whose
// spaces are kept (white-space: pre-wrap), as the handbook's commands are:
// where such a line wraps, its space hangs past the column's edge.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const kBooks = {
  en: {
    title: 'A Walk by the River',
    author: 'Ada Lovelace',
    dir: 'ltr',
    contents: 'Contents',
    chapters: ['The morning', 'The bridge'],
    paragraph:
      'We left the house before the sun was up and followed the river path to the old mill, where the water ' +
      'runs fast over the stones and the herons wait in the reeds for the first fish of the day.',
  },
  ar: {
    title: 'نزهة على ضفاف النهر',
    author: 'ابن بطوطة',
    dir: 'rtl',
    contents: 'المحتويات',
    chapters: ['الصباح', 'الجسر'],
    paragraph:
      'خرجنا من البيت قبل طلوع الشمس وسرنا على طريق النهر حتى الطاحونة القديمة، حيث يجري الماء سريعا ' +
      'فوق الحجارة وتنتظر طيور البلشون بين القصب أول سمكة في النهار.',
  },
  ja: {
    title: '川辺の散歩',
    author: '紫式部',
    dir: 'ltr',
    contents: '目次',
    chapters: ['朝', '橋'],
    paragraph:
      '日の出前に家を出て、川沿いの道を古い水車小屋まで歩いた。そこでは水が石の上を速く流れ、' +
      '葦の中で鷺がその日最初の魚を待っている。',
  },
};

export const kLanguages = Object.keys(kBooks);

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function page(lang, dir, title, body) {
  return `<html lang="${lang}" dir="${dir}"><head><meta charset="utf-8"><title>${escape(title)}</title>` +
         `<link rel="stylesheet" href="style.css"></head>\r\n<body>\r\n${body}\r\n</body></html>\r\n`;
}

function pages(lang) {
  const book = kBooks[lang];
  const [first, second] = book.chapters;
  const long = Array.from({ length: 24 }, (_, i) => `<p>${i + 1}. ${escape(book.paragraph)}</p>`).join('\r\n');
  return {
    'toc.htm': page(lang, book.dir, book.contents,
                    `<h1>${escape(book.contents)}</h1>\r\n<ul><li><a href="ch1.htm">${escape(first)}</a></li>\r\n` +
                    `<li><a href="ch2.htm#end">${escape(second)}</a></li></ul>`),
    'ch1.htm': page(lang, book.dir, first, `<h1>${escape(first)}</h1>\r\n${long}`),
    'ch2.htm': page(lang, book.dir, second,
                    (lang === 'en' ? '<div id="banner"><a href="toc.htm">Download the ebook</a></div>\r\n' : '') +
                    `<h1>${escape(second)}</h1>\r\n<p>${escape(book.paragraph)}</p>\r\n` +
                    (lang === 'en' ? `<p class="spaced"><code>${escape(book.paragraph)}</code></p>\r\n` : '') +
                    `<p><font size="+2" color="red">${escape(book.title)}</font></p>\r\n` +
                    `<p id="end"><a href="ch1.htm">${escape(first)}</a></p>`),
    'style.css': 'body { line-height: 1.4; }\r\nh1 { color: #1d3557; }\r\n' +
                 '#banner { position: fixed; top: 0; right: 0; }\r\n' +
                 '.spaced { text-align: justify; }\r\n.spaced code { white-space: pre-wrap; }\r\n',
  };
}

function packageFile(lang) {
  const book = kBooks[lang];
  const id = 'Lumevra' + '4'.repeat(24);
  const item = (name, type) => `<item id="${name}" href="${name}" media-type="${type}" />`;
  return [
    `<package unique-identifier="${id}">`,
    '  <metadata>',
    '    <dc-metadata xmlns:dc="http://purl.org/metadata/dublin_core" ' +
        'xmlns:oebpackage="http://openebook.org/namespaces/oeb-package/1.0/">',
    `      <dc:Creator role="aut">${escape(book.author)}</dc:Creator>`,
    `      <dc:Identifier id="${id}" scheme="Lumevra">${'4'.repeat(24)}</dc:Identifier>`,
    `      <dc:Language>${lang}</dc:Language>`,
    `      <dc:Title>${escape(book.title)}</dc:Title>`,
    '    </dc-metadata>',
    '  </metadata>',
    '  <manifest>',
    `    ${item('toc.htm', 'text/html')}`,
    `    ${item('ch1.htm', 'text/html')}`,
    `    ${item('ch2.htm', 'text/html')}`,
    `    ${item('style.css', 'text/css')}`,
    '    <item id="Lumevra cover image" href="cover_image.jpg" media-type="image/jpeg" />',
    '  </manifest>',
    '  <spine>',
    '    <itemref idref="toc.htm" />',
    '    <itemref idref="ch1.htm" />',
    '    <itemref idref="ch2.htm" />',
    '  </spine>',
    '  <guide>',
    '    <reference type="other.ms-thumbimage-standard" title="Lumevra cover image" href="cover_image.jpg" />',
    `    <reference type="toc" title="${escape(book.contents)}" href="toc.htm" />`,
    '  </guide>',
    '</package>',
    '',
  ].join('\r\n');
}

// The standard cover's size, 510 x 680: a dark field with a light band, as
// a JPEG made by libjpeg's cjpeg.
function coverJpeg() {
  const width = 510, height = 680;
  const pixels = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const band = y > 200 && y < 320;
    for (let x = 0; x < width; ++x) pixels.set(band ? [241, 196, 15] : [29, 53, 87], (y * width + x) * 3);
  }
  const ppm = Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), pixels]);
  return execFileSync('cjpeg', ['-quality', '80'], { input: ppm });
}

// Writes the book in `lang` into `folder` and compiles it with `tessarc`;
// returns the path of its EPUB edition.
export function makeBook(tessarc, folder, lang) {
  fs.mkdirSync(folder, { recursive: true });
  for (const [name, text] of Object.entries(pages(lang))) fs.writeFileSync(path.join(folder, name), text);
  fs.writeFileSync(path.join(folder, 'cover_image.jpg'), coverJpeg());
  const opf = path.join(folder, `book-${lang}.opf`);
  fs.writeFileSync(opf, packageFile(lang));
  execFileSync(tessarc, ['--epub', '--log', path.join(folder, 'Tessarc.log'), opf], { stdio: 'pipe' });
  return opf.replace(/\.opf$/, '.epub');
}
