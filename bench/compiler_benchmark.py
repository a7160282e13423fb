#!/usr/bin/python3
"""Times Tessarc against calibre's LIT output on a generated 200-chapter book, or on a folder.

Usage: bench/compiler_benchmark.py [--folder DIR] [--one-page-calibre] [path/to/Tessarc]
       (default: build/bin/Tessarc)

The generated book has the shape the wizard hands to the compiler: 200
chapters of about 20 KB of HTML, four pictures (PNG, JPEG, GIF, PNG,
320 x 240), the two cover JPEGs, one style sheet and a table-of-contents
page, listed in a package file written the way the wizard writes it. With
--folder, the book is instead the HTML documents, style sheets and pictures
of an existing folder (for instance an installed documentation package),
copied and listed in such a package, documents in name order.

The script runs `Tessarc book.opf` (the default, full form; three times,
the median counts), `Tessarc --plain book.opf` likewise, and
`ebook-convert book.opf out.lit` once, and prints processor times (user
and system, every thread and child process counted) with wall times beside
them, the ratio of processor times, file sizes and peak memory. Ratios are
never taken from wall times: on a shared machine those say more about the
other programs than about the two compilers. It compares the compressed (LZX) sections of
the two full-form files, with gzip -6 of the same markup as a yardstick.

It then checks that calibre reads both of Tessarc's ebooks completely: each
is converted to EPUB, which must hold the first, middle and last chapter
(their markers; for a folder, the closing words of those documents) and all
the pictures; that the tests' strict reader decodes the full form's LZX
section; and it shows how the full form is laid out (directory chunks, LZX
windows).

It also times `Tessarc --epub book.opf` (LIT and EPUB in one run) against
`ebook-convert book.opf out.epub --epub-version 3` and shows both EPUBs'
sizes and, when epubcheck is installed (Debian epubcheck), its counts of
errors and warnings for each.

Last, a book of one page of about 40 MB (a long manual flattened into one
file) is compiled in both forms and with --epub, and Tessarc's peak memory is shown against
the page's size (target: below 4 times). calibre takes many minutes over a
page that size, so it runs beside Tessarc there only with --one-page-calibre.
Then a page of 300,000 links to its headings, as a book's index is, is
compiled with --epub, its peak memory shown against the page's size
(target: below 3 times, plus what any book takes).

Needs calibre, the Python imaging library (python3-pil, which calibre
depends on) and GNU time (Debian package time).
"""
import argparse
import gzip
import io
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import typing
import zipfile

from PIL import Image

GNU_TIME = "/usr/bin/time"
CHAPTERS = 200
CHAPTER_BYTES = 20_000
ONE_PAGE_BYTES = 40_000_000
LINK_PAGE_LINKS = 300_000
LINK_PAGE_SECTIONS = 1_000
ONE_PAGE_CALIBRE = "--one-page-calibre"
WORDS = ("the morning was grey and quiet while she walked along the river thinking of letters "
         "that never came and of a house where every window looked out on the same old garden").split()


def crlf(lines):
    return "".join(line + "\r\n" for line in lines)


def picture(fmt, size, seed):
    rnd = random.Random(seed)
    image = Image.new("RGB", size)
    image.putdata([(rnd.randrange(256), rnd.randrange(256), rnd.randrange(256)) for _ in range(size[0] * size[1])])
    if fmt == "GIF":
        image = image.convert("P")
    out = io.BytesIO()
    image.save(out, fmt, **({"quality": 85} if fmt == "JPEG" else {}))
    return out.getvalue()


