// The tax portal's text file of a fortnight's VAT withholdings on each
// engine, compared byte for byte: Windows-1252, tabs, CR LF after every
// line, a purchase's exempt amount once, credit notes positive, suppliers
// of fiscal type "N.D." left out, amounts rounded half to even.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ComprasRetencionIVA.h"
#include "SeguridadRetencionesIVA.h"
#include "taxes/ArchivoPortalRetencionesIVA.h"
#include "taxes/RetencionesIVACompras.h"

namespace {

using Portal = ArchivoPortalRetencionesIVA;

// Each test seeds purchases through the base class, sets their tax rows to known amounts with
// fila, and hands the SQL text from consulta to Portal. The base supplies the database connection,
// and the suite is repeated per engine, so the expected text must not depend on which one is
// running.
class PruebaArchivoPortal : public PruebaComprasRetencion {
 protected:
  // Overwrites a tax row that compra already created, so it must run after it with the same tax
  // code. An UPDATE that matches no row is not an SQL error and would pass here unnoticed. A
  // failed ASSERT leaves only this helper, not the calling test.
  void fila(qint32 id, const char* imp, const char* base, const char* impuesto, const char* exento, const char* alicuota,
            const char* retencion) {
    ASSERT_TRUE(db_.EjecutarSQLParam(
        QStringLiteral("UPDATE Compras_Impuestos SET BaseImponible = ?, Impuesto = ?, Exento = ?, Alicuota = ?, "
                       "MontoRetencion = ? WHERE idCompra = ? AND idImpuesto = ?"),
        nullptr,
        {QString::fromLatin1(base), QString::fromLatin1(impuesto), QString::fromLatin1(exento),
         QString::fromLatin1(alicuota), QString::fromLatin1(retencion), id, QString::fromLatin1(imp)}));
  }
  // Uses EXPECT because ASSERT needs a function returning void. The file is opened without the
  // Text flag, so CR LF reaches the comparison untranslated on every platform.
  QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
  }
  // Period and company are fixed here: second half of March 2024, ACME. Purchases meant for the
  // file must fit both.
  QString consulta() {
    RetencionesIVACompras m(db_, QStringLiteral("ACME"));
    m.Periodo(QuincenaRetencion(QDate(2024, 3, 1), 2));
    return m.ConsultaComprobante(QString(), {QStringLiteral("ACME"), QStringLiteral("J-12345678-9"), QStringLiteral("x")}).sql;
  }
  SeguridadRetencionesIVA seguridad_;
  // The folder and its contents are deleted with the fixture, so no test sees another's files.
  QTemporaryDir carpeta_;
};

TEST_P(PruebaArchivoPortal, ElArchivoDeLaQuincenaByteABytes) {
  const QDateTime d18(QDate(2024, 3, 18), QTime(10, 0)), d19(QDate(2024, 3, 19), QTime(10, 0));
  const qint32 a = compra({.proveedor = "P1", .fecha = d18, .retenciones = {{"IVA_16.0", "1"}, {"IVA_8.0", "1"}},
                           .numero = "20240300000001", .emitido = true, .documento = "Año-1"});
  // Exempt amounts 3 and 2 are added up and reported on the purchase's first line only. That line
  // totals 100 + 16 + 5 = 121.00, the second 50 + 4 + 0 = 54.00.
  fila(a, "IVA_16.0", "100", "16", "3", "0.16", "12");
  fila(a, "IVA_8.0", "50", "4", "2", "0.08", "3");
  ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET NumeroControl = '00-77' WHERE idCompra = ?"),
                                   nullptr, {a}));
  const qint32 nc = compra({.proveedor = "P2", .fecha = d19, .numero = "20240300000002", .emitido = true, .tipo = 6,
                            .documento = "NC-9"});
  // Stored negative, as a credit note. The file shows 58.00, 50.00 and 6.00 without sign, with
  // document type 03 and the affected invoice in its own column.
  fila(nc, "IVA_16.0", "-50", "-8", "0", "0.16", "-6");
  // fromUtf8 keeps the ñ as one character. Read as Latin-1 it would become two, and the single
  // byte F1 expected in the file would not match.
  ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET DocumentoAfectado = ? WHERE idCompra = ?"),
                                   nullptr, {QString::fromUtf8("Año-1"), nc}));
  // On the printed voucher, not in the file.
  compra({.proveedor = "PND", .fecha = d19, .numero = "20240300000003", .emitido = true});
  // Without a number, or of another fortnight or company.
  compra({.proveedor = "P3", .fecha = d19});
  // The last minute of the first fortnight, which checks the lower edge of the period.
  compra({.proveedor = "P3", .fecha = QDateTime(QDate(2024, 3, 15), QTime(23, 59)), .numero = "20240300000004"});
  compra({.proveedor = "P3", .fecha = d19, .numero = "20240300000005", .compania = "OTRA"});

  const QString ruta = carpeta_.filePath(Portal::NombreArchivo(QStringLiteral("ACME"), QuincenaRetencion(QDate(2024, 3, 1), 2)));
  {
    // The older file is longer than the new one, so if writing did not replace it whole, its tail
    // would remain and the byte comparison would fail.
    QFile viejo(ruta);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("un archivo anterior mucho mas largo que el nuevo .................................................."
                "......................................................................................................"
                "......................................................................................................"
                "......................................................................................................");
  }
  const auto r = Portal::Generar(db_, consulta(), 2, ruta);
  ASSERT_TRUE(r.escrito) << r.error.toStdString();
  const QByteArray esperado =
      "J123456789\t202403\t2024-03-18\tC\t01\tJ11\tA\xF1o-1\t00-77\t121.00\t100.00\t12.00\t0\t20240300000001\t5.00\t16.00\t0\r\n"
      "J123456789\t202403\t2024-03-18\tC\t01\tJ11\tA\xF1o-1\t00-77\t54.00\t50.00\t3.00\t0\t20240300000001\t0.00\t8.00\t0\r\n"
      "J123456789\t202403\t2024-03-19\tC\t03\tJ22\tNC-9\t0\t58.00\t50.00\t6.00\tA\xF1o-1\t20240300000002\t0.00\t16.00\t0\r\n";
  EXPECT_EQ(leer(ruta), esperado);
  EXPECT_EQ(r.lineas, 3);
  // Totals keep the sign that the lines drop: 12 + 3 - 6 = 9.
  EXPECT_EQ(r.totalGuardado, Monto(9));
  EXPECT_EQ(r.totalRedondeado, Monto(9));
}

