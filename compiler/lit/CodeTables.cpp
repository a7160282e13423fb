/*
 * Maps the tag and attribute names of HTML pages and of the package document to numeric codes
 * through constant tables, and answers lookups by name. For pages, the code found for a tag is
 * what the attribute lookup takes, since it tries that tag's own table before the global one. The
 * two long HTML tables are searched through hash indexes built at first use, the shorter ones by a
 * linear scan. An empty result means that the name has no code to write. The accessors hand out
 * views of the same tables, including entries that the lookups refuse.
 */
#include "compiler/lit/CodeTables.h"

#include <unordered_map>

#include "util/Text.h"

namespace tessarc {

namespace {

// Ascending by code but with gaps (0x19, 0x1A and 0x29 have no entry), so a position in the array
// is not a code. The placeholder names spell their code in decimal: 0x3D is 61, hence "tag61".
// Names are in lower case because the lookup compares them exactly.
constexpr NamedCode kHtmlTags[] = {
    {0x03, "a"},         {0x04, "acronym"},  {0x05, "address"},    {0x06, "applet"},   {0x07, "area"},
    {0x08, "b"},         {0x09, "base"},     {0x0A, "basefont"},   {0x0B, "bdo"},      {0x0C, "bgsound"},
    {0x0D, "big"},       {0x0E, "blink"},    {0x0F, "blockquote"}, {0x10, "body"},     {0x11, "br"},
    {0x12, "button"},    {0x13, "caption"},  {0x14, "center"},     {0x15, "cite"},     {0x16, "code"},
    {0x17, "col"},       {0x18, "colgroup"}, {0x1B, "dd"},         {0x1C, "del"},      {0x1D, "dfn"},
    {0x1E, "dir"},       {0x1F, "div"},      {0x20, "dl"},         {0x21, "dt"},       {0x22, "em"},
    {0x23, "embed"},     {0x24, "fieldset"}, {0x25, "font"},       {0x26, "form"},     {0x27, "frame"},
    {0x28, "frameset"},  {0x2A, "h1"},       {0x2B, "h2"},         {0x2C, "h3"},       {0x2D, "h4"},
    {0x2E, "h5"},        {0x2F, "h6"},       {0x30, "head"},       {0x31, "hr"},       {0x32, "html"},
    {0x33, "i"},         {0x34, "iframe"},   {0x35, "img"},        {0x36, "input"},    {0x37, "ins"},
    {0x38, "kbd"},       {0x39, "label"},    {0x3A, "legend"},     {0x3B, "li"},       {0x3C, "link"},
    {0x3D, "tag61"},     {0x3E, "map"},      {0x3F, "tag63"},      {0x40, "tag64"},    {0x41, "meta"},
    {0x42, "nextid"},    {0x43, "nobr"},     {0x44, "noembed"},    {0x45, "noframes"}, {0x46, "noscript"},
    {0x47, "object"},    {0x48, "ol"},       {0x49, "option"},     {0x4A, "p"},        {0x4B, "param"},
    {0x4C, "plaintext"}, {0x4D, "pre"},      {0x4E, "q"},          {0x4F, "rp"},       {0x50, "rt"},
    {0x51, "ruby"},      {0x52, "s"},        {0x53, "samp"},       {0x54, "script"},   {0x55, "select"},
    {0x56, "small"},     {0x57, "span"},     {0x58, "strike"},     {0x59, "strong"},   {0x5A, "style"},
    {0x5B, "sub"},       {0x5C, "sup"},      {0x5D, "table"},      {0x5E, "tbody"},    {0x5F, "tc"},
    {0x60, "td"},        {0x61, "textarea"}, {0x62, "tfoot"},      {0x63, "th"},       {0x64, "thead"},
    {0x65, "title"},     {0x66, "tr"},       {0x67, "tt"},         {0x68, "u"},        {0x69, "ul"},
    {0x6A, "var"},       {0x6B, "wbr"},
};

// The fallback for every tag, asked when the tag's own table does not hold the name. Names that
// only some tags take, such as "width", stay out of it: listed here, they would get a code on
// every tag.
constexpr NamedCode kGlobalAttributes[] = {
    {0x8010, "tabindex"},
    {0x8046, "title"},
    {0x804B, "style"},
    {0x804D, "disabled"},
    {0x83EA, "class"},
    {0x83EB, "id"},
    {0x83FE, "datafld"},
    {0x83FF, "datasrc"},
    {0x8400, "dataformatas"},
    {0x87D6, "accesskey"},
    {0x9392, "lang"},
    {0x93ED, "language"},
    {0x93FE, "dir"},
    {0x9771, "onmouseover"},
    {0x9772, "onmouseout"},
    {0x9773, "onmousedown"},
    {0x9774, "onmouseup"},
    {0x9775, "onmousemove"},
    {0x9776, "onkeydown"},
    {0x9777, "onkeyup"},
    {0x9778, "onkeypress"},
    {0x9779, "onclick"},
    {0x977A, "ondblclick"},
    {0x977E, "onhelp"},
    {0x977F, "onfocus"},
    {0x9780, "onblur"},
    {0x9783, "onrowexit"},
    {0x9784, "onrowenter"},
    {0x9786, "onbeforeupdate"},
    {0x9787, "onafterupdate"},
    {0x978A, "onreadystatechange"},
    {0x9790, "onscroll"},
    {0x9794, "ondragstart"},
    {0x9795, "onresize"},
    {0x9796, "onselectstart"},
    {0x9797, "onerrorupdate"},
    {0x9799, "ondatasetchanged"},
    {0x979A, "ondataavailable"},
    {0x979B, "ondatasetcomplete"},
    {0x979C, "onfilterchange"},
    {0x979F, "onlosecapture"},
    {0x97A0, "onpropertychange"},
    {0x97A2, "ondrag"},
    {0x97A3, "ondragend"},
    {0x97A4, "ondragenter"},
    {0x97A5, "ondragover"},
    {0x97A6, "ondragleave"},
    {0x97A7, "ondrop"},
    {0x97A8, "oncut"},
    {0x97A9, "oncopy"},
    {0x97AA, "onpaste"},
    {0x97AB, "onbeforecut"},
    {0x97AC, "onbeforecopy"},
    {0x97AD, "onbeforepaste"},
    {0x97AF, "onrowsdelete"},
    {0x97B0, "onrowsinserted"},
    {0x97B1, "oncellchange"},
    {0x97B2, "oncontextmenu"},
    {0x97B6, "onbeforeeditfocus"},
};

// Tag-specific attributes. Entries with kCustomNameCode are listed because
// the published tables hold them, but they are never written as codes.
constexpr NamedCode kAAttributes[] = {{0x0001, "href"}, {0x03EC, "target"},  {0x03EE, "rel"}, {0x03EF, "rev"},
                                      {0x03F0, "urn"},  {0x03F1, "methods"}, {0x8001, "name"}};
// Shared through kTagAttributes by address, blockquote, br, center, tag61, plaintext and pre; an
// entry added here reaches all of them.
constexpr NamedCode kClearAttribute[] = {{0x9399, "clear"}};
constexpr NamedCode kAppletAttributes[] = {
    {0x8001, "name"},   {0x8006, "width"},    {0x8007, "height"},   {0x804A, "align"}, {0x8BBB, "classid"},
    {0x8BBC, "data"},   {0x8BBF, "codebase"}, {0x8BC0, "codetype"}, {0x8BC1, "code"},  {0x8BC2, "type"},
    {0x8BC5, "vspace"}, {0x8BC6, "hspace"},   {0x978E, "onerror"}};
constexpr NamedCode kAreaAttributes[] = {{0x0001, "href"},   {0x03EA, "shape"}, {0x03EB, "coords"},
                                         {0x03ED, "target"}, {0x03EE, "alt"},   {0x03EF, "nohref"}};
// Codes have a meaning only together with their tag. "href" is 0x03EC here, 0x0001 for a and area,
// and 0x03EE for link, while 0x03EC itself is "target" on a and "src" on img.
constexpr NamedCode kBaseAttributes[] = {{0x03EC, "href"}, {0x03ED, "target"}};
constexpr NamedCode kBasefontAttributes[] = {{0x938B, "color"}, {0x939B, "face"}, {0x93A3, "size"}};
constexpr NamedCode kBgsoundAttributes[] = {{0x03EA, "src"}, {0x03EB, "loop"}, {0x03EC, "volume"}, {0x03ED, "balance"}};
// The code 0x938B is "text" here but "color" on basefont, font and hr, so turning a code back into
// a name needs the tag as well.
constexpr NamedCode kBodyAttributes[] = {
    {0x07DB, "link"},          {0x07DC, "alink"},        {0x07DD, "vlink"},        {0x938A, "background"},
    {0x938B, "text"},          {0x938E, "nowrap"},       {0x93AE, "topmargin"},    {0x93AF, "rightmargin"},
    {0x93B0, "bottommargin"},  {0x93B1, "leftmargin"},   {0x93B6, "bgproperties"}, {0x93D8, "scroll"},
    {0x977B, "onselect"},      {0x9791, "onload"},       {0x9792, "onunload"},     {0x9798, "onbeforeunload"},
    {0x97B3, "onbeforeprint"}, {0x97B4, "onafterprint"}, {0xFE0C, "bgcolor"}};
constexpr NamedCode kButtonAttributes[] = {{0x07D1, "type"}, {0x8001, "name"}};
// "align" has two codes. It is 0x8049 here and for columns, div, headings, hr, rows and cells, but
// 0x804A for applet, embed, fieldset, iframe, img, input, legend, object and table. A new table
// has to pick the one that belongs to its tag.
constexpr NamedCode kCaptionAttributes[] = {{0x8049, "align"}, {0x93A8, "valign"}};
// Used for both col and colgroup.
constexpr NamedCode kColAttributes[] = {
    {0x03EA, "span"}, {0x8006, "width"}, {0x8049, "align"}, {0x93A8, "valign"}, {0xFE0C, "bgcolor"}};
// Used for both dd and dt.
constexpr NamedCode kNowrapAttribute[] = {{0x938E, "nowrap"}};
constexpr NamedCode kDivAttributes[] = {{0x8049, "align"}, {0x938E, "nowrap"}};
// "compact" is 0x03EA here but 0x03EB for ol and ul, so the list tags cannot share one table.
constexpr NamedCode kDlAttributes[] = {{0x03EA, "compact"}};
constexpr NamedCode kEmbedAttributes[] = {
    {0x8001, "name"},        {0x8006, "width"}, {0x8007, "height"}, {0x804A, "align"}, {0x8BBD, "palette"},
    {0x8BBE, "pluginspage"}, {0x8BBF, "src"},   {0x8BC1, "units"},  {0x8BC2, "type"},  {0x8BC3, "hidden"}};
constexpr NamedCode kFieldsetAttributes[] = {{0x804A, "align"}};
// "color" and "face" have the same codes as for basefont, but "size" does not: 0x939C here, 0x93A3
// there.
constexpr NamedCode kFontAttributes[] = {{0x938B, "color"}, {0x939B, "face"}, {0x939C, "size"}};
constexpr NamedCode kFormAttributes[] = {{0x03EA, "action"},   {0x03EC, "enctype"},        {0x03ED, "method"},
                                         {0x03EF, "target"},   {0x03F4, "accept-charset"}, {0x8001, "name"},
                                         {0x977C, "onsubmit"}, {0x977D, "onreset"}};
// "align" carries kCustomNameCode, so HtmlAttributeCode ends with no code for it on a frame
// instead of going on to the global table.
constexpr NamedCode kFrameAttributes[] = {
    {kCustomNameCode, "align"}, {0x8001, "name"},         {0x8BB9, "src"},         {0x8BBB, "border"},
    {0x8BBC, "frameborder"},    {0x8BBD, "framespacing"}, {0x8BBE, "marginwidth"}, {0x8BBF, "marginheight"},
    {0x8BC0, "noresize"},       {0x8BC1, "scrolling"},    {0x8FA2, "bordercolor"}};
constexpr NamedCode kFramesetAttributes[] = {
    {0x03E9, "rows"},        {0x03EA, "cols"},           {0x03EB, "border"},        {0x03EC, "bordercolor"},
    {0x03ED, "frameborder"}, {0x03EE, "framespacing"},   {0x8001, "name"},          {0x9791, "onload"},
    {0x9792, "onunload"},    {0x9798, "onbeforeunload"}, {0x97B3, "onbeforeprint"}, {0x97B4, "onafterprint"}};
// Serves h1 to h6 and also p.
constexpr NamedCode kHeadingAttributes[] = {{0x8049, "align"}, {0x9399, "clear"}};
constexpr NamedCode kHrAttributes[] = {
    {0x03EA, "noshade"}, {0x8006, "width"}, {0x8007, "size"}, {0x8049, "align"}, {0x938B, "color"}};
// Close to the frame table but not interchangeable with it: 0x8FA2 is "vspace" here and
// "bordercolor" there.
constexpr NamedCode kIframeAttributes[] = {{0x8001, "name"},         {0x8006, "width"},        {0x8007, "height"},
                                           {0x804A, "align"},        {0x8BB9, "src"},          {0x8BBB, "border"},
                                           {0x8BBC, "frameborder"},  {0x8BBD, "framespacing"}, {0x8BBE, "marginwidth"},
                                           {0x8BBF, "marginheight"}, {0x8BC0, "noresize"},     {0x8BC1, "scrolling"},
                                           {0x8FA2, "vspace"},       {0x8FA3, "hspace"}};
constexpr NamedCode kImgAttributes[] = {
    {0x03EB, "alt"},    {0x03EC, "src"},     {0x03ED, "border"},  {0x03EE, "vspace"}, {0x03EF, "hspace"},
    {0x03F0, "lowsrc"}, {0x03F1, "vrml"},    {0x03F2, "dynsrc"},  {0x03F4, "loop"},   {0x03F6, "start"},
    {0x07D3, "ismap"},  {0x07D9, "usemap"},  {0x8001, "name"},    {0x8006, "width"},  {0x8007, "height"},
    {0x804A, "align"},  {0x978D, "onabort"}, {0x978E, "onerror"}, {0x9791, "onload"}};
// Repeats many of the img names under other codes: "src" is 0x07DC here and 0x03EC there, "alt"
// 0x07DB and 0x03EB. Entries must not be copied from one table to the other.
constexpr NamedCode kInputAttributes[] = {
    {0x07D1, "type"},    {0x07D3, "size"},     {0x07D4, "maxlength"}, {0x07D6, "readonly"}, {0x07D8, "indeterminate"},
    {0x07DA, "checked"}, {0x07DB, "alt"},      {0x07DC, "src"},       {0x07DD, "border"},   {0x07DE, "vspace"},
    {0x07DF, "hspace"},  {0x07E0, "lowsrc"},   {0x07E1, "vrml"},      {0x07E2, "dynsrc"},   {0x07E4, "loop"},
    {0x07E5, "start"},   {0x8001, "name"},     {0x8006, "width"},     {0x8007, "height"},   {0x804A, "align"},
    {0x93EE, "value"},   {0x977B, "onselect"}, {0x978D, "onabort"},   {0x978E, "onerror"},  {0x978F, "onchange"},
    {0x9791, "onload"}};
constexpr NamedCode kLabelAttributes[] = {{0x03E9, "for"}};
constexpr NamedCode kLegendAttributes[] = {{0x804A, "align"}};
constexpr NamedCode kLiAttributes[] = {{0x03EA, "value"}, {0x939A, "type"}};
constexpr NamedCode kLinkAttributes[] = {{0x03EE, "href"},    {0x03EF, "rel"},   {0x03F0, "rev"},
                                         {0x03F1, "type"},    {0x03F9, "media"}, {0x03FA, "target"},
                                         {0x978E, "onerror"}, {0x9791, "onload"}};
constexpr NamedCode kMapAttributes[] = {{0x8001, "name"}};
constexpr NamedCode kTag63Attributes[] = {
    {0x1771, "scrolldelay"}, {0x1772, "direction"}, {0x1773, "behavior"},  {0x1774, "scrollamount"}, {0x1775, "loop"},
    {0x1776, "vspace"},      {0x1777, "hspace"},    {0x1778, "truespeed"}, {0x8006, "width"},        {0x8007, "height"},
    {0x9785, "onbounce"},    {0x978B, "onfinish"},  {0x978C, "onstart"},   {0xFE0C, "bgcolor"}};
constexpr NamedCode kMetaAttributes[] = {
    {0x03EA, "http-equiv"}, {0x03EB, "content"}, {0x03EC, "url"}, {0x03F6, "charset"}, {0x8001, "name"}};
constexpr NamedCode kNextidAttributes[] = {{0x03F5, "n"}};
// The same pairs as for applet, plus "usemap", which is listed but has no code that may be
// written.
constexpr NamedCode kObjectAttributes[] = {
    {kCustomNameCode, "usemap"}, {0x8001, "name"},    {0x8006, "width"}, {0x8007, "height"},
    {0x804A, "align"},           {0x8BBB, "classid"}, {0x8BBC, "data"},  {0x8BBF, "codebase"},
    {0x8BC0, "codetype"},        {0x8BC1, "code"},    {0x8BC2, "type"},  {0x8BC5, "vspace"},
    {0x8BC6, "hspace"},          {0x978E, "onerror"}};
constexpr NamedCode kOlAttributes[] = {{0x03EB, "compact"}, {0x03EC, "start"}, {0x939A, "type"}};
constexpr NamedCode kOptionAttributes[] = {{0x03EA, "selected"}, {0x03EB, "value"}};
// The single entry carries kCustomNameCode, so this table never yields a code: "type" ends the
// lookup empty, and other names go on to the global table.
constexpr NamedCode kParamAttributes[] = {{kCustomNameCode, "type"}};
constexpr NamedCode kScriptAttributes[] = {{0x03EA, "src"},   {0x03ED, "for"},  {0x03EE, "event"},
                                           {0x03F0, "defer"}, {0x03F2, "type"}, {0x978E, "onerror"}};
constexpr NamedCode kSelectAttributes[] = {
    {0x03EB, "size"}, {0x03EC, "multiple"}, {kCustomNameCode, "align"}, {0x8001, "name"}, {0x978F, "onchange"}};
constexpr NamedCode kStyleAttributes[] = {{0x03EB, "type"}, {0x03EF, "media"}, {0x978E, "onerror"}, {0x9791, "onload"}};
constexpr NamedCode kTableAttributes[] = {{0x03EA, "cols"},
                                          {0x03EB, "border"},
                                          {0x03EC, "rules"},
                                          {0x03ED, "frame"},
                                          {0x03EE, "cellspacing"},
                                          {0x03EF, "cellpadding"},
                                          {0x03FA, "datapagesize"},
                                          {0x8006, "width"},
                                          {0x8007, "height"},
                                          {0x804A, "align"},
                                          {0x938A, "background"},
                                          {0x93A5, "bordercolor"},
                                          {0x93A6, "bordercolorlight"},
                                          {0x93A7, "bordercolordark"},
                                          {0xFE0C, "bgcolor"}};
// Used for tbody, tfoot and thead.
constexpr NamedCode kRowGroupAttributes[] = {{0x8049, "align"}, {0x93A8, "valign"}, {0xFE0C, "bgcolor"}};
constexpr NamedCode kTcAttributes[] = {{0x8049, "align"}, {0x93A8, "valign"}};
// Used for both td and th.
constexpr NamedCode kCellAttributes[] = {
    {0x07D2, "rowspan"},         {0x07D3, "colspan"},     {0x8006, "width"},
    {0x8007, "height"},          {0x8049, "align"},       {0x938A, "background"},
    {0x938E, "nowrap"},          {0x93A5, "bordercolor"}, {0x93A6, "bordercolorlight"},
    {0x93A7, "bordercolordark"}, {0x93A8, "valign"},      {0xFE0C, "bgcolor"}};
constexpr NamedCode kTextareaAttributes[] = {{0x1B5A, "rows"},     {0x1B5B, "cols"}, {0x1B5C, "wrap"},
                                             {0x1B5D, "readonly"}, {0x8001, "name"}, {0x977B, "onselect"},
                                             {0x978F, "onchange"}};
constexpr NamedCode kTrAttributes[] = {
    {0x8007, "height"},          {0x8049, "align"},  {0x93A5, "bordercolor"}, {0x93A6, "bordercolorlight"},
    {0x93A7, "bordercolordark"}, {0x93A8, "valign"}, {0xFE0C, "bgcolor"}};
constexpr NamedCode kUlAttributes[] = {{0x03EB, "compact"}, {0x939A, "type"}};

// Joins a tag code to the table of its own attributes. A row refers to the array above, without
// copying it, which is how several tags share one table. A tag without a row, such as b (0x08),
// has only the global attributes. Each tag code may appear once: OwnAttributes keeps the first row
// and would ignore a second. The rows for 0x3D and 0x3F belong to placeholder tags, whose codes
// HtmlTagCode never returns.
constexpr TagAttributes kTagAttributes[] = {
    {0x03, kAAttributes},        {0x05, kClearAttribute},     {0x06, kAppletAttributes},   {0x07, kAreaAttributes},
    {0x09, kBaseAttributes},     {0x0A, kBasefontAttributes}, {0x0C, kBgsoundAttributes},  {0x0F, kClearAttribute},
    {0x10, kBodyAttributes},     {0x11, kClearAttribute},     {0x12, kButtonAttributes},   {0x13, kCaptionAttributes},
    {0x14, kClearAttribute},     {0x17, kColAttributes},      {0x18, kColAttributes},      {0x1B, kNowrapAttribute},
    {0x1F, kDivAttributes},      {0x20, kDlAttributes},       {0x21, kNowrapAttribute},    {0x23, kEmbedAttributes},
    {0x24, kFieldsetAttributes}, {0x25, kFontAttributes},     {0x26, kFormAttributes},     {0x27, kFrameAttributes},
    {0x28, kFramesetAttributes}, {0x2A, kHeadingAttributes},  {0x2B, kHeadingAttributes},  {0x2C, kHeadingAttributes},
    {0x2D, kHeadingAttributes},  {0x2E, kHeadingAttributes},  {0x2F, kHeadingAttributes},  {0x31, kHrAttributes},
    {0x34, kIframeAttributes},   {0x35, kImgAttributes},      {0x36, kInputAttributes},    {0x39, kLabelAttributes},
    {0x3A, kLegendAttributes},   {0x3B, kLiAttributes},       {0x3C, kLinkAttributes},     {0x3D, kClearAttribute},
    {0x3E, kMapAttributes},      {0x3F, kTag63Attributes},    {0x41, kMetaAttributes},     {0x42, kNextidAttributes},
    {0x47, kObjectAttributes},   {0x48, kOlAttributes},       {0x49, kOptionAttributes},   {0x4A, kHeadingAttributes},
    {0x4B, kParamAttributes},    {0x4C, kClearAttribute},     {0x4D, kClearAttribute},     {0x54, kScriptAttributes},
    {0x55, kSelectAttributes},   {0x5A, kStyleAttributes},    {0x5D, kTableAttributes},    {0x5E, kRowGroupAttributes},
    {0x5F, kTcAttributes},       {0x60, kCellAttributes},     {0x61, kTextareaAttributes}, {0x62, kRowGroupAttributes},
    {0x63, kCellAttributes},     {0x64, kRowGroupAttributes}, {0x66, kTrAttributes},       {0x69, kUlAttributes},
};

// The spelling matters although PackageTag ignores case when it searches: the entry found is
// handed back, so the caller gets the name as it is written here, for example "dc:Title".
constexpr NamedCode kPackageTags[] = {
    {0x01, "package"},        {0x02, "dc:Title"},   {0x03, "dc:Creator"},     {0x10, "manifest"},
    {0x11, "item"},           {0x12, "spine"},      {0x13, "itemref"},        {0x14, "metadata"},
    {0x15, "dc-metadata"},    {0x16, "dc:Subject"}, {0x17, "dc:Description"}, {0x18, "dc:Publisher"},
    {0x19, "dc:Contributor"}, {0x1A, "dc:Date"},    {0x1B, "dc:Type"},        {0x1C, "dc:Format"},
    {0x1D, "dc:Identifier"},  {0x1E, "dc:Source"},  {0x1F, "dc:Language"},    {0x20, "dc:Relation"},
    {0x21, "dc:Coverage"},    {0x22, "dc:Rights"},  {0x23, "x-metadata"},     {0x24, "meta"},
    {0x25, "tours"},          {0x26, "tour"},       {0x27, "site"},           {0x28, "guide"},
    {0x29, "reference"},
};

// "href" has two codes (0x01 and 0x07); readers take both, 0x07 is the one
// written. Names starting with "%" are hidden attributes.
constexpr NamedCode kPackageAttributes[] = {
    {0x0007, "href"},
    {0x0001, "href"},
    {0x0002, "%never-used"},
    {0x0003, "%guid"},
    {0x0004, "%minimum_level"},
    {0x0005, "%attr5"},
    {0x0006, "id"},
    {0x0008, "media-type"},
    {0x0009, "fallback"},
    {0x000A, "idref"},
    {0x000B, "xmlns:dc"},
    {0x000C, "xmlns:oebpackage"},
    {0x000D, "role"},
    {0x000E, "file-as"},
    {0x000F, "event"},
    {0x0010, "scheme"},
    {0x0011, "title"},
    {0x0012, "type"},
    {0x0013, "unique-identifier"},
    {0x0014, "name"},
    {0x0015, "content"},
    {0x0016, "xml:lang"},
};

// Compares exactly, case included, and stops at the first match, so the order of a table decides
// between entries of the same name. "href" in kPackageAttributes gives 0x07 because that entry
// stands before the one for 0x01.
std::optional<uint16_t> FindCode(std::span<const NamedCode> table, std::string_view name) {
  for (const NamedCode& entry : table)
    if (entry.name == name) return entry.code;
  return std::nullopt;
}

// A long table looked up by name, as every element and attribute of every
// page is: the first entry of each name, found by one hash.
class CodeIndex {
 public:
  // The index keeps views of the names, not copies, so the characters of the names in the table
  // must outlive it. The tables used here hold string literals, which last as long as the program.
  explicit CodeIndex(std::span<const NamedCode> table) {
    // emplace leaves an existing key alone, so the first of two entries with the same name wins,
    // as it does in FindCode.
    for (const NamedCode& entry : table) codes_.emplace(entry.name, entry.code);
  }
  // An exact match on the whole name; the caller has to bring it into the table's lower case
  // first.
  std::optional<uint16_t> Find(std::string_view name) const {
    const auto found = codes_.find(name);
    // The explicit optional gives both branches a common type; nullopt and a plain uint16_t have
    // none.
    return found == codes_.end() ? std::nullopt : std::optional<uint16_t>(found->second);
  }

