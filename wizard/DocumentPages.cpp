// The document list and table-of-contents pages.
#include "ui_EbookWiz01.h"
#include "wizard/EbookWiz01.h"

void TForm1::WireDocumentPages() {}

void TForm1::hbAddDocsAddClick() {}
void TForm1::hbAddDocsRemoveClick() {}
void TForm1::hbAddDocsMoveUpClick() {}
void TForm1::hbAddDocsMoveDownClick() {}
void TForm1::cbAddDocsCreateTOCClick() {}
void TForm1::FillTocPage() {}
void TForm1::lbTOCClick() {}
void TForm1::ebTOCTitleKeyUp() {}
void TForm1::ebTOCDescriptionKeyUp() {}
