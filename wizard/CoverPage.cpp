// The cover page.
#include "ui_EbookWiz01.h"
#include "wizard/EbookWiz01.h"

void TForm1::WireCoverPage() {}

void TForm1::ImageStandardCoverImageClick() {}
void TForm1::ImagePocketPCCoverImageClick() {}
void TForm1::hbStandardCoverImageUseDefaultClick() {}
void TForm1::hbPocketPCCoverImageUseDefaultClick() {}
void TForm1::CoverBkgColorMouseUp() {}
void TForm1::cbOptimizeImageChange() {}
