/*
 * Prints a three-page document to PDF files and reads them back to check that page range, copies,
 * collation, paper and orientation reach the output. The settings start from the document's own
 * page data, and most tests then overwrite them on the ImpresionDocumento before printing. Two
 * tests call Aplicar alone and inspect the QPrinter without printing anything. The others go
 * through ImprimirEn, which must return false with a reason when the output can't be made, the
 * range holds no page or the user cancels the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <QTemporaryDir>

#include "DocumentoDePrueba.h"
#include "ImpresionQt.h"
#include "componente/ui/ImpresionDocumento.h"

using namespace prueba_salida;

namespace {
// The page numbers in the order a PDF printed them ("Página n de 3").
QString ordenPaginas(const QString& ruta) {
  // Takes the one character after "Página ", which is seven characters long, from each printed
  // page; a single digit is enough for three pages. Two collated copies give "123123". A page
  // without the label adds "?", so the length still matches the page count.
  QString r;
  const int n = infoPdf(ruta, QStringLiteral("Pages")).toInt();
  for (int p = 1; p <= n; ++p) {
    const QString t = textoPdf(ruta, p);
    const int i = t.indexOf(QStringLiteral("Página "));
    r += i >= 0 ? t.mid(i + 7, 1) : QStringLiteral("?");
  }
  return r;
}
}  // namespace

TEST(ImpresionDocumento, LosAjustesLleganALaImpresion) {
  // A zero in desde or hasta leaves that end open, and an end past the last page is cut: 3 to 9
  // prints just page 3. Sizes are in points. Paper 5 gives 612 x 1008, and orientation 2 swaps the
  // sides, so A4 comes out as 842 x 595. An unknown paper number falls back to the document's own.
  const struct {
    const char* caso;
    int copias;
    bool intercaladas;
    int desde, hasta;
    int orientacion, papel;
    const char* orden;
    const char* tamano;
  } casos[] = {
      {"todo", 1, false, 0, 0, 0, 0, "123", "612 x 792"},
      {"dos copias intercaladas", 2, true, 0, 0, 0, 0, "123123", "612 x 792"},
      {"dos copias seguidas", 2, false, 0, 0, 0, 0, "112233", "612 x 792"},
      {"cero copias es una", 0, false, 0, 0, 0, 0, "123", "612 x 792"},
      {"de la 2 a la 3", 1, false, 2, 3, 0, 0, "23", "612 x 792"},
      {"desde la 2", 1, false, 2, 0, 0, 0, "23", "612 x 792"},
      {"hasta la 2", 1, false, 0, 2, 0, 0, "12", "612 x 792"},
      {"hasta más allá del final", 1, false, 3, 9, 0, 0, "3", "612 x 792"},
      {"apaisada", 1, false, 0, 0, 2, 0, "123", "792 x 612"},
      {"vertical", 1, false, 0, 0, 1, 0, "123", "612 x 792"},
      {"oficio", 1, false, 0, 0, 0, 5, "123", "612 x 1008"},
      {"A4 apaisada", 1, false, 0, 0, 2, 9, "123", "842 x 595"},
      {"papel desconocido: el propio", 1, false, 0, 0, 0, 999, "123", "612 x 792"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("impreso.pdf"));
    const DocumentoReporte d = tresPaginas();
    ImpresionDocumento imp(d);
    // Set after construction, because the constructor has already filled these fields from the
    // document's page.
    imp.copias = c.copias;
    imp.intercaladas = c.intercaladas;
    imp.desde = c.desde;
    imp.hasta = c.hasta;
    imp.orientacion = c.orientacion;
    imp.papel = c.papel;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ruta);
    QString error;
    ASSERT_TRUE(imp.ImprimirEn(printer, &error)) << error.toStdString();
    EXPECT_EQ(ordenPaginas(ruta), QString::fromLatin1(c.orden));
    // Only the measurements are compared, leaving out any unit or paper name that follows them.
    EXPECT_TRUE(infoPdf(ruta, QStringLiteral("Page size")).startsWith(QLatin1String(c.tamano)))
        << infoPdf(ruta, QStringLiteral("Page size")).toStdString();
    EXPECT_EQ(infoPdf(ruta, QStringLiteral("Title")), d.nombre);
  }
}

TEST(ImpresionDocumento, LaCalidadFijaLaResolucion) {
  const struct {
    // Negative values are quality levels with a fixed resolution, so -3 gives 600 dpi; a positive
    // value is taken as the resolution itself.
    int calidad, dpi;
  } casos[] = {{-1, 150}, {-2, 300}, {-3, 600}, {-4, 1200}, {360, 360}};
  const DocumentoReporte d = tresPaginas();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.calidad);
    ImpresionDocumento imp(d);
    imp.calidad = c.calidad;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    imp.Aplicar(printer);
    EXPECT_EQ(printer.resolution(), c.dpi);
    EXPECT_EQ(printer.docName(), d.nombre);
  }
}

TEST(ImpresionDocumento, UnaImpresionFallidaNuncaSeDaPorImpresa) {
  QTemporaryDir dir;
  const DocumentoReporte d = tresPaginas();
  // The range 5 to 7 starts after the last page and must fail, unlike 3 to 9 in the settings test,
  // which still holds page 3.
  const struct {
    const char* caso;
    QString salida;
    int desde, hasta;
    bool sinPaginas;
  } casos[] = {
      {"carpeta inexistente", dir.filePath(QStringLiteral("no/hay/x.pdf")), 0, 0, false},
      {"intervalo fuera del reporte", dir.filePath(QStringLiteral("a.pdf")), 5, 7, false},
      {"reporte sin páginas", dir.filePath(QStringLiteral("b.pdf")), 0, 0, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const DocumentoReporte vacio;
    // Both operands are const objects of the same type, so the expression yields the chosen
    // document itself and no temporary copy.
    ImpresionDocumento imp(c.sinPaginas ? vacio : d);
    imp.desde = c.desde;
    imp.hasta = c.hasta;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(c.salida);
    QString error;
    EXPECT_FALSE(imp.ImprimirEn(printer, &error));
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(ImpresionDocumento, LosAjustesSalenDeLaPaginaDelDocumento) {
  DocumentoReporte d = tresPaginas();
  d.pagina.impresora = QStringLiteral("Caja 2");
  d.pagina.bandeja = 4;
  d.pagina.papel = 5;
  d.pagina.orientacion = 2;
  d.pagina.copias = 3;
  d.pagina.calidad = -1;
  const ImpresionDocumento imp(d);
  EXPECT_EQ(imp.impresora, QStringLiteral("Caja 2"));
  EXPECT_EQ(imp.bandeja, 4);
  EXPECT_EQ(imp.papel, 5);
  EXPECT_EQ(imp.orientacion, 2);
  EXPECT_EQ(imp.copias, 3);
  EXPECT_EQ(imp.calidad, -1);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  imp.Aplicar(printer);
  // The stored numbers must arrive as Qt's own values: orientation 2 as Landscape and paper 5 as
  // Legal.
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Legal);
  EXPECT_EQ(printer.copyCount(), 3);
}

TEST(ImpresionDocumento, ElDialogoDeImpresionCanceladoNoImprime) {
  const struct {
    const char* caso;
    bool aceptar;
  } casos[] = {{"aceptado", true}, {"cancelado", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("dialogo.pdf"));
    const DocumentoReporte d = tresPaginas();
    ImpresionDocumento imp(d);
    imp.mostrarDialogo = true;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ruta);
    // Proves that the dialog really opened; otherwise the cancelled case could pass on some
    // unrelated printing failure.
    bool visto = false;
    // The user's answer, once the dialog is up.
    std::function<void()> responder = [&] {
      // The modal dialog blocks ImprimirEn in its own event loop, so the answer has to come from a
      // timer running inside that loop.
      auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialogo) {
        // The dialog is not up yet, so the same function tries again 20 ms later. It is a named
        // std::function so that it can schedule itself.
        QTimer::singleShot(20, responder);
        return;
      }
      visto = true;
      if (c.aceptar)
        dialogo->accept();
      else
        dialogo->reject();
    };
    // Must be scheduled before ImprimirEn, which doesn't return until the dialog is answered.
    QTimer::singleShot(20, responder);
    QString error;
    EXPECT_EQ(imp.ImprimirEn(printer, &error), c.aceptar) << error.toStdString();
    EXPECT_TRUE(visto);
    if (!c.aceptar) {
      EXPECT_FALSE(QFileInfo::exists(ruta));
      // Cancelling counts as not printed: no file appears and the caller still receives a reason.
      EXPECT_FALSE(error.isEmpty());
    } else if (printer.outputFormat() == QPrinter::PdfFormat) {
      // Printed where the dialog left the printer: the file, whole.
      EXPECT_EQ(infoPdf(printer.outputFileName(), QStringLiteral("Pages")), QStringLiteral("3"));
    } else {
      // With the printer no longer set to PDF output there is no file whose pages could be
      // counted, so the check is limited to a printer having been selected.
      EXPECT_FALSE(printer.printerName().isEmpty());
    }
  }
}