TEST_P(PruebaArchivoPortal, LosMontosSeRedondeanAlParYLosTotalesLoMuestran) {
  const QDateTime d(QDate(2024, 3, 18), QTime(10, 0));
  const qint32 a = compra({.proveedor = "P1", .fecha = d, .retenciones = {{"IVA_16.0", "1"}, {"IVA_8.0", "1"}},
                           .numero = "20240300000001"});
  // Both withholdings are exact ties at 10.005. Half to even gives 10.00 each, a rounded total of
  // 20 against 20.01 stored; half up would give 20.02.
  fila(a, "IVA_16.0", "62.53", "10.005", "0", "0.16", "10.005");
  fila(a, "IVA_8.0", "125.0625", "10.005", "0", "0.08", "10.005");
  QByteArray texto;
  Portal::Resultado r;
  ASSERT_TRUE(Portal::Construir(db_, consulta(), 2, texto, r));
  const QList<QByteArray> lineas = texto.split('\n');
  // Two lines give three pieces, because the text after the last line feed is an empty one.
  ASSERT_EQ(lineas.size(), 3);
  // Index 10, counted from zero, is the withheld amount. value() returns an empty array for a
  // short line, so the check fails instead of reading out of range.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(lineas[i].split('\t').value(10), QByteArray("10.00")) << i;
  EXPECT_EQ(r.totalRedondeado, Monto(20));
  EXPECT_EQ(r.totalGuardado, *Monto::leerInvariante(u"20.01"));
}

TEST_P(PruebaArchivoPortal, UnaQuincenaSinRetencionesDaUnArchivoVacioYUnFalloDeEscrituraSeDice) {
  // The only purchase belongs to an excluded supplier, so the query period has data but the file
  // has no lines; that still counts as written.
  compra({.proveedor = "PND", .fecha = QDateTime(QDate(2024, 3, 18), QTime(10, 0)), .numero = "20240300000001"});
  const QString ruta = carpeta_.filePath(QStringLiteral("vacio.txt"));
  const auto r = Portal::Generar(db_, consulta(), 2, ruta);
  ASSERT_TRUE(r.escrito);
  EXPECT_EQ(leer(ruta), QByteArray());
  // A folder that does not exist: nothing written, and the reason given.
  const auto f = Portal::Generar(db_, consulta(), 2, carpeta_.filePath(QStringLiteral("no/hay/x.txt")));
  EXPECT_FALSE(f.escrito);
  EXPECT_FALSE(f.error.isEmpty());
  // A query that cannot run writes nothing either.
  const auto q = Portal::Generar(db_, QStringLiteral("SELECT x FROM NoExiste"), 2, ruta + QStringLiteral("2"));
  EXPECT_FALSE(q.escrito);
  EXPECT_FALSE(QFile::exists(ruta + QStringLiteral("2")));
}

VELMORA_EN_CADA_MOTOR(PruebaArchivoPortal);

TEST(ArchivoPortalRetenciones, NombreTipoYFormato) {
  EXPECT_EQ(Portal::NombreArchivo(QStringLiteral("DEF"), QuincenaRetencion(QDate(2024, 3, 5), 2)),
            QStringLiteral("Retenciones_DEF_202403_02.txt"));
  // Slash, backslash and colon are dropped so the company code cannot add a path, while dots stay.
  EXPECT_EQ(Portal::NombreArchivo(QStringLiteral("../a\\b:c"), QuincenaRetencion(QDate(2024, 3, 5), 1)),
            QStringLiteral("Retenciones_..abc_202403_01.txt"));
  // A code made only of dots is different: each dot becomes an underscore, which with the two
  // separators makes four in a row.
  EXPECT_EQ(Portal::NombreArchivo(QStringLiteral(".."), QuincenaRetencion(QDate(2024, 3, 5), 1)),
            QStringLiteral("Retenciones____202403_01.txt"));
  EXPECT_EQ(Portal::TipoDocumentoPortal(6), QStringLiteral("03"));
  for (int t : {0, 1, 5}) EXPECT_EQ(Portal::TipoDocumentoPortal(t), QStringLiteral("01"));
  // Ties go to the even digit: 10.005 falls to 10.00, 10.015 rises to 10.02. The text has two
  // decimals whatever the setting: 7.6 at 0 decimals rounds to 8 and prints 8.00, and 0.125 at 4
  // still prints 0.12.
  struct {
    const char* monto;
    int decimales;
    const char* texto;
  } casos[] = {{"1234.5", 2, "1234.50"}, {"0", 2, "0.00"}, {"16", 2, "16.00"}, {"10.005", 2, "10.00"},
               {"10.015", 2, "10.02"},   {"-6", 2, "-6.00"}, {"7.6", 0, "8.00"},  {"0.125", 4, "0.12"}};
  for (const auto& c : casos)
    EXPECT_EQ(Portal::FormatoMonto(*Monto::leerInvariante(QString::fromLatin1(c.monto)), c.decimales),
              QString::fromLatin1(c.texto))
        << c.monto;
}

}  // namespace
