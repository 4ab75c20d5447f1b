// The spreadsheet export of a report grid, read back from the workbook it
// writes: captions in bold, every record and column whatever the grid
// shows, dates as dates, codes as text, and the file kept private.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "AbridorGuionado.h"
#include "EntornoTemporal.h"
#include "ImpresionQt.h"
#include "LectorXlsx.h"
#include "MensajesGuionados.h"
#include "cambios/UsuarioActual.h"
#include "reportes/CarpetaExportaciones.h"
#include "reportes/ExportadorExcel.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"

namespace {

// Exports small in-memory grids and reopens the workbook whose path reached the scripted opener,
// so the checks read what was really stored on disk. The fixture pins the regional separators and
// the current user, builds a three-record grid, and holds the doubles that record messages and
// opened paths. The tests cover an empty grid, the type of each cell, the file's name and
// permissions, and an opener that fails. The last test needs no fixture, because it checks the
// sheet-name rule as a plain text function.
class ExportadorExcelPrueba : public PruebaConEntorno {
 protected:
  // With a decimal comma and a grouping point, "1.234,56" reads as 1234.56 on any machine. The
  // user set here is the one later expected as the workbook's author.
  void SetUp() override {
    AjustesCampos a;
    a.sSepDecimal = QStringLiteral(",");
    a.sSepMillar = QStringLiteral(".");
    ListadoReport::EstablecerAjustes(a);
    UsuarioActual::establecer(QStringLiteral("CAJERO1"));
  }
  // Settings and user are shared by the whole process, so they are put back for the tests that run
  // afterwards.
  void TearDown() override {
    ListadoReport::EstablecerAjustes(AjustesCampos::regionales());
    UsuarioActual::establecer(QString());
  }

  // A search grid: the key column hidden, then code, barcode, amount, two
  // dates, a date typed as text, and a column some rows leave empty.
  void llenar(ModeloReport& g) {
    const char* captions[] = {"idItem", "Código", "Barras", "Monto", "Fecha", "Creado", "Texto fecha", "Nota"};
    // AgregarColumna gives back the new column, so its visibility is set in the same statement;
    // just column 0, the key, ends up hidden.
    for (int i = 0; i < 8; ++i) g.AgregarColumna(i, QString::fromUtf8(captions[i]), 90, true).visible = i > 0;
    struct Fila {
      const char* clave;
      const char* codigo;
      const char* barras;
      const char* monto;
      QDateTime fecha;
      const char* textoFecha;
      const char* nota;
    };
    const Fila filas[] = {
        {"007", "007", "7591234567890", "1.234,56", QDateTime(QDate(2020, 3, 5), QTime(10, 15)), "5/3/2020", ""},
        {"A1", "A1", "", "0,00", QDateTime(), "", "sin fecha"},
        {"00012345", "00012345", "12", "-3,50", QDateTime(QDate(2021, 12, 31), QTime(0, 0)), "31/12/2021", "x"},
    };
    for (const Fila& f : filas) {
      RegistroReport& r = g.AgregarRegistro();
      r.AgregarItem(QString::fromUtf8(f.clave));
      r.AgregarItem(QString::fromUtf8(f.codigo));
      r.AgregarItem(QString::fromUtf8(f.barras));
      r.AgregarItem(QString::fromUtf8(f.monto));
      // An invalid date goes in as an empty text but still gets the date format, so the second
      // record shows that emptiness wins over the format.
      r.AgregarItem(f.fecha.isValid() ? QVariant(f.fecha) : QVariant(QString())).formato =
          QStringLiteral("%a %d/%m/%Y");
      // Holds the same value as the column before; the %X in the format is what marks it as a time
      // stamp.
      r.AgregarItem(f.fecha.isValid() ? QVariant(f.fecha) : QVariant(QString())).formato =
          QStringLiteral("%a %d/%m/%Y %X");
      // No format is set here, so this date can be recognised by its text alone.
      r.AgregarItem(QString::fromUtf8(f.textoFecha));
      r.AgregarItem(QString::fromUtf8(f.nota));
    }
    g.Reconstruir();
  }

