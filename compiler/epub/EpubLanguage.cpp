/*
 * Chooses the fixed texts that go into a book by its language tag, and tells from such a tag
 * whether the writing runs from right to left. A tag is first cut into lower-case subtags; the
 * first of them selects a row of one static table, and a tag without a row gets the English one. A
 * row pairs the navigation words with the sentences of the accessibility summary, so the words
 * from WordsFor carry the tag by which AccessibilitySummary finds the same row again. The
 * right-to-left test does not use the table and also covers languages that have no row.
 */
#include "compiler/epub/EpubLanguage.h"

#include <array>
#include <vector>

#include "util/Text.h"

namespace tessarc {

namespace {

using lumevra::AsciiLower;

// The subtags of a language tag, in lower case.
std::vector<std::string> Subtags(std::string_view tag) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The test is <= so that an empty tag still yields one empty part; the callers read subtags[0]
  // without checking. "zh-Hant_TW" gives "zh", "hant", "tw". After the last part, start becomes
  // size + 1 and the loop ends.
  while (start <= tag.size()) {
    size_t end = tag.find_first_of("-_", start);
    if (end == std::string_view::npos) end = tag.size();
    parts.push_back(AsciiLower(tag.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

// A four-letter script subtag, when the tag has one.
std::string ScriptOf(const std::vector<std::string>& subtags) {
  // Begins at 1 because the first part is the language itself. The parts are already in lower
  // case, so "az-Arab" gives "arab", and comparisons must use that form.
  for (size_t i = 1; i < subtags.size(); ++i)
    if (subtags[i].size() == 4) return subtags[i];
  return "";
}

// The summary in one language: the first sentence, then one for each
// case of the pictures; {n} is the pictures without an alternative, {m}
// all of them. `space` joins the sentences.
struct Summary {
  // Empty in the Japanese and Chinese rows, whose sentences follow each other without a blank.
  const char* space;
  const char* opening;
  const char* noPictures;
  const char* everyAlt;
  // The one sentence that holds both marks. They may stand in either order: the Japanese row puts
  // {m} before {n}.
  const char* someWithoutAlt;
};

// One row of the table; words.language is the key it is found by, a bare lower-case language
// without script or region.
struct Language {
  BookWords words;
  Summary summary;
};

const std::array<Language, 12>& Languages() {
  // Built once, on the first call, and kept until the program ends, so references and pointers
  // into it may be handed out. English must stay the first row, since the fallbacks take element
  // 0. The size must follow the number of rows: one row too many does not compile, one too few
  // leaves a row of empty strings and null pointers.
  static const std::array<Language, 12> languages = {{
      {{"en", "Contents", "Landmarks", "Cover", "Table of Contents", "Start", "Title Page", "Copyright"},
       {" ",
        "The text can be read aloud or enlarged and follows the reading order of the original; a table of "
        "contents leads to its parts.",
        "The book holds no pictures in its text.", "Every picture in the text has a text alternative.",
        "{n} of its {m} pictures have no text alternative."}},
      {{"de", "Inhalt", "Orientierungspunkte", "Cover", "Inhaltsverzeichnis", "Textbeginn", "Titelseite", "Impressum"},
       {" ",
        "Der Text kann vorgelesen oder vergrößert werden und folgt der Lesereihenfolge des Originals; ein "
        "Inhaltsverzeichnis führt zu seinen Teilen.",
        "Das Buch enthält keine Bilder im Text.", "Jedes Bild im Text hat eine Textalternative.",
        "Bilder ohne Textalternative: {n} von {m}."}},
      {{"fr", "Table des matières", "Repères", "Couverture", "Table des matières", "Début", "Page de titre",
        "Droits d’auteur"},
       {" ",
        "Le texte peut être lu à voix haute ou agrandi et suit l’ordre de lecture de l’original\u00a0; une table "
        "des matières mène à ses parties.",
        "Le livre ne contient aucune image dans son texte.", "Chaque image du texte a une alternative textuelle.",
        "Images sans alternative textuelle\u00a0: {n} sur {m}."}},
      {{"es", "Índice", "Puntos de referencia", "Cubierta", "Índice", "Inicio", "Portada", "Créditos"},
       {" ",
        "El texto puede leerse en voz alta o ampliarse y sigue el orden de lectura del original; un índice "
        "lleva a sus partes.",
        "El libro no contiene imágenes en el texto.", "Todas las imágenes del texto tienen una alternativa textual.",
        "Imágenes sin alternativa textual: {n} de {m}."}},
      {{"it", "Indice", "Punti di riferimento", "Copertina", "Indice", "Inizio", "Frontespizio", "Copyright"},
       {" ",
        "Il testo può essere letto ad alta voce o ingrandito e segue l’ordine di lettura dell’originale; un "
        "indice conduce alle sue parti.",
        "Il libro non contiene immagini nel testo.", "Ogni immagine del testo ha un’alternativa testuale.",
        "Immagini senza alternativa testuale: {n} su {m}."}},
      {{"pt", "Índice", "Pontos de referência", "Capa", "Índice", "Início", "Folha de rosto", "Direitos autorais"},
       {" ",
        "O texto pode ser lido em voz alta ou ampliado e segue a ordem de leitura do original; um índice leva "
        "às suas partes.",
        "O livro não contém imagens no texto.", "Todas as imagens do texto têm uma alternativa textual.",
        "Imagens sem alternativa textual: {n} de {m}."}},
      {{"nl", "Inhoud", "Oriëntatiepunten", "Omslag", "Inhoudsopgave", "Begin", "Titelpagina", "Colofon"},
       {" ",
        "De tekst kan worden voorgelezen of vergroot en volgt de leesvolgorde van het origineel; een "
        "inhoudsopgave leidt naar de onderdelen.",
        "Het boek bevat geen afbeeldingen in de tekst.", "Elke afbeelding in de tekst heeft een tekstalternatief.",
        "Afbeeldingen zonder tekstalternatief: {n} van {m}."}},
      {{"ru", "Содержание", "Ориентиры", "Обложка", "Оглавление", "Начало", "Титульный лист", "Авторские права"},
       {" ",
        "Текст можно прослушать или увеличить; он следует порядку чтения оригинала, а оглавление ведёт к "
        "его частям.",
        "В тексте книги нет иллюстраций.", "У каждой иллюстрации в тексте есть текстовая альтернатива.",
        "Иллюстрации без текстовой альтернативы: {n} из {m}."}},
      {{"ja", "目次", "ランドマーク", "表紙", "目次", "本文", "扉", "著作権"},
       {"", "本文は読み上げや拡大表示ができ、原本の読み順に沿っています。目次から各部分へ移動できます。",
        "本文に画像はありません。", "本文中のすべての画像に代替テキストがあります。",
        "代替テキストのない画像：{m}点中{n}点。"}},
      {{"zh", "目录", "地标", "封面", "目录", "正文", "扉页", "版权页"},
       {"", "文本可以朗读或放大，并遵循原书的阅读顺序；通过目录可以前往各个部分。", "书中正文不含图片。",
        "正文中的每张图片都有替代文本。", "共有 {m} 张图片，其中 {n} 张没有替代文本。"}},
      {{"ko", "목차", "랜드마크", "표지", "목차", "본문", "속표지", "저작권"},
       {" ",
        "텍스트는 소리 내어 읽거나 확대할 수 있으며 원본의 읽기 순서를 따릅니다. 목차를 통해 각 부분으로 이동할 "
        "수 있습니다.",
        "본문에 그림이 없습니다.", "본문의 모든 그림에 대체 텍스트가 있습니다.",
        "대체 텍스트가 없는 그림: {m}개 중 {n}개."}},
      {{"ar", "المحتويات", "معالم الكتاب", "الغلاف", "جدول المحتويات", "البداية", "صفحة العنوان", "حقوق النشر"},
       {" ",
        "يمكن قراءة النص بصوت عالٍ أو تكبيره، وهو يتبع ترتيب القراءة في الأصل، ويقود جدول المحتويات إلى "
        "أجزائه.",
        "لا يحتوي نص الكتاب على صور.", "لكل صورة في النص بديل نصي.", "الصور التي ليس لها بديل نصي: {n} من {m}."}},
  }};
  return languages;
}

// Chinese in traditional characters is not what the table holds.
bool IsTraditionalChinese(const std::vector<std::string>& subtags) {
  // A stated script decides before the region does: "zh-Hans-HK" is simplified although it names
  // Hong Kong, while "zh-TW" has no script and is traditional by its region. A plain "zh" counts
  // as simplified.
  const std::string script = ScriptOf(subtags);
  if (script == "hant") return true;
  if (script == "hans") return false;
  for (size_t i = 1; i < subtags.size(); ++i)
    if (subtags[i] == "tw" || subtags[i] == "hk" || subtags[i] == "mo") return true;
  return false;
}

// Finds the row by the language alone, so "pt-BR" and "pt" share one. The result points into the
// static table, or is null when there is no row; both callers then turn to English.
const Language* LanguageFor(std::string_view tag) {
  const std::vector<std::string> subtags = Subtags(tag);
  // Must come before the search, which would otherwise match the "zh" row and give simplified
  // characters to a traditional book.
  if (subtags[0] == "zh" && IsTraditionalChinese(subtags)) return nullptr;
  for (const Language& language : Languages())
    if (language.words.language == subtags[0]) return &language;
  return nullptr;
}

std::string Filled(std::string text, size_t n, size_t m) {
  // Replaces the first occurrence of each mark; 3 is the length of "{n}" and "{m}". With n = 2 and
  // m = 5, "{n} of its {m} pictures" becomes "2 of its 5 pictures". A text without marks comes
  // back unchanged, so all three picture sentences can pass through here.
  for (const auto& [mark, value] : {std::pair{"{n}", n}, std::pair{"{m}", m}})
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

}  // namespace

// The script, when the tag states one, outweighs the language: "az-Arab" is right to left though
// "az" is not in the language list, and "ar-Latn" is left to right though "ar" is.
bool IsRightToLeft(std::string_view languageTag) {
  const std::vector<std::string> subtags = Subtags(languageTag);
  const std::string script = ScriptOf(subtags);
  if (!script.empty())
    for (const char* rtl : {"arab", "hebr", "thaa", "syrc", "nkoo", "adlm", "rohg", "mand", "samr", "yezi"})
      if (script == rtl) return true;
  // Any other script settles the answer as left to right. "zyyy" is the code for an undetermined
  // script and says nothing about direction, so the language decides, as it does when there is no
  // script.
  if (!script.empty() && script != "zyyy") return false;
  // "iw" and "ji" are the older codes for Hebrew and Yiddish, which books may still carry beside
  // "he" and "yi".
  for (const char* rtl : {"ar",  "he",  "iw",  "fa",  "ur",  "yi",  "ji",  "ps",  "sd",  "ug", "dv",  "ckb",
                          "syr", "arc", "prs", "pnb", "azb", "lrc", "mzn", "glk", "bal", "ks", "khw", "nqo"})
    if (subtags[0] == rtl) return true;
  return false;
}

// The reference stays valid as long as the program runs. After a fallback, its language field says
// "en" and not the tag asked for, which lets a caller notice that the words are not in the book's
// language.
const BookWords& WordsFor(std::string_view languageTag) {
  const Language* language = LanguageFor(languageTag);
  return language ? language->words : Languages()[0].words;
}

// Types are compared exactly, in lower case. "toc" takes tableOfContents, not the contents field,
// which is the heading of the navigation.
std::string LandmarkTitle(const BookWords& words, std::string_view type) {
  if (type == "cover") return words.cover;
  if (type == "toc") return words.tableOfContents;
  if (type == "bodymatter") return words.start;
  if (type == "titlepage") return words.titlePage;
  if (type == "copyright-page") return words.copyrightPage;
  return "";
}

std::string AccessibilitySummary(const BookWords& words, size_t pictures, size_t withoutAlt) {
  // Looks the row up again by the tag inside the words, so that the summary and the words agree in
  // language; words with a tag the table lacks get the English sentences.
  const Language* language = LanguageFor(words.language);
  const Summary& s = (language ? *language : Languages()[0]).summary;
  // The case of no pictures must be tested first: withoutAlt is then 0 as well, and the book would
  // be said to have alternatives for pictures it does not hold.
  const char* second = pictures == 0 ? s.noPictures : withoutAlt == 0 ? s.everyAlt : s.someWithoutAlt;
  return std::string(s.opening) + s.space + Filled(second, withoutAlt, pictures);
}

}  // namespace tessarc
