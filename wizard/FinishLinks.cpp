// The links of the intro, finished and errors pages: each hands one target
// to the desktop. Nothing is reported when the desktop cannot open it, but a
// reader that ends at once with an error is: the link would look dead.
#include <QPointer>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "ui_EbookWiz01.h"
#include "util/EbookFiles.h"
#include "wizard/ControlText.h"
#include "wizard/EbookWiz01.h"

using lumevra::platform::OpenPath;
using lumevra::platform::OpenWebAddress;

namespace {

// The reader's download and publisher-licensing pages.
const QString kReaderDownloadPage = QStringLiteral("https://www.microsoft.com/reader");
const QString kReaderLicensingPage = QStringLiteral("https://www.microsoft.com/reader/licensing");

}  // namespace

// The sources link exists on both the finished and the errors page, and the licence link has two
// labels, so each pair shares one handler; a failure inside a handler ends in Wire's error box.
void TForm1::WireFinishLinks() {
  Wire(ui_->lblFinishedReadEbook, &TLinkLabel::clicked, &TForm1::lblFinishedReadEbookClick);
  Wire(ui_->lblReadEpub, &TLinkLabel::clicked, &TForm1::lblReadEpubClick);
  Wire(ui_->lblFinishedViewMyLibrary, &TLinkLabel::clicked, &TForm1::lblFinishedViewMyLibraryClick);
  Wire(ui_->lblFinishedViewMySources, &TLinkLabel::clicked, &TForm1::lblFinishedViewMySourcesClick);
  Wire(ui_->lblFailedViewMySources, &TLinkLabel::clicked, &TForm1::lblFinishedViewMySourcesClick);
  Wire(ui_->lblFaileViewErrorLog, &TLinkLabel::clicked, &TForm1::lblFaileViewErrorLogClick);
  Wire(ui_->lblFinishedViewLog, &TLinkLabel::clicked, &TForm1::lblFinishedViewLogClick);
  Wire(ui_->lblDownloadReaderURL, &TLinkLabel::clicked, &TForm1::lblDownloadReaderURLClick);
  Wire(ui_->lblGetLicense1, &THotLabel::clicked, &TForm1::lblGetLicense1Click);
  Wire(ui_->lblGetLicense2, &THotLabel::clicked, &TForm1::lblGetLicense1Click);
}

namespace {
// Read from the field at each click rather than remembered from the run, so the links follow
// whatever ebFN holds at that moment.
std::string FileNameOf(const Ui::TForm1& ui) { return ui.ebFN->text().toStdString(); }
}  // namespace

// Warns, over this window while it is open, that the reader failed.
std::function<void(const std::string&)> TForm1::WarnWhenReaderFails() {
  return [window = QPointer<TForm1>(this)](const std::string& failure) {
    if (window)
      lumevra::platform::Dialogs().ShowMessage(window, lumevra::platform::MessageKind::Warning,
                                               lumevra::ShownText(failure));
  };
}

void TForm1::lblFinishedReadEbookClick() {
  lumevra::platform::OpenEbook(state_.libraryFolder + FileNameOf(*ui_) + lumevra::kEbookExtension,
                               WarnWhenReaderFails());
}

void TForm1::lblReadEpubClick() {
  lumevra::platform::OpenEpub(state_.libraryFolder + FileNameOf(*ui_) + lumevra::kEpubExtension, WarnWhenReaderFails());
}

void TForm1::lblFinishedViewMyLibraryClick() { OpenPath(state_.libraryFolder); }

void TForm1::lblFinishedViewMySourcesClick() { OpenPath(state_.documentsFolder + FileNameOf(*ui_)); }

void TForm1::lblFaileViewErrorLogClick() {
  OpenPath(state_.documentsFolder + "error log - " + FileNameOf(*ui_) + ".txt");
}

void TForm1::lblFinishedViewLogClick() {
  if (!state_.lastRun.log.empty()) OpenPath(state_.lastRun.log);
}

void TForm1::lblDownloadReaderURLClick() { OpenWebAddress(kReaderDownloadPage); }

void TForm1::lblGetLicense1Click() { OpenWebAddress(kReaderLicensingPage); }
