// The source, title-and-author, content and description pages.
#include "ui_EbookWiz01.h"
#include "wizard/EbookWiz01.h"

void TForm1::WireDescriptionPages() {}

void TForm1::rbSourceNewClick() {}
void TForm1::rbSourceOPFClick() {}
void TForm1::ebSourceOPFChange() {}
void TForm1::btnSourceOPFBrowseClick() {}
void TForm1::ebTitleChange() {}
bool TForm1::ebTitleKeyPress(QChar) { return false; }
void TForm1::cbIdentifierSchemeChange() {}
void TForm1::ebDescriptionChange() {}