  // The tests never hand these doubles to the export; they take effect by existing, so they must
  // be alive before it is called.
  MensajesGuionados mensajes;
  AbridorGuionado abridor;
};

TEST_F(ExportadorExcelPrueba, UnaListaVaciaAvisaYNoAbreNada) {
  ModeloReport g;
  g.AgregarColumna(0, QStringLiteral("Código"), 90, true);
  EXPECT_FALSE(ListadoReport::ExportarExcel(g, QStringLiteral("Resultados")));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("La lista seleccionada está vacia. No se puede exportar."));
  // The mask keeps bits 4 to 6, where the icon sits (Information is 64, or 0x40), so other style
  // flags do not affect the comparison.
  EXPECT_EQ(mensajes.ultima().estilo & 0x70, vb::Information);
  EXPECT_TRUE(abridor.abiertos.isEmpty());
}

TEST_F(ExportadorExcelPrueba, CadaCeldaSeEscribeComoLoQueEs) {
  ModeloReport g;
  llenar(g);
  // The grid shows one row; every record is exported all the same.
  ListadoReport::FiltrarReport(g, QStringLiteral("7591234567890"), 3);
  // Confirms that the filter really hides two records; otherwise the row count below would prove
  // nothing.
  ASSERT_EQ(g.CantidadFilas(), 1);
  ASSERT_TRUE(ListadoReport::ExportarExcel(g, QStringLiteral("Resultados de Búsqueda")));
  EXPECT_TRUE(mensajes.preguntas().empty());
  ASSERT_EQ(abridor.abiertos.size(), 1);
  LectorXlsx x(abridor.abiertos.front());
  ASSERT_TRUE(x.ok());

  // One caption row plus three records. Record i, counted from 0, therefore lies on sheet row i +
  // 2: "00012345" is record 2 and is read from B4.
  EXPECT_EQ(x.filas(), 4);
  // Captions in bold, hidden columns included.
  EXPECT_EQ(x.celda("A1").valor, QStringLiteral("idItem"));
  EXPECT_TRUE(x.celda("A1").negrita);
  EXPECT_EQ(x.celda("B1").valor, QStringLiteral("Código"));
  EXPECT_FALSE(x.celda("B2").negrita);

  // Codes keep their zeros, barcodes every digit.
  for (const char* ref : {"A2", "B2"}) {
    EXPECT_TRUE(x.celda(ref).esTexto()) << ref;
    EXPECT_EQ(x.celda(ref).valor, QStringLiteral("007")) << ref;
  }
  EXPECT_TRUE(x.celda("B4").esTexto());
  EXPECT_EQ(x.celda("B4").valor, QStringLiteral("00012345"));
  EXPECT_TRUE(x.celda("C2").esTexto());
  EXPECT_EQ(x.celda("C2").valor, QStringLiteral("7591234567890"));
  // The type is chosen per value, not per column: "12" loses nothing as a number, while the
  // 13-digit barcode above it stays text.
  EXPECT_TRUE(x.celda("C4").esNumero());
  EXPECT_EQ(x.celda("C4").valor, QStringLiteral("12"));

  // Amounts are numbers.
  EXPECT_TRUE(x.celda("D2").esNumero());
  EXPECT_DOUBLE_EQ(x.celda("D2").valor.toDouble(), 1234.56);
  EXPECT_DOUBLE_EQ(x.celda("D4").valor.toDouble(), -3.5);

  // Dates are dates (5 March 2020 is day 43895), with their time when the
  // column is a time stamp; a date typed as text too, day first.
  EXPECT_TRUE(x.celda("E2").esFecha());
  // 10:15 is minute 615 of 1440, so the cell holds about 43895.427. The time stays in the value
  // even though this column's format does not show it.
  EXPECT_DOUBLE_EQ(x.celda("E2").valor.toDouble(), 43895 + (10 * 60 + 15) / 1440.0);
  EXPECT_FALSE(x.celda("E2").formato.contains(QStringLiteral("hh")));
  EXPECT_TRUE(x.celda("F2").esFecha());
  EXPECT_TRUE(x.celda("F2").formato.contains(QStringLiteral("hh:mm")));
  EXPECT_TRUE(x.celda("G2").esFecha());
  EXPECT_DOUBLE_EQ(x.celda("G2").valor.toDouble(), 43895);
  // 31 December 2021 is 666 days after 5 March 2020, and 43895 + 666 = 44561.
  EXPECT_DOUBLE_EQ(x.celda("G4").valor.toDouble(), 44561);

  // Empty values leave the cell empty.
  EXPECT_FALSE(x.celda("E3").existe);
  EXPECT_FALSE(x.celda("H2").existe);
  EXPECT_EQ(x.celda("H3").valor, QStringLiteral("sin fecha"));

  EXPECT_EQ(x.titulo(), QStringLiteral("Resultados de Búsqueda"));
  EXPECT_EQ(x.autor(), QStringLiteral("CAJERO1"));
  // No sheet name was passed, so the default applies; the title does not name the sheet.
  EXPECT_EQ(x.nombreHoja(), QStringLiteral("Libro Exportado"));
}

