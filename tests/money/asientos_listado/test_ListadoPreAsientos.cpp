// The listing of a period's pre-entry lines, on each engine: one row per
// line in entry and line order whatever order they were written in, a blank
// row before each new entry number, the side each line is listed under, the
// rows where the running debits and credits balance, the columns made of
// the catalogue and of the auxiliaries, the totals, and the workbook the
// export writes, read back.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "LectorXlsx.h"
#include "MensajesGuionados.h"
#include "PaisDePrueba.h"
#include "PruebaAsientos.h"
#include "asientos/ListadoPreAsientos.h"
#include "asientos/ModeloListadoPreAsientos.h"
#include "reportes/ExportadorExcel.h"
#include "reportes/ItemReport.h"

namespace {

using C = ListadoPreAsientos;

// One listing and one grid serve the fills of a test, so a test that fills twice also checks that
// the second fill drops the rows and totals of the first. Each test gets a new fixture.
class Listado : public PruebaAsientos {
 protected:
  void SetUp() override {
    PruebaAsientos::SetUp();
    // A skip or a fatal failure in the base returns only from the base's own SetUp, so this one
    // has to stop by itself before it writes to a database that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    periodo(periodo_);
  }
  ListadoPreAsientos::Opciones opciones() {
    // The masks are patterns, not the text shown: with #,##0.00 an amount of 100 is listed as
    // 100,00, with a decimal comma. The tax abbreviation goes into a header, IVA giving IVA Ret.
    ListadoPreAsientos::Opciones o;
    o.MascaraMoneda = QStringLiteral("#,##0.00");
    o.MascaraFechaCorta = QStringLiteral("dd/mm/yyyy");
    o.SiglasImpuesto = QStringLiteral("IVA");
    return o;
  }
  bool llenar() { return listado_.Llenar(db_, periodo_, grid_); }
  // Counts in records, separators included, and not in the rows of the view, which FilaDeRegistro
  // gives.
  QString celda(int registro, int columna) const {
    return grid_.Registro(registro).ItemEn(columna)->TextoMostrado();
  }
  // Each record as "first column|Debe|Haber", separators as "-".
  QStringList filas() const {
    QStringList r;
    // The single space in the first column tells a separator from a line, whose label is
    // entry.line. The side a line does not use is a single space too, so a debit of 100 ends in a
    // bar and a space.
    for (int i = 0; i < grid_.CantidadRegistros(); ++i)
      r << (celda(i, C::cAsiento) == QLatin1String(" ")
                ? QStringLiteral("-")
                : celda(i, C::cAsiento) + u'|' + celda(i, C::cDebe) + u'|' + celda(i, C::cHaber));
    return r;
  }

