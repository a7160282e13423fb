// The value lists of the content and description pages, exactly as the
// pages offer them: misspellings, irregular blanks and repeated language
// codes are part of the lists and stay as they are.
#include "publish/ValueLists.h"

namespace lumevra {

// The list is built on the first call and kept for the rest of the program, so each call returns
// the same vector; callers may keep the reference but cannot change the list through it. Building
// it inside the function also makes it ready however early the first call comes. Languages,
// IdentifierSchemes and Subjects work the same way.
const std::vector<std::string>& DocTypes() {
  // A dotted entry narrows the plain one before the dot, which is listed ahead of it: "Thesis"
  // precedes "Thesis.Doctoral". Entries must be compared whole, since "Manuscript.Novel" is also
  // the start of "Manuscript.Novella". kInitialDocType repeats an entry letter for letter, so
  // changing that entry means changing the constant too.
  static const std::vector<std::string> items = {
    "Abstract", "Advertisement", "Article", "Correspondence", "Correspondence.Discussion",
    "Correspondence.Letter", "Dictionary", "Manual", "Manuscript", "Manuscript.Anthology",
    "Manuscript.Essay", "Manuscript.Novel", "Manuscript.Novella", "Manuscript.Short-Story",
    "Minutes", "Monograph", "Pamphlet", "Poem", "Poem.Lyrics", "Preprint", "Proceedings",
    "Promotion", "Serial", "Serial.Journal", "Serial.Magazine", "Serial.Newsletter",
    "Serial.Newspaper", "Technical", "Technical.Report", "Thesis", "Thesis.Doctoral",
    "Thesis.Masters",
  };
  return items;
}

// Each entry is a display name followed by its code in brackets at the very end. Codes vary in
// length, from "aa" through "ar-dz" to "x-kok", so one is found by its brackets and not by a fixed
// offset. A name may itself contain a hyphen, as "Serbo-Croatian [sh]" does, so a hyphen alone
// does not mark a country.
const std::vector<std::string>& Languages() {
  // A code does not identify an entry: "Bangla [bn]" and "Bengali [bn]" share one, and "en"
  // belongs to both "English" and "English - Caribbean". A search by code from the front stops at
  // the first of them, so reordering would change its result. The order is not strictly
  // alphabetical, with "Afar" before "Abkhazian", which rules out a binary search.
  // kInitialLanguage matches its entry down to the two blanks before the bracket, and an exact
  // comparison finds it only while both stay alike.
  static const std::vector<std::string> items = {
    "Afar [aa]", "Abkhazian [ab]", "Afan [om]", "Afrikaans [af]", "Albanian [sq]", "Amharic [am]",
    "Arabic [ar]", "Arabic - Algeria  [ar-dz]", "Arabic - Bahrain  [ar-bh]",
    "Arabic - Egypt  [ar-eg]", "Arabic - Iraq  [ar-eq]", "Arabic - Jordan  [ar-jo]",
    "Arabic - Kuwait  [ar-kw]", "Arabic - Lebanon/Libya  [ar-lb]", "Arabic - Morocco  [ar-ma]",
    "Arabic - Oman  [ar-om]", "Arabic - Qatar  [ar-qa]", "Arabic - Saudi Arabia  [ar-sa]",
    "Arabic - Syria  [ar-sy]", "Arabic - Tunisia  [ar-tn]", "Arabic - U.A.E.  [ar-ae]",
    "Arabic - Yemen  [ar-ye]", "Assamese [as]", "Armenian [hy]", "Aymara [ay]", "Azerbaijani [az]",
    "Bangla [bn]", "Bashkir [ba]", "Basque [eu]", "Byelorussian [be]", "Bengali [bn]",
    "Bhutani [dz]", "Bihari [bh]", "Bislama [bi]", "Breton [be]", "Bulgarian [bg]", "Burmese [my]",
    "Cambodian [km]", "Catalan [ca]", "Chinese [zh]", "Chinese - Hong Kong  [zh-hk]",
    "Chinese - Macau  [zh]", "Chinese - PRC  [zh-cn]", "Chinese - Singapore  [zh-sg]",
    "Chinese - Taiwan  [zh-tw]", "Corsican [co]", "Croatian [hr]", "Czech [cs]", "Danish [da]",
    "Dutch - Netherlands  [nl]", "Dutch - Belgium  [nl-be]", "Dzongkha [dz]", "English [en]",
    "English - Australia [en-au]", "English - Belize  [en-bz]", "English - Canada  [en-ca]",
    "English - Caribbean  [en]", "English - Ireland  [en-ie]", "English - Jamaica  [en-jm]",
    "English - New Zealand  [en-nz]", "English - South Africa  [en-za]",
    "English - Trinidad  [en-tt]", "English - United Kingdom  [en-gb]",
    "English - United States  [en-us]", "English - Zimbabwe  [en-zw]", "Esperanto [eo]",
    "Estonian [et]", "Faeroese [fo]", "Farsi [fa]", "Fijian [fj]", "Finnish [fi]",
    "French - France  [fr]", "French - Belgium  [fr-be]", "French - Canada  [fr-ca]",
    "French - Luxembourg  [fr-lu]", "French - Monaco  [fr-mc]", "French - Switzerland  [fr-ch]",
    "Frisian [fy]", "Gaelic [gd]", "Galician [gl]", "Gallegan [gl]", "Georgian [ka]",
    "German - Germany  [de]", "German - Austria  [de-at]", "German - Liechtenstein  [de-li]",
    "German - Luxembourg  [de-lu]", "German - Switzerland  [de-ch]", "Greek [el]",
    "Greenlandic [kl]", "Guarani [gn]", "Gujarati [gu]", "Hausa [ha]", "Hebrew [he]", "Hindi [hi]",
    "Hungarian [hu]", "Icelandic [is]", "Indonesian [id]", "Interlingua [ia]", "Interlingue [ie]",
    "Inuktitut [iu]", "Inupiac [ik]", "Irish [ga]", "Italian - Italy  [it]",
    "Italian - Switzerland  [it-ch]", "Javanese [jw]", "Japanese [ja]", "Kannada [kn]",
    "Kashmiri [ks]", "Kazakh [kk]", "Khmer [km]", "Kinyarwanda [rw]", "Kirghiz [ky]",
    "Kirundi [rn]", "Konkani [x-kok]", "Korean [ko]", "Kurdish [ku]",
    "Langue d'Oc - post 1500  [oc]", "Laotian [lo]", "Latin [la]", "Latvian [lv]", "Lettish [lv]",
    "Lingala [ln]", "Lithuanian [lt]", "Macedonian [mk]", "Malagasy [mg]", "Malay [ms]",
    "Malayalam [ml]", "Maltese [mt]", "Maori [mi]", "Marathi [mr]", "Mongolian [mn]",
    "Moldavian [mo]", "Nauru [na]", "Nepali [ne]", "Norwegian [no]", "Occitan [oc]", "Oriya [or]",
    "Oromo [om]", "Panjabi [pa]", "Pashto [ps]", "Persian [fa]", "Polish [pl]",
    "Portugese - Portugal  [pt]", "Portugese - Brazil  [pt-br]", "Punjabi [pa]", "Pushto [ps]",
    "Quechua [qu]", "Rhaeto-Romance [rm]", "Romanian [ro]", "Romanain - Moldova  [ro-mo]",
    "Rundi [rn]", "Russian [ru]", "Russian - Moldova  [ru-mo]", "Samoan [sm]", "Sango [sg]",
    "Sanskrit [sa]", "Scots Gaelic [gd]", "Serbian [sr]", "Serbo-Croatian [sh]", "Sesotho [st]",
    "Setswana [tn]", "Shona [sn]", "Sindhi [sd]", "Singhalese [si]", "Siswant [ss]", "Slovak [sk]",
    "Slovenian [sl]", "Somali [so]", "Sorbian [sb]", "Sotho [st]", "Spanish [es]",
    "Spanish - Argentina  [es-ar]", "Spanish - Bolivia  [es-bo]", "Spanish - Chile  [es-cl]",
    "Spanish - Columbia  [es-co]", "Spanish - Costa Rica  [es-cr]",
    "Spanish - Dominican Republic  [es-do]", "Spanish - Ecuador  [es-ec]",
    "Spanish - El Salvador  [es-sv]", "Spanish - Guatemala  [es-qt]", "Spanish - Honduras  [es-hn]",
    "Spanish - Mexico  [es-mx]", "Spanish - Nicaragua  [es-ni]", "Spanish - Panama  [es-pa]",
    "Spanish - Paraquay  [es-py]", "Spanish - Peru  [es-pe]", "Spanish - Puerto Rico  [es-pr]",
    "Spanish - Uruguay  [es-uy]", "Spanish - Venezuela  [es-ve]", "Sudanese [su]", "Sutu [sx]",
    "Swahili [sw]", "Swedish [sv]", "Swedish - Finland  [sv-fi]", "Tagalog [tl]", "Tajik [tg]",
    "Tamil [ta]", "Tatar [tt]", "Telugu [te]", "Thai [th]", "Tibetan [bo]", "Tigrinya [ti]",
    "Tonga [to]", "Tsonga [ts]", "Tswana [tn]", "Turkish [tr]", "Turkmen [tk]", "Twi [tw]",
    "Uighur [ug]", "Ukranian [uk]", "Urdu [ur]", "Uzbek [uz]", "Vietnamese [vi]", "Volapuk [vo]",
    "Welsh [cy]", "Wolof [wo]", "Xhosa [xh]", "Yiddish [yi]", "Yoruba [yo]", "Zhuang [za]",
    "Zulu [zu]",
  };
  return items;
}

// Position carries meaning here: the entry at index 0 stands for having no identifier, so new
// schemes belong after it. Its text is a sentence for the reader and not the name of a scheme.
const std::vector<std::string>& IdentifierSchemes() {
  static const std::vector<std::string> items = {
    "I don't have one.", "ISBN", "ISTC", "DOI", "EAN", "SKU",
  };
  return items;
}

// Entries carry no codes, so the text itself is the value, and respelling one would stop it from
// matching a value saved with the old spelling. None holds "&", "<" or ">", so EscapeXmlText
// returns each as it is, "Women's Studies" with its apostrophe included.
const std::vector<std::string>& Subjects() {
  static const std::vector<std::string> items = {
    "Adults only", "Agriculture", "Analysis", "Architecture", "Archeology", "Arts", "Astronomy",
    "Biographical", "Biology", "Botany", "Chemistry", "Children", "Computers", "Cooking", "Crime",
    "Criticism", "Drama", "Economics", "Educational", "Encyclopedias", "Environmental", "Erotica",
    "Ethics", "Fantasy", "Feminist", "Ficion", "Fitness", "Foreign language", "Gay/Lesbian",
    "Geography", "Geology", "Health", "History", "Horror", "How-to", "Human rights", "Humor",
    "Journal", "Language", "Law", "Literature", "Maps", "Mathematics", "Medicine", "Military",
    "Movies", "Multi-cultural", "Music", "Mystery", "Natue", "New age", "Occult", "Oceanography",
    "Outdoor recreation", "Paleontology", "Paranormal", "Periodicals", "Philosophy", "Photography",
    "Physics", "Poetry", "Politics", "Professional", "Psychology", "Recovery", "Reference",
    "Regional", "Religion", "Research", "Royalty", "Science", "Science fiction", "Self-help",
    "Sociology", "Sports", "Technology", "Television", "Travel", "Women's Studies", "Young adult",
    "Zoology",
  };
  return items;
}

}  // namespace lumevra
