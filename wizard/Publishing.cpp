// The publishing run.
#include "ui_EbookWiz01.h"
#include "wizard/EbookWiz01.h"

bool TForm1::PublishEbook() {
  // Publishing is not available yet: end on the errors page.
  CurrentPage = "errors";
  ShowCurrentPage();
  return true;
}