 private:
  std::unordered_map<std::string_view, uint16_t> codes_;
};

// The index is built at the first call and only read afterwards. The language runs the
// initialization of a local static once, even when several threads arrive together, so callers
// need no lock.
const CodeIndex& HtmlTagIndex() {
  static const CodeIndex index(kHtmlTags);
  return index;
}

// Built once at first use, in the same way as HtmlTagIndex.
const CodeIndex& GlobalAttributeIndex() {
  static const CodeIndex index(kGlobalAttributes);
  return index;
}

// The attributes of their own that tags have, by tag code.
const std::unordered_map<uint16_t, std::span<const NamedCode>>& OwnAttributes() {
  // The lambda is called on the spot, so the map is filled before it becomes the constant static
  // and no later call can change it. Its values are spans over the arrays above, so no attribute
  // is copied.
  static const auto byTag = [] {
    std::unordered_map<uint16_t, std::span<const NamedCode>> tags;
    for (const TagAttributes& own : kTagAttributes) tags.emplace(own.tag, own.attributes);
    return tags;
  }();
  return byTag;
}

}  // namespace

// This and the next four functions return views of static arrays, valid for the whole run of the
// program. They give the tables unfiltered: here the placeholder names are included, although
// HtmlTagCode refuses them.
std::span<const NamedCode> HtmlTags() { return kHtmlTags; }
std::span<const NamedCode> HtmlGlobalAttributes() { return kGlobalAttributes; }
// Some entries carry kCustomNameCode instead of a real code. Code that walks these tables has to
// treat that value apart, as HtmlAttributeCode does, and must not take it for a code of the tag.
std::span<const TagAttributes> HtmlTagAttributes() { return kTagAttributes; }
std::span<const NamedCode> PackageTags() { return kPackageTags; }
// "href" appears twice, under 0x07 and 0x01. A map from code to name can take both entries, but a
// map from name to code has to keep the first.
std::span<const NamedCode> PackageAttributes() { return kPackageAttributes; }

// Expects the name in lower case: "div" gives 0x1F, while "DIV" is not found and would pass for a
// custom tag. The prefix test below costs no real tag, since the placeholders are the only names
// in the table that start with "tag6".
std::optional<uint16_t> HtmlTagCode(std::string_view lowerName) {
  // The placeholders stand for codes whose tag name is unknown; a document
  // tag of that spelling is an ordinary custom tag.
  if (lowerName.starts_with("tag6")) return std::nullopt;
  return HtmlTagIndex().Find(lowerName);
}

// The tag is a code from HtmlTagCode, or empty for a tag that has none; in that case only the
// global attributes count. For img (0x35), "src" gives 0x03EC from its own table and "id" gives
// 0x83EB from the global one. Without a tag, "src" gives nothing.
std::optional<uint16_t> HtmlAttributeCode(std::optional<uint16_t> tag, std::string_view lowerName) {
  if (tag) {
    const auto own = OwnAttributes().find(*tag);
    // A tag without a table of its own is no error; the search goes on with the global attributes.
    if (own != OwnAttributes().end()) {
      // A linear scan is enough here, because the map has already narrowed the search to the
      // attributes of one tag.
      if (auto code = FindCode(own->second, lowerName)) {
        // The marker is not a code and must not reach the caller as one. Returning here also ends
        // the search, so a global attribute of the same name could not take its place.
        if (*code == kCustomNameCode) return std::nullopt;
        return code;
      }
    }
  }
  // Reached when there is no tag code, when the tag has no table, or when its table lacks the
  // name. The tag's own entry therefore takes precedence over a global one of the same name.
  return GlobalAttributeIndex().Find(lowerName);
}

// Returns the whole entry and not just the code, because the name given may differ in case from
// the table's: "DC:TITLE" finds code 0x02 together with the spelling "dc:Title". The hash index
// compares exactly and could not serve this search, so the table is scanned.
std::optional<NamedCode> PackageTag(std::string_view name) {
  for (const NamedCode& entry : kPackageTags)
    if (lumevra::EqualsIgnoreCase(entry.name, name)) return entry;
  return std::nullopt;
}

// Unlike PackageTag, this compares case too: "href" gives 0x07, "HREF" nothing. The hidden names
// starting with "%" are found like the others, so "%guid" gives 0x03.
std::optional<uint16_t> PackageAttributeCode(std::string_view name) { return FindCode(kPackageAttributes, name); }

}  // namespace tessarc
