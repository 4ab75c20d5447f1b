/*
 * Prints a laid-out report with the chosen printer, tray, paper, orientation, copies, quality and
 * page range. Aplicar puts those settings on a QPrinter, an optional dialog lets the user change
 * them, and imprimirPaginas draws the pages. Imprimir draws into a temporary PDF and sends it to
 * the print server as a job, while ImprimirEn draws straight onto the printer it is given.
 * Settings must be in place before either is called, since Aplicar reads them at the start.
 */
#include "ImpresionDocumento.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "componente/DibujoDocumento.h"
#include "crudo/BibliotecaCups.h"

namespace {

// The paper codes of the printer dialog that have a counterpart here.
QPageSize::PageSizeId papelPorCodigo(int codigo) {
  // Codes without a case give Custom, which the callers take as no known paper and so set or send
  // none.
  switch (codigo) {
    case 1: return QPageSize::Letter;
    case 3: return QPageSize::Tabloid;
    case 4: return QPageSize::Ledger;
    case 5: return QPageSize::Legal;
    case 6: return QPageSize::Statement;
    case 7: return QPageSize::Executive;
    case 8: return QPageSize::A3;
    case 9: return QPageSize::A4;
    case 11: return QPageSize::A5;
    case 12: return QPageSize::B4;
    case 13: return QPageSize::B5;
    case 14: return QPageSize::Folio;
    case 20: return QPageSize::Envelope10;
    case 27: return QPageSize::EnvelopeDL;
    case 28: return QPageSize::EnvelopeC5;
    case 34: return QPageSize::EnvelopeB5;
    case 37: return QPageSize::EnvelopeMonarch;
    case 70: return QPageSize::A6;
    default: return QPageSize::Custom;
  }
}

// The tray codes of the printer dialog.
bool bandejaPorCodigo(int codigo, QPrinter::PaperSource& fuente) {
  // When the answer is false, fuente is left unset, so it must be read only after a true.
  switch (codigo) {
    case 1: fuente = QPrinter::Upper; return true;
    case 2: fuente = QPrinter::Lower; return true;
    case 3: fuente = QPrinter::Middle; return true;
    case 4: fuente = QPrinter::Manual; return true;
    case 5: fuente = QPrinter::Envelope; return true;
    case 6: fuente = QPrinter::EnvelopeManual; return true;
    case 7: fuente = QPrinter::Auto; return true;
    case 8: fuente = QPrinter::Tractor; return true;
    case 9: fuente = QPrinter::SmallFormat; return true;
    case 10: fuente = QPrinter::LargeFormat; return true;
    case 11: fuente = QPrinter::LargeCapacity; return true;
    case 14: fuente = QPrinter::Cassette; return true;
    case 15: fuente = QPrinter::FormSource; return true;
    default: return false;
  }
}

// The same trays as the print server names them.
QByteArray fuenteCups(int codigo) {
  // Fewer codes than in bandejaPorCodigo: code 8, for one, sets a tray on the QPrinter but gives
  // an empty name here, and Imprimir then sends no tray option.
  switch (codigo) {
    case 1: return QByteArrayLiteral("top");
    case 2: return QByteArrayLiteral("bottom");
    case 3: return QByteArrayLiteral("middle");
    case 4: return QByteArrayLiteral("manual");
    case 5: return QByteArrayLiteral("envelope");
    case 7: return QByteArrayLiteral("auto");
    case 11: return QByteArrayLiteral("large-capacity");
    default: return {};
  }
}

int resolucionPorCalidad(int calidad) {
  // A positive value is the resolution itself in dots per inch. Zero, or a negative value not
  // listed, gives 0, which Aplicar takes as leaving the printer's resolution alone.
  switch (calidad) {
    case -1: return 150;   // draft
    case -2: return 300;   // low
    case -3: return 600;   // medium
    case -4: return 1200;  // high
    default: return calidad > 0 ? calidad : 0;
  }
}

}  // namespace

ImpresionDocumento::ImpresionDocumento(const DocumentoReporte& documento) : documento_(documento) {
  TomarDePagina(documento.pagina);
}

// The page range, the collation and the dialog switch are not page settings, so they keep their
// values here.
void ImpresionDocumento::TomarDePagina(const ConfiguracionPagina& pagina) {
  impresora = pagina.impresora;
  bandeja = pagina.bandeja;
  papel = pagina.papel;
  orientacion = pagina.orientacion;
  copias = pagina.copias;
  calidad = pagina.calidad;
}

QStringList ImpresionDocumento::Impresoras() { return QPrinterInfo::availablePrinterNames(); }

QString ImpresionDocumento::ImpresoraPredeterminada() { return QPrinterInfo::defaultPrinterName(); }