  // opciones() runs while the fixture is still being built, before grid_ exists, so it must not
  // read the members declared from here on.
  ListadoPreAsientos listado_{opciones()};
  ModeloListadoPreAsientos grid_;
};

TEST_P(Listado, UnPeriodoSinLineasDaUnaListaVaciaYTotalesEnCero) {
  // No lines is a success, not an error: the columns are there and the totals are spelled out as
  // zeros.
  ASSERT_TRUE(llenar());
  EXPECT_EQ(grid_.CantidadRegistros(), 0);
  EXPECT_EQ(grid_.CantidadColumnas(), 18);
  EXPECT_EQ(listado_.TextoTotales(),
            QStringLiteral("Renglones: 0 / Total Debe: 0,00 / Total Haber: 0,00 / Diferencia: 0,00"));
}

TEST_P(Listado, CadaLineaVaAlLadoQueDicenSuReversoYSuDireccion) {
  struct Caso {
    bool reverso;
    qint32 direccion;
    bool debe;
  };
  // The rule as a table: a plain line is a debit only with direction 0, a reversed one only with
  // direction 1. Direction 2 is a credit either way, so reversing does not simply swap the sides.
  const Caso casos[] = {{false, 0, true}, {false, 1, false}, {false, 2, false},
                        {true, 1, true},  {true, 0, false},  {true, 2, false}};
  qint32 sub = 0;
  for (const Caso& c : casos) {
    Linea l;
    l.sub = ++sub;
    l.reverso = c.reverso;
    l.direccion = c.direccion;
    escribir(l);
    EXPECT_EQ(ListadoPreAsientos::EsDebe(c.reverso, c.direccion), c.debe) << c.reverso << c.direccion;
  }
  ASSERT_TRUE(llenar());
  EXPECT_EQ(filas(), QStringList({"1.1|100,00| ", "1.2| |100,00", "1.3| |100,00", "1.4 Rev|100,00| ",
                                  "1.5 Rev| |100,00", "1.6 Rev| |100,00"}));
  // Two debits and four credits of 100 give 200 and 400; the difference is debit less credit,
  // hence -200. All six lines are of entry 1, so no separator appears.
  EXPECT_EQ(listado_.Renglones(), 6);
  EXPECT_EQ(listado_.TextoTotales(),
            QStringLiteral("Renglones: 6 / Total Debe: 200,00 / Total Haber: 400,00 / Diferencia: -200,00"));
}

TEST_P(Listado, LasLineasSeListanPorAsientoYLineaConUnSeparadorAntesDeCadaAsientoNuevo) {
  // Written out of order; the first entry listed is number 3.
  for (auto [asiento, sub] : {std::pair{5, 2}, std::pair{3, 2}, std::pair{5, 1}, std::pair{3, 1}}) {
    Linea l;
    l.asiento = asiento;
    l.sub = sub;
    l.direccion = sub == 1 ? 0 : 1;
    escribir(l);
  }
  ASSERT_TRUE(llenar());
  // Entry 3 gets a separator although nothing is listed before it, while the list below that
  // starts at entry 1 gets none: it works as if the entry before the first line were number 1.
  EXPECT_EQ(filas(), QStringList({"-", "3.1|100,00| ", "3.2| |100,00", "-", "5.1|100,00| ", "5.2| |100,00"}));
  QStringList claves;
  // Keys number the records in listing order and separators use up a number too, so 3.1 has the
  // key 2_ and 5.1 the key 5_.
  for (int i = 0; i < grid_.CantidadRegistros(); ++i) claves << grid_.Clave(i);
  EXPECT_EQ(claves, QStringList({"1_", "2_", "3_", "4_", "5_", "6_"}));
  for (int c = 0; c < 18; ++c) EXPECT_EQ(celda(0, c), QStringLiteral(" ")) << c;

  // Starting at entry 1 there is no separator in front.
  sql("DELETE FROM PreAsientosContablesDetalle");
  for (qint32 asiento : {2, 1}) {
    Linea l;
    l.asiento = asiento;
    escribir(l);
  }
  ASSERT_TRUE(llenar());
  EXPECT_EQ(filas(), QStringList({"1.1|100,00| ", "-", "2.1|100,00| "}));
}

TEST_P(Listado, SePintanLosRenglonesDondeLosTotalesCorridosCuadran) {
  // Entry 1 balances at its second line; entry 2 does not, so nothing is
  // painted until entry 3 makes the running totals meet again.
  const struct {
    // Running debit and credit after each line: 100/0, 100/100, 150/100, 150/130, 160/130,
    // 160/160. Only the second and the last pair are equal, so entry 3 is painted at its end
    // though it does not balance by itself (10 against 30).
    qint32 asiento, sub, direccion;
    const char* monto;
    bool azul;
  } lineas[] = {{1, 1, 0, "100", false}, {1, 2, 1, "100", true},  {2, 1, 0, "50", false},
                {2, 2, 1, "30", false},  {3, 1, 0, "10", false},  {3, 2, 1, "30", true}};
  for (const auto& x : lineas) {
    Linea l;
    l.asiento = x.asiento;
    l.sub = x.sub;
    l.direccion = x.direccion;
    l.monto = x.monto;
    escribir(l);
  }
  ASSERT_TRUE(llenar());
  // i walks the lines written and r the records listed; a separator moves only r.
  int i = 0;
  for (int r = 0; r < grid_.CantidadRegistros(); ++r) {
    if (celda(r, C::cAsiento) == QLatin1String(" ")) {
      // The separator before entry 2 comes while the totals still stand at 100/100, and even so it
      // is not marked.
      EXPECT_FALSE(grid_.EsCuadrado(r));
      continue;
    }
    EXPECT_EQ(grid_.EsCuadrado(r), lineas[i].azul) << celda(r, C::cAsiento).toStdString();
    const QModelIndex celdaVista = grid_.index(grid_.FilaDeRegistro(r), C::cConcepto);
    EXPECT_EQ(grid_.data(celdaVista, Qt::ForegroundRole).value<QColor>() == QColor(0, 0, 255), lineas[i].azul);
    ++i;
  }
  // Without this a fill that listed fewer lines would pass, since the loop checks only the records
  // it finds.
  EXPECT_EQ(i, 6);
}

TEST_P(Listado, LasColumnasSeArmanDelCatalogoElDocumentoYElAuxiliar) {
  struct Caso {
    const char* nombre;
    Linea linea;
    int columna;
    const char* esperado;
  };
  Linea base;
  // Type 99 gives no abbreviation, but the space that follows one is kept, so the text is a space
  // and 123. Type 0 gives FAC A-7.
  Linea conDocSinSiglas = base;
  conDocSinSiglas.tipoDocumento = 99;
  conDocSinSiglas.documento = "123";
  Linea conFactura = base;
  conFactura.tipoDocumento = 0;
  conFactura.documento = "A-7";
  Linea clienteYProveedor = base;
  clienteYProveedor.cliente = "CLI1";
  clienteYProveedor.proveedor = "PRO1";
  Linea proveedor = base;
  proveedor.proveedor = "PRO1";
  Linea predeterminado = base;
  predeterminado.subtipo = "DEF";
  Linea sinCuenta = base;
  sinCuenta.tipo = "SIN";
  Linea moneda = base;
  moneda.tipoFlujo = 1;
  const Caso casos[] = {
      {"document type without abbreviation", conDocSinSiglas, C::cDocumento, " 123"},
      {"invoice", conFactura, C::cDocumento, "FAC A-7"},
      {"no document", base, C::cDocumento, ""},
      {"customer before supplier", clienteYProveedor, C::cTipoAuxiliar, "Cli"},
      {"customer code", clienteYProveedor, C::cAuxiliar, "CLI1"},
      {"supplier", proveedor, C::cTipoAuxiliar, "Prov"},
      {"no auxiliary", base, C::cTipoAuxiliar, ""},
      {"account type and event type", base, C::cTipo, "Activo - Venta"},
      {"event type without account type", sinCuenta, C::cTipo, " - Sin cuenta"},
      {"subtype", base, C::cSubTipo, "Efectivo"},
      {"default subtype in any case", predeterminado, C::cSubTipo, ""},
      {"cash flow", moneda, C::cMoneda, "Si"},
      {"no cash flow", base, C::cMoneda, " "},
      {"withheld amounts not set", base, C::cIVARetenido, " "},
      {"line date", base, C::cFecha, "17/02/2026"},
      {"document date", conFactura, C::cFecha, "20/02/2026"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case needs the table empty: its line is then the only record, with no separator before
    // it because a line is of entry 1 unless told otherwise.
    sql("DELETE FROM PreAsientosContablesDetalle");
    escribir(c.linea);
    ASSERT_TRUE(llenar());
    ASSERT_EQ(grid_.CantidadRegistros(), 1);
    EXPECT_EQ(celda(0, c.columna), QString::fromUtf8(c.esperado));
  }
  EXPECT_EQ(grid_.Columna(C::cIVARetenido).caption, QStringLiteral("IVA Ret."));
  EXPECT_EQ(grid_.Columna(C::cISLRRetenido).caption, QStringLiteral("ISLR Ret"));
}

TEST_P(Listado, SoloSeListaElPeriodoElegido) {
  typePreAsiento otro = periodo_;
  // Each of the two other periods differs from the listed one in a single part, here the fortnight
  // and below the company, so a filter that forgot either would list a line.
  otro.Quincena = 1;
  periodo(otro);
  ASSERT_TRUE(escribir(db_, otro, Linea{}));
  typePreAsiento otraCompania = periodo_;
  otraCompania.idCompania = QStringLiteral("C2");
  periodo(otraCompania);
  ASSERT_TRUE(escribir(db_, otraCompania, Linea{}));
  ASSERT_TRUE(llenar());
  EXPECT_EQ(grid_.CantidadRegistros(), 0);
}

// Fill after fill on the same grid: each lists its own period, and within
// one fill each line keeps its own date, however many lines share it.
TEST_P(Listado, CadaLlenadoListaSuPeriodoYCadaLineaSuFecha) {
  escribir(Linea{});
  ASSERT_TRUE(llenar());
  ASSERT_EQ(listado_.Renglones(), 1);
  for (auto [asiento, sub] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 1}}) {
    Linea l;
    l.asiento = asiento;
    l.sub = sub;
    escribir(l);
  }
  Linea conFactura;
  conFactura.asiento = 3;
  conFactura.sub = 2;
  conFactura.tipoDocumento = 0;
  conFactura.documento = "A-7";
  escribir(conFactura);
  typePreAsiento otro = periodo_;
  otro.Quincena = 1;
  periodo(otro);
  Linea deOtro;
  // The other fortnight reuses the number 2.1, which this period has too, so matching by entry and
  // line alone would mix the two lists.
  deOtro.asiento = 2;
  ASSERT_TRUE(escribir(db_, otro, deOtro));
  auto fechas = [this] {
    QStringList r;
    for (int i = 0; i < grid_.CantidadRegistros(); ++i)
      if (celda(i, C::cAsiento) != QLatin1String(" ")) r << celda(i, C::cAsiento) + u'|' + celda(i, C::cFecha);
    return r;
  };
  // Lines of one entry share its date, as 1.1 and 1.2 do, except 3.2, where the date of its
  // invoice takes the place of the entry's 19/02.
  const QStringList delPeriodo{"1.1|17/02/2026", "1.2|17/02/2026", "2.1|18/02/2026", "3.1|19/02/2026",
                               "3.2|20/02/2026"};
  ASSERT_TRUE(llenar());
  EXPECT_EQ(fechas(), delPeriodo);
  ASSERT_TRUE(listado_.Llenar(db_, otro, grid_));
  EXPECT_EQ(fechas(), QStringList{"2.1|18/02/2026"});
  EXPECT_EQ(listado_.TextoTotales(),
            QStringLiteral("Renglones: 1 / Total Debe: 100,00 / Total Haber: 0,00 / Diferencia: 100,00"));
  ASSERT_TRUE(llenar());
  EXPECT_EQ(fechas(), delPeriodo);
  EXPECT_EQ(listado_.Renglones(), 5);
}