def chapter(number, rnd):
    lines = [f"<html><head><title>Chapter {number}</title>",
             '<link rel="stylesheet" href="style.css"></head><body>',
             f'<h1 id="top">Chapter {number} MARKER-{number:03d}</h1>']
    size = sum(len(line) for line in lines)
    paragraph = 0
    while size < CHAPTER_BYTES:
        paragraph += 1
        words = [rnd.choice(WORDS) for _ in range(rnd.randrange(40, 120))]
        words[rnd.randrange(len(words))] = f"<em>{rnd.choice(WORDS)}</em>"
        if paragraph % 7 == 0:
            target = number % CHAPTERS + 1
            words.append(f'(see <a href="ch{target:03d}.htm#p3">chapter {target}</a>)')
        line = f'<p id="p{paragraph}">' + " ".join(words) + "</p>"
        lines.append(line)
        size += len(line)
    if number % 50 == 1:
        lines.append(f'<p><img src="images/pic{number // 50 + 1}.{("png", "jpg", "gif", "png")[number // 50]}"'
                     ' alt="picture"></p>')
    lines.append("</body></html>")
    return crlf(lines)


def write_book(folder):
    rnd = random.Random(1)
    os.makedirs(os.path.join(folder, "images"))
    files = {}
    for number in range(1, CHAPTERS + 1):
        files[f"ch{number:03d}.htm"] = chapter(number, rnd).encode()
    for index, fmt in enumerate(("PNG", "JPEG", "GIF", "PNG")):
        extension = {"PNG": "png", "JPEG": "jpg", "GIF": "gif"}[fmt]
        files[f"images/pic{index + 1}.{extension}"] = picture(fmt, (320, 240), index)
    files["style.css"] = b"body { margin: 1em; }\r\nh1 { color: #336699; }\r\np { text-indent: 1em; }\r\n"
    toc = ["<html><head><title>Contents</title></head><body><h1>Contents</h1>"]
    toc += [f'<p><a href="ch{n:03d}.htm">Chapter {n}</a></p>' for n in range(1, CHAPTERS + 1)]
    files["toc.htm"] = crlf(toc + ["</body></html>"]).encode()
    files["cover_image.jpg"] = picture("JPEG", (510, 680), 10)
    files["PocketPC_cover_image.jpg"] = picture("JPEG", (480, 240), 11)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)

    listed = sorted(name for name in files if name not in ("toc.htm", "cover_image.jpg", "PocketPC_cover_image.jpg"))
    write_package(folder, "The Long Book", listed, [f"ch{n:03d}.htm" for n in range(1, CHAPTERS + 1)], rnd,
                  extras=True)
    return sum(len(data) for data in files.values()), sum(len(d) for n, d in files.items() if n.endswith(".htm"))


MEDIA_TYPES = {".htm": "text/html", ".html": "text/html", ".png": "image/png", ".jpg": "image/jpeg",
               ".jpeg": "image/jpeg", ".gif": "image/gif", ".css": "text/css"}


def write_package(folder, title, listed, spine, rnd, extras=False):
    """Writes book.opf the way the wizard does: `listed` files in the manifest, `spine` in reading order.

    With `extras`, the package also lists the wizard's table-of-contents page and cover pictures.
    """
    uid = "Lumevra" + "".join(rnd.choice("0123456789") for _ in range(24))
    package = [
        f'<package unique-identifier="{uid}">', "  <metadata>",
        '    <dc-metadata xmlns:dc="http://purl.org/metadata/dublin_core" '
        'xmlns:oebpackage="http://openebook.org/namespaces/oeb-package/1.0/">',
        '      <dc:Contributor file-as="Lumevra" role="bkp">Lumevra</dc:Contributor>',
        '      <dc:Contributor file-as="Austen, Jane" role="aut">Jane Austen</dc:Contributor>',
        '      <dc:Creator file-as="Austen, Jane" role="aut">Jane Austen</dc:Creator>',
        "      <dc:Coverage>England</dc:Coverage>",
        '      <dc:Date event="publication">2026-12-16</dc:Date>',
        "      <dc:Description>A long book</dc:Description>",
        "      <dc:Format>text/html</dc:Format>", "      <dc:Type>Text.Manuscript.Novel</dc:Type>",
        f'      <dc:Identifier id="{uid}" scheme="Lumevra">{uid[7:]}</dc:Identifier>',
        "      <dc:Language>en-us</dc:Language>", "      <dc:Publisher>Jane Austen</dc:Publisher>",
        "      <dc:Rights>Copyright 2026, Jane Austen.</dc:Rights>", f"      <dc:Title>{title}</dc:Title>",
        "    </dc-metadata>", "    <x-metadata>", "    </x-metadata>", "  </metadata>", "", "  <manifest>"]
    package += [f'    <item id="{n}" href="{n}" media-type="{MEDIA_TYPES[os.path.splitext(n)[1].lower()]}" />'
                for n in listed]
    if extras:
        package += ['    <item id="Table of Contents" href="toc.htm" media-type="text/html" />',
                    '    <item id="Lumevra cover image" href="cover_image.jpg" media-type="image/jpeg" />',
                    '    <item id="Lumevra Pocket PC cover image" href="PocketPC_cover_image.jpg" media-type="image/jpeg" />']
    package += ["  </manifest>", "", "  <spine>"]
    if extras:
        package += ['    <itemref idref="Table of Contents" />']
    package += [f'    <itemref idref="{n}" />' for n in spine]
    package += ["  </spine>", "", "  <guide>"]
    if extras:
        package += ['    <reference type="other.ms-thumbimage-standard" title="Lumevra cover image" href="cover_image.jpg" />',
                    '    <reference type="other.ms-thumbimage" title="Lumevra Pocket PC cover image" '
                    'href="PocketPC_cover_image.jpg" />',
                    '    <reference type="toc" title="Table of Contents" href="toc.htm" />']
    package += ["  </guide>", "", "  <tours>", "  </tours>", "", "", "</package>"]
    with open(os.path.join(folder, "book.opf"), "wb") as out:
        out.write(crlf(package).encode())