// The order matters: the paper goes first, then an explicit orientation, which overrides the one
// derived from the document's shape.
void ImpresionDocumento::Aplicar(QPrinter& printer) const {
  printer.setDocName(documento_.nombre.isEmpty() ? QStringLiteral("Reporte") : documento_.nombre);
  printer.setFullPage(true);
  const QPageSize::PageSizeId id = papelPorCodigo(papel);
  if (papel > 0 && id != QPageSize::Custom) {
    printer.setPageSize(QPageSize(id));
  } else if (printer.outputFormat() == QPrinter::PdfFormat) {
    // A file has no paper of its own: the document's.
    const double ancho = documento_.pagina.ancho, alto = documento_.pagina.alto;
    // The size is given upright and turned afterwards. A document of 15840 by 12240 twips becomes
    // 612 by 792 points here, then Landscape below when no orientation was asked for.
    if (ancho > 0 && alto > 0)
      printer.setPageSize(QPageSize(QSizeF(qMin(ancho, alto) / 20.0, qMax(ancho, alto) / 20.0), QPageSize::Point,
                                    QString(), QPageSize::ExactMatch));
    if (orientacion <= 0 && ancho > alto) printer.setPageOrientation(QPageLayout::Landscape);
  }
  if (orientacion == 1) printer.setPageOrientation(QPageLayout::Portrait);
  if (orientacion == 2) printer.setPageOrientation(QPageLayout::Landscape);
  QPrinter::PaperSource fuente;
  if (bandeja > 0 && bandejaPorCodigo(bandeja, fuente)) printer.setPaperSource(fuente);
  printer.setCopyCount(qMax(1, copias));
  printer.setCollateCopies(intercaladas);
  const int resolucion = resolucionPorCalidad(calidad);
  if (resolucion > 0) printer.setResolution(resolucion);
  // With 10 pages, desde 3 and hasta 0 give 3 to 10. Desde 12 alone gives 12 to 12, which
  // imprimirPaginas refuses because its last page is cut to 10.
  if (desde > 0 || hasta > 0) {
    // A range beyond the report is kept as asked: printing it then fails.
    const int primera = desde > 0 ? desde : 1;
    const int ultima = hasta > 0 ? hasta : qMax(primera, int(documento_.paginas.size()));
    printer.setPrintRange(QPrinter::PageRange);
    // A last page before the first is raised to it, so 5 to 2 prints page 5 alone.
    printer.setFromTo(primera, qMax(primera, ultima));
  } else {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
  }
}

