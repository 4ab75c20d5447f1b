#include "DispositivoImpresoraEtiquetas.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "SuperficieImpresoraEtiquetas.h"

namespace {

constexpr int kPapelPropio = 256;
constexpr double kTwipsPorMilimetro = 56.7;

}  // namespace

DispositivoImpresoraEtiquetas::DispositivoImpresoraEtiquetas()
    : impresora_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

DispositivoImpresoraEtiquetas::DispositivoImpresoraEtiquetas(const QString& archivoPdf)
    : impresora_(std::make_unique<QPrinter>(QPrinter::HighResolution)), archivoPdf_(archivoPdf) {
  impresora_->setOutputFormat(QPrinter::PdfFormat);
  impresora_->setOutputFileName(archivoPdf_);
}

DispositivoImpresoraEtiquetas::~DispositivoImpresoraEtiquetas() {
  // An unfinished job still goes out whole.
  superficie_.reset();
}

bool DispositivoImpresoraEtiquetas::UbicarImpresora(const QString& nombre) {
  if (!archivoPdf_.isEmpty()) return true;
  // No name: the system's default printer.
  const QPrinterInfo info =
      nombre.trimmed().isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(nombre);
  if (info.isNull()) return false;
  impresora_->setPrinterName(info.printerName());
  return true;
}

bool DispositivoImpresoraEtiquetas::HayImpresoras() {
  return !archivoPdf_.isEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

void DispositivoImpresoraEtiquetas::Preparar(const typeModoImpresionEtiquetas& d, const QSizeF& tamanoPropio) {
  impresora_->setCopyCount(1);
  // The margins A and B of the page are measured from the paper's edge, as
  // on a sheet of labels: the page is drawn from its corner, not from where
  // the printer's printable area starts.
  impresora_->setFullPage(true);
  if (d.Papel_Tamano == kPapelPropio) {
    if (tamanoPropio.width() > 0 && tamanoPropio.height() > 0)
      impresora_->setPageSize(QPageSize(QSizeF(tamanoPropio.width() / kTwipsPorMilimetro,
                                               tamanoPropio.height() / kTwipsPorMilimetro),
                                        QPageSize::Millimeter, QStringLiteral("Personalizado"),
                                        QPageSize::ExactMatch));
  } else if (d.Papel_Tamano > 0) {
    // The Windows paper code the definition keeps; a code Qt does not know
    // leaves the printer's paper.
    const QPageSize::PageSizeId id = QPageSize::id(d.Papel_Tamano);
    if (id != QPageSize::Custom) impresora_->setPageSize(QPageSize(id));
  }
  // A bin that is not one of the printer library's leaves the printer's.
  bandeja_ = (d.BandejaImpresora >= QPrinter::OnlyOne && d.BandejaImpresora <= QPrinter::FormSource)
                 ? d.BandejaImpresora
                 : -1;
  if (bandeja_ >= 0) impresora_->setPaperSource(QPrinter::PaperSource(bandeja_));
}

void DispositivoImpresoraEtiquetas::antesDeTrabajo() {
  ++trabajo_;
  if (bandeja_ >= 0) impresora_->setPaperSource(QPrinter::PaperSource(bandeja_));
  if (!archivoPdf_.isEmpty()) impresora_->setOutputFileName(ArchivoTrabajo(trabajo_));
}

QString DispositivoImpresoraEtiquetas::ArchivoTrabajo(int n) const {
  if (archivoPdf_.isEmpty() || n <= 1) return archivoPdf_;
  const QFileInfo f(archivoPdf_);
  return f.path() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral("-%1.").arg(n) + f.suffix();
}

LabelSurface& DispositivoImpresoraEtiquetas::Superficie() {
  if (!superficie_)
    superficie_ = std::make_unique<SuperficieImpresoraEtiquetas>(impresora_.get(), [this] { antesDeTrabajo(); });
  return *superficie_;
}

double DispositivoImpresoraEtiquetas::AltoImprimible() {
  // Points to twips.
  return impresora_->pageLayout().paintRect(QPageLayout::Point).height() * 20.0;
}

void DispositivoImpresoraEtiquetas::NuevaPagina() {
  Superficie();
  superficie_->PedirPagina();
}

void DispositivoImpresoraEtiquetas::NuevoTrabajo() {
  Superficie();
  superficie_->TerminarTrabajo();
  superficie_->CurrentX(0);
  superficie_->CurrentY(0);
}

bool DispositivoImpresoraEtiquetas::Terminar() {
  Superficie();
  superficie_->TerminarTrabajo();
  return !superficie_->Fallo();
}

int DispositivoImpresoraEtiquetas::Trabajos() const { return superficie_ ? superficie_->Trabajos() : 0; }
int DispositivoImpresoraEtiquetas::Paginas() const { return superficie_ ? superficie_->Paginas() : 0; }