def package_folder(source, folder):
    """Copies the documents, style sheets and pictures of an existing folder and lists them in a package.

    The HTML files are read in name order. Returns the book's size, its HTML size and what calibre
    must give back: every picture the documents use, and a run of the closing words of the first,
    middle and last document.
    """
    files = {}
    for root, _, names in os.walk(source):
        for name in names:
            path = os.path.join(root, name)
            relative = os.path.relpath(path, source).replace(os.sep, "/")
            if os.path.splitext(name)[1].lower() in MEDIA_TYPES and os.path.isfile(path):
                with open(path, "rb") as data:
                    files[relative] = data.read()
    for relative, data in files.items():
        os.makedirs(os.path.dirname(os.path.join(folder, relative)), exist_ok=True)
        with open(os.path.join(folder, relative), "wb") as out:
            out.write(data)
    pages = sorted(name for name in files if MEDIA_TYPES[os.path.splitext(name)[1].lower()] == "text/html")
    if not pages:
        sys.exit(f"{source} holds no HTML documents.")
    write_package(folder, os.path.basename(os.path.normpath(source)), sorted(files), pages, random.Random(1))
    # calibre keeps the pictures that a document or style sheet refers to.
    texts = [data for name, data in files.items() if not MEDIA_TYPES[os.path.splitext(name)[1].lower()].startswith("image/")]
    needles = {name: data for name, data in files.items()
               if MEDIA_TYPES[os.path.splitext(name)[1].lower()].startswith("image/")
               and any(name.encode() in text for text in texts)}
    for name in (pages[0], pages[len(pages) // 2], pages[-1]):
        text = re.sub(rb"\s+", b" ", re.sub(rb"<[^>]*>", b" ", files[name]))
        runs = re.findall(rb"(?:[A-Za-z]+ ){5,}[A-Za-z]+", text)
        if runs:
            needles[name] = runs[-1]
    return sum(len(data) for data in files.values()), sum(len(files[name]) for name in pages), needles


def write_one_page_package(folder, name, identifier, title, lines):
    """Writes the page `lines` as NAME.htm and a package NAME.opf of that one page, titled `title`.
    Returns the page's size in bytes."""
    page = crlf(lines).encode()
    with open(os.path.join(folder, name + ".htm"), "wb") as out:
        out.write(page)
    package = [f'<package unique-identifier="{identifier}">', "  <metadata>",
               '    <dc-metadata xmlns:dc="http://purl.org/metadata/dublin_core">',
               f"      <dc:Title>{title}</dc:Title>", "    </dc-metadata>", "  </metadata>",
               "  <manifest>", f'    <item id="{name}.htm" href="{name}.htm" media-type="text/html" />',
               "  </manifest>", "  <spine>", f'    <itemref idref="{name}.htm" />', "  </spine>", "</package>"]
    with open(os.path.join(folder, name + ".opf"), "wb") as out:
        out.write(crlf(package).encode())
    return len(page)


def one_page_book(folder):
    """Writes a package of one page of about ONE_PAGE_BYTES: paragraphs with ids, emphasis and links to
    each other, and a small table now and then, as a long manual flattened into one file would be.
    Returns the page's size in bytes."""
    rnd = random.Random(2)
    lines = ["<html><head><title>One page</title></head><body>", '<h1 id="top">One page MARKER-PAGE</h1>']
    size = paragraph = 0
    while size < ONE_PAGE_BYTES:
        paragraph += 1
        words = [rnd.choice(WORDS) for _ in range(rnd.randrange(40, 120))]
        words[rnd.randrange(len(words))] = f"<em>{rnd.choice(WORDS)}</em>"
        words[rnd.randrange(len(words))] = f'<a href="#p{rnd.randrange(1, paragraph + 1)}">{rnd.choice(WORDS)}</a>'
        line = f'<p id="p{paragraph}">' + " ".join(words) + "</p>"
        if paragraph % 50 == 0:
            line += "<table><tr> <th>Name</th> <th>Value</th> </tr>" + "".join(
                f"<tr> <td>{rnd.choice(WORDS)}</td> <td>{rnd.randrange(1000)}</td> </tr>" for _ in range(5)) + "</table>"
        lines.append(line)
        size += len(line) + 2
    lines.append("</body></html>")
    return write_one_page_package(folder, "page", "OnePage", "One Page", lines)


def link_page_book(folder):
    """Writes a package of one page of LINK_PAGE_LINKS links to its LINK_PAGE_SECTIONS headings, as a
    book's index is. Returns the page's size in bytes."""
    lines = ["<html><head><title>Index</title></head><body>"]
    per_section = LINK_PAGE_LINKS // LINK_PAGE_SECTIONS
    for n in range(LINK_PAGE_LINKS):
        if n % per_section == 0:
            lines.append(f'<h2 id="s{n // per_section}">Section {n // per_section}</h2>')
        lines.append(f'<p><a href="#s{n * 7 % LINK_PAGE_SECTIONS}">entry {n}</a></p>')
    lines.append("</body></html>")
    return write_one_page_package(folder, "index", "Index", "Index", lines)


def one_page_memory(program, work, with_calibre):
    """Compiles the one-page book in both forms (and with calibre when asked); returns the lines that
    report peak memory against the page's size."""
    folder = os.path.join(work, "one-page")
    os.makedirs(folder)
    page_bytes = one_page_book(folder)
    package = os.path.join(folder, "page.opf")
    mb = 1024 * 1024
    lines = [f"One page of {page_bytes / mb:.1f} MB:"]
    for label, command in (("Tessarc", program + [package]), ("Tessarc plain", program + ["--plain", package]),
                           ("Tessarc --epub", program + ["--epub", package])):
        run = timed_runs(command, folder, work)
        lines.append(f"  {label + ':':14} {run.describe()}  peak memory {run.memory / mb:7.1f} MB, "
                     f"{run.memory / page_bytes:.2f} times the page (target: below 4)")
    links = os.path.join(work, "link-page")
    os.makedirs(links)
    link_bytes = link_page_book(links)
    run = timed_runs(program + ["--epub", os.path.join(links, "index.opf")], links, work)
    lines.append(f"One page of {LINK_PAGE_LINKS:,} links, {link_bytes / mb:.1f} MB:")
    lines.append(f"  {'Tessarc --epub:':14} {run.describe()}  peak memory {run.memory / mb:7.1f} MB, "
                 f"{run.memory / link_bytes:.2f} times the page (target: below 3, plus what any book takes)")
    if with_calibre:
        run = timed(["ebook-convert", package, os.path.join(work, "one-page-calibre.lit")], folder)
        lines.append(f"  {'ebook-convert:':14} {run.describe()}  peak memory {run.memory / mb:7.1f} MB, "
                     f"{run.memory / page_bytes:.2f} times the page" + ("" if run.code == 0 else " (failed)"))
    return lines


class Run(typing.NamedTuple):
    """One timed run: processor seconds (user and system), wall seconds, peak memory in bytes, exit code."""
    cpu: float
    wall: float
    memory: int
    code: int

    def describe(self):
        return f"{self.cpu:8.3f} s CPU ({self.wall:7.3f} s wall)"


def timed(command, cwd):
    """Runs a command; returns its Run.

    The peak memory comes from GNU time: a child started straight from this
    script would report this script's own (larger) peak, which Linux carries
    across exec. The processor time comes from the kernel's account of the
    child and everything it waited for, to the microsecond: GNU time prints
    only hundredths, too coarse for a small book.
    """
    report = os.path.join(cwd, ".peak-memory")
    start = time.perf_counter()
    child = subprocess.Popen([GNU_TIME, "-f", "%M", "-o", report] + command, cwd=cwd,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    with open(report) as lines:
        peak_kb = int(lines.read().split()[-1])
    os.remove(report)
    return Run(usage.ru_utime + usage.ru_stime, seconds, peak_kb * 1024, child.returncode)


def timed_runs(command, cwd, log_folder):
    """Runs Tessarc three times; returns the run of median processor time, with the highest peak memory
    of the three. Exits when it fails."""
    runs = [timed(command, cwd) for _ in range(3)]
    with open(os.path.join(log_folder, "Tessarc.log"), encoding="utf-8") as log:
        first = log.readline().rstrip("\r\n")
    if first != "[ERROR_NONE]" or any(run.code != 0 for run in runs):
        sys.exit(f"Tessarc failed: {first}")
    median = sorted(runs, key=lambda run: run.cpu)[len(runs) // 2]
    return median._replace(memory=max(run.memory for run in runs))


def layout(lit_path, lit_listing):
    """Directory chunks, entries and LZX windows of a LIT file."""
    with open(lit_path, "rb") as lit:
        data = lit.read()
    piece_table = struct.unpack_from("<I", data, 12)[0]
    directory = struct.unpack_from("<Q", data, piece_table + 16)[0]  # piece 1
    chunk_size, chunks = struct.unpack_from("<I", data, directory + 8)[0], struct.unpack_from("<Q", data, directory + 24)[0]
    tags = [data[directory + 32 + k * chunk_size:][:4] for k in range(chunks)]
    secondary = piece_table + 5 * 16
    itsf = secondary + struct.unpack_from("<I", data, secondary + 4)[0] + 48
    content = struct.unpack_from("<Q", data, itsf + 16)[0]
    entries = subprocess.run([lit_listing, lit_path], capture_output=True, text=True, check=True).stdout.splitlines()
    windows = 0
    for entry in entries:
        name, _, offset, length = entry.split("\t")
        if name.startswith("::DataSpace/Storage/MSCompressed/") and name.endswith("/ResetTable") and int(length):
            decoded = struct.unpack_from("<Q", data, content + int(offset) + 16)[0]
            windows = (decoded + 0x1FFFF) // 0x20000
    return f"{tags.count(b'AOLL')} AOLL + {tags.count(b'AOLI')} AOLI chunks, {len(entries)} entries, {windows} LZX windows"


def check_with_calibre(lit_path, needles, work):
    """Converts a LIT file to EPUB with calibre; returns the names of the needles missing from it.

    A needle is found in a file of the EPUB as it is, with its runs of white space made single spaces, or
    with its tags taken out the way the closing words of a folder's documents were found.
    """
    epub = os.path.join(work, "check.epub")
    subprocess.run(["ebook-convert", lit_path, epub], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.exists(epub):
        return ["the whole book (calibre could not convert it)"]
    with zipfile.ZipFile(epub) as archive:
        files = [archive.read(name) for name in archive.namelist()]
    os.remove(epub)
    files += [re.sub(rb"\s+", b" ", data) for data in files] + \
        [re.sub(rb"\s+", b" ", re.sub(rb"<[^>]*>", b" ", data)) for data in files]
    return [name for name, needle in needles.items() if not any(needle in data for data in files)]


def compressed_section(lit_path, lit_listing):
    """The encoded length of a LIT file's LZX section ("MSCompressed")."""
    entries = subprocess.run([lit_listing, lit_path], capture_output=True, text=True, check=True).stdout.splitlines()
    for entry in entries:
        name, _, _, length = entry.split("\t")
        if name == "::DataSpace/Storage/MSCompressed/Content":
            return int(length)
    return 0


EPUBCHECK = "/usr/share/java/epubcheck.jar"


def epubcheck(epub, work):
    """epubcheck's counts for an EPUB ("N errors, M warnings"), or why there are none."""
    if shutil.which("java") is None or not os.path.exists(EPUBCHECK):
        return "epubcheck not installed"
    report = subprocess.run(["java", "-jar", EPUBCHECK, epub], capture_output=True, cwd=work,
                            text=True, errors="replace")
    found = re.search(r"Messages: (\d+) fatals / (\d+) errors / (\d+) warnings", report.stdout + report.stderr)
    if not found:
        return "no report"
    fatals, errors, warnings = (int(n) for n in found.groups())
    return f"{fatals + errors} errors, {warnings} warnings"


def epub_comparison(program, book, work):
    """Times LIT and EPUB made together against calibre's EPUB 3 conversion alone; returns report lines."""
    package = os.path.join(book, "book.opf")
    ours = timed_runs(program + ["--epub", package], book, work)
    ours_epub = os.path.join(book, "book.epub")
    theirs_epub = os.path.join(work, "calibre.epub")
    theirs = timed(["ebook-convert", "book.opf", theirs_epub, "--epub-version", "3"], book)
    if theirs.code != 0 or not os.path.exists(theirs_epub):
        return ["EPUB: ebook-convert failed"]
    mb = 1024 * 1024
    ours_size, theirs_size = os.path.getsize(ours_epub), os.path.getsize(theirs_epub)
    return [
        f"LIT + EPUB:    {ours.describe()} (median of 3)  peak memory {ours.memory / mb:7.1f} MB"
        f"  EPUB {ours_size:,} bytes, epubcheck: {epubcheck(ours_epub, work)}",
        f"calibre EPUB:  {theirs.describe()}               peak memory {theirs.memory / mb:7.1f} MB"
        f"  EPUB {theirs_size:,} bytes, epubcheck: {epubcheck(theirs_epub, work)}",
        f"LIT and EPUB together take {theirs.cpu / ours.cpu:.0f} times less processor time than calibre's EPUB alone "
        f"(target: at least 20); our EPUB is {ours_size / theirs_size:.2f} times calibre's size (target: at most 1)",
    ]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Times Tessarc against calibre's LIT output.")
    parser.add_argument("--folder", help="make the book from this folder's documents and pictures")
    parser.add_argument(ONE_PAGE_CALIBRE, dest="one_page_calibre", action="store_true",
                        help="also convert the single 40 MB page with calibre (it takes many minutes)")
    parser.add_argument("tessarc", nargs="?", default=os.path.join(root, "build", "bin", "Tessarc"))
    args = parser.parse_args()
    tessarc = os.path.abspath(args.tessarc)
    lit_listing = os.path.join(os.path.dirname(tessarc), "lit_listing")
    if not os.access(tessarc, os.X_OK) or not os.access(lit_listing, os.X_OK):
        sys.exit(f"Tessarc or lit_listing not found beside {tessarc}; build them first "
                 "(cmake --build build --target Tessarc lit_listing).")
    if shutil.which("ebook-convert") is None:
        sys.exit("ebook-convert not found; install calibre.")
    if not os.access(GNU_TIME, os.X_OK):
        sys.exit("GNU time not found; install the Debian package time.")

    with tempfile.TemporaryDirectory(prefix="tessarc-bench-") as work:
        book = os.path.join(work, "book")
        os.makedirs(book)
        if args.folder:
            book_bytes, html_bytes, needles = package_folder(args.folder, book)
            described = args.folder
        else:
            book_bytes, html_bytes = write_book(book)
            needles = {f"chapter {n}": f"MARKER-{n:03d}".encode() for n in (1, CHAPTERS // 2, CHAPTERS)}
            for name in sorted(os.listdir(os.path.join(book, "images"))):
                with open(os.path.join(book, "images", name), "rb") as picture:
                    needles[name] = picture.read()
            described = f"{CHAPTERS} chapters"
        # Its log goes to the scratch folder, where each run is checked.
        program = [tessarc, "--log", os.path.join(work, "Tessarc.log")]

        ebook = os.path.join(book, "book.lit")
        plain = timed_runs(program + ["--plain", os.path.join(book, "book.opf")], book, work)
        plain_size = os.path.getsize(ebook)
        plain_ebook = os.path.join(work, "plain.lit")
        shutil.move(ebook, plain_ebook)
        full = timed_runs(program + [os.path.join(book, "book.opf")], book, work)
        tessarc_size = os.path.getsize(ebook)

        calibre_out = os.path.join(work, "calibre.lit")
        calibre = timed(["ebook-convert", "book.opf", calibre_out], book)
        if calibre.code != 0 or not os.path.exists(calibre_out):
            sys.exit("ebook-convert failed")
        calibre_size = os.path.getsize(calibre_out)

        # The markup our reader decodes from the full form is what the LZX encoder compressed.
        decoded = subprocess.run([lit_listing, "--section", "1", ebook], capture_output=True)
        markup = decoded.stdout if decoded.returncode == 0 else None
        sections = (compressed_section(ebook, lit_listing), compressed_section(calibre_out, lit_listing))
        full_layout = layout(ebook, lit_listing)
        missing = {"full": check_with_calibre(ebook, needles, work),
                   "plain": check_with_calibre(plain_ebook, needles, work)}
        epub_lines = epub_comparison(program, book, work)
        one_page = one_page_memory(program, work, args.one_page_calibre)

    mb = 1024 * 1024
    print(f"Book: {described}, {html_bytes:,} bytes of HTML, {book_bytes:,} bytes in all")
    print(f"Tessarc:       {full.describe()} (median of 3)  peak memory {full.memory / mb:7.1f} MB"
          f"  output {tessarc_size:,} bytes")
    print(f"Tessarc plain: {plain.describe()} (median of 3)  peak memory {plain.memory / mb:7.1f} MB"
          f"  output {plain_size:,} bytes")
    print(f"ebook-convert: {calibre.describe()}               peak memory {calibre.memory / mb:7.1f} MB"
          f"  output {calibre_size:,} bytes")
    print(f"Tessarc's ebook is {tessarc_size / calibre_size:.2f} times calibre's size (target: at most 0.9)")
    if markup is not None:
        print(f"LZX section: Tessarc {sections[0]:,} bytes for {len(markup):,} bytes of markup "
              f"({sections[0] / sections[1]:.2f} times calibre's {sections[1]:,}); "
              f"gzip -6 of the same markup: {len(gzip.compress(markup, 6)):,} bytes")
    print(f"Tessarc takes {calibre.cpu / full.cpu:.0f} times less processor time than calibre "
          f"(target: at least 30; wall times {calibre.wall / full.wall:.0f} times, for what they say)")
    print(f"Tessarc's peak memory is {full.memory / book_bytes:.2f} times the book's size (target: below 4)")
    print(f"Full form: {full_layout}")
    print("Our reader decodes the full form's LZX section: " +
          ("yes" if markup is not None else "NO: " + decoded.stderr.decode(errors="replace").strip()))
    for form, lost in missing.items():
        print(f"calibre reads the {form} form: " + ("first, middle and last chapter and all pictures found"
                                                    if not lost else "MISSING " + ", ".join(lost)))
    print("\n".join(epub_lines))
    print("\n".join(one_page))
    if any(missing.values()) or markup is None:
        sys.exit(1)


if __name__ == "__main__":
    main()