// Two QPrinter objects take part: printer gathers the settings and the dialog's choices, and pdf
// draws the file with them. Each failure returns before the job is sent, except the server's own
// refusal.
bool ImpresionDocumento::Imprimir(QString* error) {
  // By name among the installed ones, else the default printer.
  const QStringList instaladas = Impresoras();
  QString cola = instaladas.contains(impresora) ? impresora : ImpresoraPredeterminada();
  if (cola.isEmpty() || !instaladas.contains(cola)) {
    if (error) *error = QStringLiteral("No hay una impresora instalada.");
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(cola);
  Aplicar(printer);
  if (papel <= 0) {
    // The printer's own paper.
    const QPageSize propia = QPrinterInfo(printer).defaultPageSize();
    // Set before the dialog opens, so the user starts from this paper and can still change it.
    if (propia.isValid()) printer.setPageSize(propia);
  }
  if (mostrarDialogo) {
    QPrintDialog dialogo(&printer, propietario);
    dialogo.setMinMax(1, qMax(1, int(documento_.paginas.size())));
    if (dialogo.exec() != QDialog::Accepted) {
      if (error) *error = QStringLiteral("Impresión cancelada.");
      return false;
    }
    // The user may have picked another printer in the dialog, and the job must go to that one.
    cola = printer.printerName();
  }
  // The pages as PDF, which the print server converts for the printer; the
  // server makes the copies. Printed means the server took the job whole.
  QTemporaryDir temporal;
  // The folder is deleted with its contents when this method returns, so the file has to be read
  // and sent before then.
  if (!temporal.isValid()) {
    if (error) *error = temporal.errorString();
    return false;
  }
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(temporal.filePath(QStringLiteral("trabajo.pdf")));
  pdf.setDocName(printer.docName());
  pdf.setFullPage(true);
  // Layout, resolution and range are copied after the dialog, so what the user changed there
  // reaches the file.
  pdf.setPageLayout(printer.pageLayout());
  pdf.setResolution(printer.resolution());
  pdf.setPrintRange(printer.printRange());
  pdf.setFromTo(printer.fromPage(), printer.toPage());
  // The copy count travels as a job option instead. With 3 asked for, drawing three here as well
  // would give 9 of each page.
  pdf.setCopyCount(1);
  // The range is applied while drawing, so the file holds only the chosen pages and no range goes
  // among the options.
  if (!imprimirPaginas(pdf, error)) return false;
  QFile archivo(pdf.outputFileName());
  if (!archivo.open(QIODevice::ReadOnly)) {
    if (error) *error = archivo.errorString();
    return false;
  }
  QList<QPair<QByteArray, QByteArray>> opciones;
  opciones << qMakePair(QByteArrayLiteral("copies"), QByteArray::number(qMax(1, printer.copyCount())));
  opciones << qMakePair(QByteArrayLiteral("multiple-document-handling"),
                        printer.collateCopies() ? QByteArrayLiteral("separate-documents-collated-copies")
                                                : QByteArrayLiteral("separate-documents-uncollated-copies"));
  if (papel > 0 && papelPorCodigo(papel) != QPageSize::Custom)
    opciones << qMakePair(QByteArrayLiteral("media"), QPageSize(papelPorCodigo(papel)).key().toUtf8());
  if (const QByteArray bandejaCups = fuenteCups(bandeja); !bandejaCups.isEmpty())
    opciones << qMakePair(QByteArrayLiteral("media-source"), bandejaCups);
  // Only the named levels are sent: -1 and -2 both give 3, -3 gives 4 and -4 gives 5. A quality
  // given as a resolution acts through the PDF's resolution alone.
  if (calidad < 0 && calidad >= -4)
    opciones << qMakePair(QByteArrayLiteral("print-quality"), QByteArray::number(calidad <= -4 ? 5 : calidad == -3 ? 4 : 3));
  QString e;
  const int trabajo = BibliotecaCups::ImprimirDocumento(cola.toUtf8(), printer.docName().toUtf8(),
                                                        QByteArrayLiteral("application/pdf"), archivo.readAll(),
                                                        opciones, e);
  // A job number above zero is the only success.
  if (trabajo <= 0) {
    if (error) *error = QStringLiteral("No se pudo imprimir en \"%1\": %2").arg(cola, e);
    return false;
  }
  return true;
}

// Aplicar overwrites the settings the caller's printer came with, such as copies, range and
// document name. The dialog comes after it, so the user's choices win.
bool ImpresionDocumento::ImprimirEn(QPrinter& printer, QString* error) {
  Aplicar(printer);
  if (mostrarDialogo) {
    QPrintDialog dialogo(&printer, propietario);
    dialogo.setMinMax(1, qMax(1, int(documento_.paginas.size())));
    if (dialogo.exec() != QDialog::Accepted) {
      if (error) *error = QStringLiteral("Impresión cancelada.");
      return false;
    }
  }
  return imprimirPaginas(printer, error);
}

bool ImpresionDocumento::imprimirPaginas(QPrinter& printer, QString* error) const {
  const int total = int(documento_.paginas.size());
  if (total == 0) {
    if (error) *error = QStringLiteral("El reporte no tiene páginas.");
    return false;
  }
  int primera = 1, ultima = total;
  // A first page of 0 means the whole report. A range of 3 to 20 in a report of 10 pages is cut to
  // 3 to 10.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    primera = qMax(1, printer.fromPage());
    ultima = printer.toPage() > 0 ? qMin(total, printer.toPage()) : total;
  }
  if (primera > ultima) {
    if (error) *error = QStringLiteral("El intervalo de páginas está fuera del reporte.");
    return false;
  }
  // Copies the printer cannot make itself are printed here.
  const int copiasAqui = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
  const bool intercalar = printer.collateCopies();
  QList<int> orden;
  // For pages 1 and 2 in two copies, collated order is 1, 2, 1, 2 and the other is 1, 1, 2, 2.
  // With one copy both orders are the same.
  if (intercalar || copiasAqui == 1) {
    for (int c = 0; c < copiasAqui; ++c)
      for (int i = primera; i <= ultima; ++i) orden << i;
  } else {
    for (int i = primera; i <= ultima; ++i)
      for (int c = 0; c < copiasAqui; ++c) orden << i;
  }
  QPainter p;
  if (!p.begin(&printer)) {
    if (error) *error = QStringLiteral("No se pudo iniciar la impresión en \"%1\".").arg(printer.printerName());
    return false;
  }
  // Page coordinates are twips, 1440 to the inch: at 600 dots per inch the scale is about 0.417,
  // so an inch of the report covers 600 device units.
  const double escala = printer.resolution() / 1440.0;
  for (int n = 0; n < orden.size(); ++n) {
    if (n > 0 && !printer.newPage()) {
      p.end();
      if (error) *error = QStringLiteral("La impresión se interrumpió.");
      return false;
    }
    // The numbers in orden start at 1 and the list at 0. The limits set above keep each one within
    // the report.
    DibujoDocumento::DibujarPagina(p, documento_.paginas.at(orden.at(n) - 1), escala);
  }
  const bool terminado = p.end();
  // The painter can end well while the printer reports an error or an abort, so both are checked
  // before the run counts as done.
  if (!terminado || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
    if (error) *error = QStringLiteral("La impresión no se pudo completar.");
    return false;
  }
  return true;
}
