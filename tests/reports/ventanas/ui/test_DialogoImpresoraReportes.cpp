/*
 * Checks that the paper and orientation codes Aplicar sets on a QPrinter are the ones Leer gets
 * back, and that a missing printer name is not taken for an installed one.
 */
#include <gtest/gtest.h>

#include <QPrinter>

#include "ImpresionQt.h"
#include "engine/ui/DialogoImpresoraReportes.h"

namespace {

// Codes of 0 or less, and a paper code that is unknown, leave the printer's A4 (9) and portrait
// (1).
TEST(DialogoImpresoraReportes, PapelYOrientacionSobreCeroSeAplicanYSeLeen) {
  struct Caso {
    const char* que;
    int papel, orientacion;
    int ePapel, eOrientacion;
  } casos[] = {
      {"nada configurado: lo de la impresora", 0, 0, 9, 1},
      {"negativos: lo de la impresora", -1, -1, 9, 1},
      {"Legal apaisado", 5, 2, 5, 2},
      {"Carta vertical", 1, 1, 1, 1},
      {"un código que no es papel", 9999, 0, 9, 1},
  };
  for (const auto& c : casos) {
    QPrinter printer(QPrinter::HighResolution);
    // PDF output needs no installed printer, and the page is set outright because the default can
    // differ between machines.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    DialogoImpresoraReportes::Aplicar(printer, 0, c.papel, c.orientacion);
    const EleccionImpresora e = DialogoImpresoraReportes::Leer(printer);
    EXPECT_EQ(e.papel, c.ePapel) << c.que;
    EXPECT_EQ(e.orientacion, c.eOrientacion) << c.que;
  }
}

TEST(DialogoImpresoraReportes, UnNombreVacioONoInstaladoNoEsUnaImpresora) {
  EXPECT_FALSE(DialogoImpresoraReportes::Instalada(QString()));
  EXPECT_FALSE(DialogoImpresoraReportes::Instalada(QStringLiteral("Impresora que no existe 7f3a")));
}

}  // namespace
