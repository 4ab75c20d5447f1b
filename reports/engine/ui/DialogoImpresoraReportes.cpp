/*
 * Shows the print dialog and converts between the stored tray, paper and orientation codes and
 * Qt's printer settings. Mostrar loads the stored choice into a QPrinter through Aplicar, runs the
 * dialog and reads the outcome back through Leer. A function set with Establecer replaces that
 * whole path.
 */
#include "DialogoImpresoraReportes.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
DialogoImpresoraReportes::Funcion& funcion() {
  static DialogoImpresoraReportes::Funcion f;
  return f;
}

// The dialog's tray codes (1 upper ... 11 large capacity, 14 cassette, 15
// form source) and Qt's paper sources.
int fuenteDeBandeja(int bandeja) {
  // Codes 1 to 11 sit one above Qt's values: 1 gives 0 (Upper), 11 gives 10 (LargeCapacity). Codes
  // 12 and 13 have no counterpart and end as -1, which Aplicar skips.
  if (bandeja >= 1 && bandeja <= 11) return bandeja - 1;
  if (bandeja == 14) return QPrinter::Cassette;
  if (bandeja == 15) return QPrinter::FormSource;
  return -1;
}
int bandejaDeFuente(int fuente) {
  if (fuente == QPrinter::Cassette) return 14;
  if (fuente == QPrinter::FormSource) return 15;
  if (fuente >= 0 && fuente <= 10) return fuente + 1;
  return 0;
}
}  // namespace

void DialogoImpresoraReportes::Establecer(Funcion f) { funcion() = std::move(f); }

bool DialogoImpresoraReportes::Instalada(const QString& nombre) {
  return !nombre.isEmpty() && QPrinterInfo::availablePrinterNames().contains(nombre);
}

void DialogoImpresoraReportes::Aplicar(QPrinter& printer, int bandeja, int papel, int orientacion) {
  if (bandeja > 0) {
    const int fuente = fuenteDeBandeja(bandeja);
    if (fuente >= 0) printer.setPaperSource(static_cast<QPrinter::PaperSource>(fuente));
  }
  if (papel > 0) {
    // The code is a Windows paper number, so 9 gives A4. An unknown number comes back as Custom
    // and the printer's page size stays.
    const QPageSize::PageSizeId id = QPageSize::id(papel);
    if (id != QPageSize::Custom) printer.setPageSize(QPageSize(id));
  }
  if (orientacion == 1) printer.setPageOrientation(QPageLayout::Portrait);
  if (orientacion == 2) printer.setPageOrientation(QPageLayout::Landscape);
}

EleccionImpresora DialogoImpresoraReportes::Leer(const QPrinter& printer) {
  EleccionImpresora e;
  e.nombre = printer.printerName();
  e.bandeja = bandejaDeFuente(printer.paperSource());
  e.papel = printer.pageLayout().pageSize().windowsId();
  e.orientacion = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
  return e;
}

bool DialogoImpresoraReportes::Mostrar(QWidget* dueno, EleccionImpresora& eleccion) {
  if (funcion()) return funcion()(dueno, eleccion);
  QPrinter printer(QPrinter::HighResolution);
  // A stored printer that is no longer installed is passed over, and the dialog starts on the
  // default one.
  if (Instalada(eleccion.nombre)) printer.setPrinterName(eleccion.nombre);
  Aplicar(printer, eleccion.bandeja, eleccion.papel, eleccion.orientacion);
  QPrintDialog dialogo(&printer, dueno);
  if (dialogo.exec() != QDialog::Accepted) return false;
  eleccion = Leer(printer);
  return true;
}