TEST_P(Listado, UnaConsultaQueNoSeAbreDejaLaListaVaciaYLosTotalesEnCero) {
  escribir(Linea{});
  ASSERT_TRUE(llenar());
  ASSERT_EQ(grid_.CantidadRegistros(), 1);
  MensajesGuionados mensajes;
  // The lines themselves stay, but the listing's query also reads this table and cannot open
  // without it. The fill above left one row and a total of 100,00, so the zeros below show that a
  // failed fill clears both.
  sql("DROP TABLE PreAsientosContablesDetalleAsientos");
  EXPECT_FALSE(llenar());
  EXPECT_EQ(grid_.CantidadRegistros(), 0);
  EXPECT_EQ(listado_.TextoTotales(),
            QStringLiteral("Renglones: 0 / Total Debe: 0,00 / Total Haber: 0,00 / Diferencia: 0,00"));
}

TEST_P(Listado, LaExportacionLlevaLasDieciochoColumnasYCadaRenglonConSusSeparadores) {
  Linea a;
  a.monto = "1234.5";
  escribir(a);
  Linea b;
  b.asiento = 2;
  b.direccion = 1;
  b.monto = "1234.5";
  b.cliente = "CLI1";
  escribir(b);
  // Line 10 of entry 2, and line 100: labels, not the numbers 2.1 and 2100.
  for (qint32 sub : {10, 100}) {
    Linea c = b;
    c.sub = sub;
    escribir(c);
  }
  ASSERT_TRUE(llenar());
  ASSERT_EQ(grid_.CantidadRegistros(), 5);

  QTemporaryDir carpeta;
  const QString ruta = carpeta.path() + QStringLiteral("/libro.xlsx");
  // The fortnight comes from the argument, not from the date: day 1 with a 2 still gives Q2.
  const QString titulo = ListadoPreAsientos::TituloExportacion(periodo_.idCompania, QDate(2026, 2, 1), 2);
  EXPECT_EQ(titulo, QStringLiteral("Info Contable C1 202602 Q2"));
  QString error;
  ASSERT_TRUE(ExportadorExcel::EscribirLibro(grid_, ruta, titulo, ListadoPreAsientos::kHojaExportacion, &error))
      << error.toStdString();
  LectorXlsx x(ruta);
  ASSERT_TRUE(x.ok());
  EXPECT_EQ(x.nombreHoja(), QStringLiteral("Asientos"));
  EXPECT_EQ(x.titulo(), titulo);
  // One header row and the five records, so row n of the workbook holds record n - 2.
  EXPECT_EQ(x.filas(), 6);
  EXPECT_EQ(x.celda(QStringLiteral("A1")).valor, QStringLiteral("Asiento"));
  EXPECT_EQ(x.celda(QStringLiteral("H1")).valor, QStringLiteral("Debe"));
  EXPECT_EQ(x.celda(QStringLiteral("K1")).valor, QStringLiteral("IVA Ret."));
  EXPECT_EQ(x.celda(QStringLiteral("R1")).valor, QString::fromUtf8("Descripción Auxiliar"));
  EXPECT_EQ(x.celda(QStringLiteral("A2")).valor, QStringLiteral("1.1"));
  // The amount is stored as a number, not as the text the grid shows, so a sheet can add it up.
  EXPECT_TRUE(x.celda(QStringLiteral("H2")).esNumero());
  EXPECT_DOUBLE_EQ(x.celda(QStringLiteral("H2")).valor.toDouble(), 1234.5);
  // The separator row is there, blank.
  EXPECT_EQ(x.celda(QStringLiteral("A3")).valor.trimmed(), QString());
  EXPECT_EQ(x.celda(QStringLiteral("A4")).valor, QStringLiteral("2.1"));
  EXPECT_DOUBLE_EQ(x.celda(QStringLiteral("I4")).valor.toDouble(), 1234.5);
  EXPECT_EQ(x.celda(QStringLiteral("L4")).valor, QStringLiteral("Cli"));
  EXPECT_EQ(x.celda(QStringLiteral("M4")).valor, QStringLiteral("CLI1"));
  for (auto [celda, texto] : {std::pair{"A2", "1.1"}, std::pair{"A5", "2.10"}, std::pair{"A6", "2.100"}}) {
    EXPECT_TRUE(x.celda(QString::fromLatin1(celda)).esTexto()) << celda;
    EXPECT_EQ(x.celda(QString::fromLatin1(celda)).valor, QString::fromLatin1(texto)) << celda;
  }
}