TEST_F(ExportadorExcelPrueba, ElLibroQuedaEnUnaCarpetaPrivada) {
  ModeloReport g;
  llenar(g);
  // A title is never a way out of the folder.
  ASSERT_TRUE(ListadoReport::ExportarExcel(g, QStringLiteral("../../Ventas/2020"), QStringLiteral("Hoja:[1]")));
  ASSERT_EQ(abridor.abiertos.size(), 1);
  const QFileInfo archivo(abridor.abiertos.front());
  EXPECT_EQ(archivo.absolutePath(), CarpetaExportaciones::Ruta());
  // The three slashes become underscores and the leading dots go. The ".." that remains is
  // harmless to the path because no separator is next to it.
  EXPECT_EQ(archivo.fileName(), QStringLiteral("_.._Ventas_2020.xlsx"));
  EXPECT_TRUE(archivo.absoluteFilePath().startsWith(entorno.ruta()));
  const auto soloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  const auto otros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                     QFileDevice::WriteOther | QFileDevice::ExeOther;
  // Qt may also report the separate User flags for the current user; masking with both sets drops
  // them, so the comparison can be exact.
  EXPECT_EQ(QFile::permissions(archivo.absolutePath()) & (soloDueno | otros), soloDueno);
  EXPECT_EQ(QFile::permissions(archivo.absoluteFilePath()) & otros, QFileDevice::Permissions());
  LectorXlsx x(archivo.absoluteFilePath());
  EXPECT_EQ(x.nombreHoja(), QStringLiteral("Hoja1"));

  // The same title again: a second file beside the first.
  ASSERT_TRUE(ListadoReport::ExportarExcel(g, QStringLiteral("../../Ventas/2020")));
  ASSERT_EQ(abridor.abiertos.size(), 2);
  // The paths must differ and the first file must still exist, so a repeated title does not
  // overwrite an earlier export.
  EXPECT_NE(abridor.abiertos[0], abridor.abiertos[1]);
  EXPECT_TRUE(QFileInfo::exists(abridor.abiertos[0]));
}

TEST_F(ExportadorExcelPrueba, SiNoSePuedeAbrirSeDiceDondeQuedo) {
  ModeloReport g;
  llenar(g);
  // The opener still records the path but reports failure, which makes the export return false
  // after the workbook has been written.
  abridor.respuesta = false;
  EXPECT_FALSE(ListadoReport::ExportarExcel(g));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  ASSERT_EQ(abridor.abiertos.size(), 1);
  EXPECT_TRUE(mensajes.ultima().texto.contains(abridor.abiertos.front()));
  EXPECT_TRUE(abridor.abiertos.front().endsWith(QStringLiteral("Libro Exportado.xlsx")));
  // The file can be read although opening failed, and the default title serves both as file name
  // and as document title.
  EXPECT_EQ(LectorXlsx(abridor.abiertos.front()).titulo(), QStringLiteral("Libro Exportado"));
}

TEST(NombresDelLibro, LasHojasSoloLlevanLoQueElProgramaAcepta) {
  const struct {
    const char* dado;
    const char* hoja;
  } casos[] = {{"", "Libro Exportado"},  {"Ventas", "Ventas"},
               {"Hoja:[1]", "Hoja1"},    {"'Citada'", "Citada"},
               {"a/b\\c*d?e", "abcde"},  {"Un nombre de hoja bastante más largo", "Un nombre de hoja bastante más "},
               {"[]", "Libro Exportado"}};
  // The long name is cut at 31 characters, which falls just after a space; trimming the expected
  // text leaves 30. A name with nothing left, such as "[]", gets the default.
  for (const auto& c : casos)
    EXPECT_EQ(ExportadorExcel::NombreHojaValido(QString::fromUtf8(c.dado)), QString::fromUtf8(c.hoja).trimmed())
        << c.dado;
}

}  // namespace
