#pragma once
#include <QString>
#include <QStringList>

#include "componente/DocumentoReporte.h"

class QPrinter;
class QWidget;

// Prints a laid-out report on a page printer. The settings come from the
// document's page settings and the report's configuration; zero or
// negative tray, paper and orientation leave the printer's own. Printed
// means handed whole to the printer: a job that could not start, or broke
// off, is never called printed.
class ImpresionDocumento {
 public:
  explicit ImpresionDocumento(const DocumentoReporte& documento);

  QString impresora;        // by name; empty or not installed: the default printer
  int bandeja = 0;          // the tray codes of the printer dialog (1 upper, 2 lower, 4 manual, 7 auto...)
  int papel = 0;            // the paper codes (1 Letter, 5 Legal, 9 A4...)
  int orientacion = 0;      // 1 portrait, 2 landscape
  int copias = 1;           // less than 1: one
  bool intercaladas = false;
  int desde = 0, hasta = 0; // page range, 1-based; 0: from the first, to the last
  int calidad = 0;          // -1 draft, -2 low, -3 medium, -4 high, > 0 dots per inch; 0: the printer's
  bool mostrarDialogo = false;
  QWidget* propietario = nullptr;  // of the print dialog

  // Takes tray, paper, orientation, copies, printer and quality from the
  // document's page settings.
  void TomarDePagina(const ConfiguracionPagina& pagina);

  // On the named (else the default) printer; the print dialog first when
  // asked (cancelled: not printed). The pages go to the print server as one
  // PDF job with the copies, collation, paper, tray and quality as its
  // options; true once the server took the job whole.
  bool Imprimir(QString* error = nullptr);
  // On a printer the caller prepared (a PDF file printer in tests): the
  // settings above but the printer's name are applied to it first.
  bool ImprimirEn(QPrinter& printer, QString* error = nullptr);
  // The settings on the printer, without printing.
  void Aplicar(QPrinter& printer) const;

  // The installed printers and the default one.
  static QStringList Impresoras();
  static QString ImpresoraPredeterminada();

 private:
  bool imprimirPaginas(QPrinter& printer, QString* error) const;
  const DocumentoReporte& documento_;
};