VELMORA_EN_CADA_MOTOR(Listado);

TEST(TituloExportacion, LlevaCompaniaAnnoMesYQuincena) {
  EXPECT_EQ(ListadoPreAsientos::TituloExportacion(QStringLiteral("01"), QDate(2026, 3, 17), 2),
            QStringLiteral("Info Contable 01 202603 Q2"));
  EXPECT_EQ(ListadoPreAsientos::TituloExportacion(QStringLiteral("01"), QDate(2025, 11, 2), 1),
            QStringLiteral("Info Contable 01 202511 Q1"));
}

}  // namespace

namespace {

// The income tax withheld is named in the columns' headers as the
// company's country abbreviates it; a Venezuelan company's read as before.
TEST_P(Listado, LasColumnasDeLaRetencionDeRentaDicenLasSiglasDelPais) {
  const struct {
    const char* pais;
    const char* renta;
  } casos[] = {{"VE", "ISLR"}, {"DO", "ISR"}, {"MX", "ISR"}, {"CO", "ISLR"}, {"PA", "ISR"}};
  // listado_ was built before this object sets a country, so the headers have to be worked out on
  // each call; an abbreviation kept from an earlier one would fail when the country changes.
  PaisDePrueba compania;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    compania.pais = QString::fromLatin1(c.pais);
    const QStringList e = listado_.Encabezados();
    const QString renta = QString::fromLatin1(c.renta);
    EXPECT_EQ(e[ListadoPreAsientos::cISLRRetenido], renta + QStringLiteral(" Ret"));
    EXPECT_EQ(e[ListadoPreAsientos::cISLRRetenidoBanco], renta + QStringLiteral(" Retenido Banco"));
    EXPECT_EQ(e[ListadoPreAsientos::cISLRRetenidoAuxiliar], renta + QStringLiteral(" Retenido Auxiliar"));
  }
}

}  // namespace
