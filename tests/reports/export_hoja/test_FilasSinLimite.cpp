// A report longer than a sheet goes on in the next sheet, each with the
// title block and the header again, and loses no row.
#include <gtest/gtest.h>
#include <zip.h>

#include <QXmlStreamReader>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "FilasDePrueba.h"
#include "LectorXlsx.h"
#include "export/clsExportarExcelSmart.h"

using ExportacionArchivo::ResultadoHojaMapeada;

namespace {

// Gives back one entry of the zip package, unpacked. A file that does not open, an entry that is
// not there and a failed read all end as an empty array, which recorrer counts as a sheet of no
// rows, so the expectations on the counts fail instead of the helper.
QByteArray parte(const QString& ruta, const char* nombre) {
  int e = 0;
  zip_t* z = zip_open(ruta.toLocal8Bit().constData(), ZIP_RDONLY, &e);
  if (!z) return {};
  QByteArray r;
  zip_stat_t st;
  if (zip_stat(z, nombre, 0, &st) == 0)
    if (zip_file_t* f = zip_fopen(z, nombre, 0)) {
      r.resize(static_cast<qsizetype>(st.size));
      // The buffer has the unpacked size before the read and is cut to the bytes that really came;
      // a negative count, the error value, leaves it empty.
      const zip_int64_t n = zip_fread(f, r.data(), st.size);
      r.resize(n < 0 ? 0 : static_cast<qsizetype>(n));
      zip_fclose(f);
    }
  zip_close(z);
  return r;
}

// Walks a big sheet without keeping its cells: the number of rows from
// primera on whose column A is the expected record number, and the last row.
struct RecorridoHoja {
  int coinciden = 0;
  int ultimaFila = 0;
};
RecorridoHoja recorrer(const QByteArray& xml, int primera, int registroInicial) {
  RecorridoHoja r;
  QXmlStreamReader x(xml);
  int fila = 0;
  bool enA = false;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QLatin1String("row")) {
      fila = x.attributes().value(QStringLiteral("r")).toInt();
      r.ultimaFila = fila;
    } else if (x.isStartElement() && x.name() == QLatin1String("c")) {
      // The row number read from the enclosing row element makes the reference exact: in row 6
      // only "A6" matches, not "B6" or "AA6".
      enA = x.attributes().value(QStringLiteral("r")) == QStringLiteral("A%1").arg(fila);
    } else if (enA && x.isStartElement() && x.name() == QLatin1String("t")) {
      // With primera 6 and registroInicial 0, row 10 must hold "4". Rows above primera are not
      // compared, so the title block never counts as a match.
      if (fila >= primera && x.readElementText() == QString::number(registroInicial + fila - primera)) ++r.coinciden;
      enA = false;
    }
  }
  return r;
}

TEST(FilasSinLimite, UnReporteMasLargoQueUnaHojaSigueEnLaSiguiente) {
  EntornoTemporal entorno;
  AplicacionReportesDePrueba app(nullptr);
  app.Compania_().Nombre = QStringLiteral("Compañía");
  // With the five rows above the records this makes 1048605 rows, 29 more than a sheet holds.
  constexpr int kRegistros = 1048600;
  const QStringList campos{QStringLiteral("cpoCODIGO"),   QStringLiteral("cpoDESCRIPCION"),
                           QStringLiteral("cpoRIF"),      QStringLiteral("cpoRepresentante"),
                           QStringLiteral("cpoTELEFONOS"), QStringLiteral("cpoemail"),
                           QStringLiteral("cpoDireccionExt"), QStringLiteral("cpoZona"),
                           QStringLiteral("cpoVENDEDOR"), QStringLiteral("cpoPORVENCER"),
                           QStringLiteral("cpoVENCIDO")};
  // Only the code column has a value, the record's own number, so a lost or repeated record shifts
  // the numbers after it and shows up in the counts.
  FilasDePrueba filas(campos, kRegistros, [](int fila, const QString& campo) {
    return campo == QLatin1String("cpoCODIGO") ? QVariant(QString::number(fila)) : QVariant();
  });
  const QString destino = entorno.ruta() + QStringLiteral("/largo.xls");
  clsExportarExcelSmart e(&app);
  ASSERT_EQ(e.Exportar(filas, QStringLiteral("Clientes "), QStringLiteral("Todos "), destino,
                       QStringLiteral("REPORTES_94")),
            ResultadoHojaMapeada::Escrita)
      << e.Error().toStdString();
  EXPECT_EQ(e.HojasEscritas(), 2);

  // Five rows of title block and header, then the records up to the last
  // row a sheet has.
  constexpr int kCabecera = 5;
  // 1048571 records, numbered 0 to 1048570, fill the first sheet.
  constexpr int kEnPrimera = 1048576 - kCabecera;
  const RecorridoHoja primera = recorrer(parte(destino, "xl/worksheets/sheet1.xml"), kCabecera + 1, 0);
  EXPECT_EQ(primera.ultimaFila, 1048576);
  EXPECT_EQ(primera.coinciden, kEnPrimera);

  const LectorXlsx segunda(destino, 2);
  ASSERT_TRUE(segunda.ok());
  EXPECT_EQ(segunda.nombresHojas(), (QStringList{QStringLiteral("Hoja"), QStringLiteral("Hoja2")}));
  EXPECT_EQ(segunda.celda(QStringLiteral("A1")).valor, QStringLiteral("Compañía "));
  EXPECT_EQ(segunda.celda(QStringLiteral("A2")).valor, QStringLiteral("Clientes "));
  EXPECT_EQ(segunda.celda(QStringLiteral("A5")).valor, QStringLiteral("Cod Cliente."));
  EXPECT_TRUE(segunda.celda(QStringLiteral("A5")).bordes);
  EXPECT_EQ(segunda.anchoPixeles(1), 266);
  // 1048600 - 1048571 leaves 29 records, so the second sheet has 34 rows: A6 holds 1048571 and A34
  // holds 1048599.
  const int restantes = kRegistros - kEnPrimera;
  EXPECT_EQ(segunda.filas(), kCabecera + restantes);
  for (int i = 0; i < restantes; ++i)
    EXPECT_EQ(segunda.celda(QStringLiteral("A%1").arg(kCabecera + 1 + i)).valor, QString::number(kEnPrimera + i));
}

}  // namespace
