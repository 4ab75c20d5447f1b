// The numbering masters as the numbering card reads and saves them, on each
// engine: what is normalised on the way in, a series naming its own row, and
// a row changed by another station or by a posting after it was read.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <barrier>

#include <QTemporaryDir>

#include "BloqueActualizacionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "UltimaVersionEsquema.h"
#include "clsRecordset.h"
#include "numeracion/AlmacenCorrelativo.h"

namespace {

using R = AlmacenCorrelativo::Resultado;

// Each test starts with two series of document 0 in branch DEF/DEF: the "DEF" series, which is
// there once the base SetUp has run, and "B", added here with other values in every field the
// tests compare.
class AlmacenCorrelativoPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(db_.EjecutarSQL(
        QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, Manual, "
                       "DescripcionDocumento, ResolucionActiva, ResolucionNumero, ResolucionDesde, ResolucionHasta) "
                       "VALUES (0, 'DEF', 'DEF', 'B', 500, 1, 'Factura', 1, 'RES-9', 1, 900)")));
  }
  AlmacenCorrelativo almacen() { return AlmacenCorrelativo(db_, QStringLiteral("DEF"), QStringLiteral("DEF")); }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Reads one column straight from the table, without going through AlmacenCorrelativo. A missing
  // row gives an empty QVariant, so isNull() is true both for a NULL column and for a series that
  // does not exist. The column name is joined into the SQL text; the series is passed as a
  // parameter.
  QVariant columna(const char* col, const char* serie = "DEF") {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT ") + QString::fromLatin1(col) +
                                     QStringLiteral(" AS v FROM Correlativo WHERE idDocumento = 0 AND "
                                                    "idCompania = 'DEF' AND idSedeCompania = 'DEF' AND Serie = ?"),
                                 {QString::fromLatin1(serie)}));
    return rs.Eof() ? QVariant() : rs.Valor(QStringLiteral("v"));
  }
};

TEST_P(AlmacenCorrelativoPrueba, CadaSerieMuestraSuFilaYUnaSerieVaciaNoNombraNinguna) {
  auto a = almacen();
  QStringList series;
  ASSERT_TRUE(a.Series(0, series));
  EXPECT_EQ(series.size(), 2);
  EXPECT_TRUE(series.contains(QStringLiteral("DEF")) && series.contains(QStringLiteral("B")));
  DatosCorrelativo d;
  ASSERT_EQ(a.Leer(0, QStringLiteral("B"), d), R::Hecho);
  EXPECT_EQ(d.Correlativo, 500);
  EXPECT_TRUE(d.Manual);
  EXPECT_TRUE(d.ResolucionActiva);
  EXPECT_EQ(d.ResolucionNumero, QStringLiteral("RES-9"));
  EXPECT_EQ(d.ResolucionHasta, 900);
  // The same d is read into again, so the values of B (500, manual, with a resolution) must all be
  // replaced and none left behind.
  ASSERT_EQ(a.Leer(0, QStringLiteral("DEF"), d), R::Hecho);
  EXPECT_EQ(d.Correlativo, 1);
  EXPECT_FALSE(d.Manual);
  EXPECT_FALSE(d.ResolucionActiva);
  EXPECT_EQ(d.ResolucionDesde, 0);
  // Empty and blank series are reported apart from an unknown one: "  " gives SerieVacia, while
  // "Z" gives NoExiste.
  EXPECT_EQ(a.Leer(0, QStringLiteral(""), d), R::SerieVacia);
  EXPECT_EQ(a.Leer(0, QStringLiteral("  "), d), R::SerieVacia);
  EXPECT_EQ(a.Leer(0, QStringLiteral("Z"), d), R::NoExiste);
  EXPECT_EQ(a.Leer(10, QStringLiteral("DEF"), d), R::NoExiste);
  d.Serie.clear();
  EXPECT_EQ(a.Guardar(d), R::SerieVacia);
}

TEST_P(AlmacenCorrelativoPrueba, GuardarNormalizaYApagarLaResolucionLaVacia) {
  auto a = almacen();
  DatosCorrelativo d;
  ASSERT_EQ(a.Leer(0, QStringLiteral("DEF"), d), R::Hecho);
  // Saving trims the ends and changes to upper case: "  fa-'01 " is stored as "FA-'01". The quote
  // inside must survive as plain text.
  d.Prefijo = QStringLiteral("  fa-'01 ");
  d.Correlativo = 1234;
  d.Manual = true;
  d.ResolucionActiva = true;
  d.ResolucionNumero = QStringLiteral(" sn-42 ");
  d.ResolucionFecha = QDate(2026, 2, 1);
  d.ResolucionDesde = 1;
  d.ResolucionHasta = 5000;
  ASSERT_EQ(a.Guardar(d), R::Hecho);
  EXPECT_EQ(columna("Prefijo").toString(), QStringLiteral("FA-'01"));
  EXPECT_EQ(columna("Correlativo").toInt(), 1234);
  EXPECT_EQ(columna("ResolucionNumero").toString(), QStringLiteral("SN-42"));
  DatosCorrelativo leido;
  ASSERT_EQ(a.Leer(0, QStringLiteral("DEF"), leido), R::Hecho);
  EXPECT_EQ(leido.ResolucionFecha, QDate(2026, 2, 1));
  EXPECT_TRUE(leido.Manual);
  // The other series was not touched.
  EXPECT_EQ(columna("Correlativo", "B").toInt(), 500);

  // Saved again from the same card, then with the resolution off and
  // empty texts.
  AlmacenCorrelativo::Guardado(d);
  // Guardado(d) was called after the first save, so this second save of the same card is accepted
  // without reading the row again. The blank prefix is trimmed to nothing and stored as NULL.
  d.Prefijo = QStringLiteral("   ");
  d.ResolucionActiva = false;
  ASSERT_EQ(a.Guardar(d), R::Hecho);
  // d still carries " sn-42 ", its date and the range 1 to 5000; turning ResolucionActiva off is
  // what makes these columns NULL.
  for (const char* c : {"Prefijo", "ResolucionNumero", "ResolucionFecha", "ResolucionDesde", "ResolucionHasta"})
    EXPECT_TRUE(columna(c).isNull()) << c;
  EXPECT_FALSE(QVariant(columna("ResolucionActiva")).toBool());
}

TEST_P(AlmacenCorrelativoPrueba, UnaFilaCambiadaDespuesDeLeerlaNoSePisa) {
  struct Caso {
    const char* que;
    const char* cambio;
  };
  // The first change raises RWVS and leaves the number alone; the second moves the number and
  // leaves RWVS alone. Comparing only one of the two would let the other change be overwritten.
  const Caso casos[] = {
      {"otra estacion guardo", "UPDATE Correlativo SET Prefijo = 'X', RWVS = RWVS + 1 WHERE Serie = 'DEF'"},
      {"un posteo tomo un numero", "UPDATE Correlativo SET Correlativo = Correlativo + 1 WHERE Serie = 'DEF'"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    auto a = almacen();
    DatosCorrelativo d;
    ASSERT_EQ(a.Leer(0, QStringLiteral("DEF"), d), R::Hecho);
    // The change is made on a separate connection, as another station would make it, between this
    // card's read and its save.
    EnConexionPropia(base(), [&](clsDB& otra) { ASSERT_TRUE(otra.EjecutarSQL(QString::fromLatin1(k.cambio))); });
    // The number as the other station left it: 1 in the first case, and 78 in the second, which
    // begins from the 77 saved by the first. The refused save must leave it so.
    const QVariant despues = columna("Correlativo");
    d.Correlativo = 77;
    EXPECT_EQ(a.Guardar(d), R::CambiadoPorOtro);
    EXPECT_EQ(columna("Correlativo"), despues);
    // Read again, the save goes through.
    ASSERT_EQ(a.Leer(0, QStringLiteral("DEF"), d), R::Hecho);
    d.Correlativo = 77;
    EXPECT_EQ(a.Guardar(d), R::Hecho);
    EXPECT_EQ(columna("Correlativo").toInt(), 77);
  }
}

TEST_P(AlmacenCorrelativoPrueba, DosEstacionesGuardanLaMismaFilaALaVez) {
  constexpr int kEstaciones = 2;
  // Holds both stations until each has read the row, so both save from the same starting values.
  // Without it one could read after the other had saved, and both saves would succeed.
  std::barrier juntas(kEstaciones);
  // Starting from Error means that a station which never reaches its save counts neither as done
  // nor as refused.
  R resultados[kEstaciones] = {R::Error, R::Error};
  EstacionesALaVez(base(), kEstaciones, [&](int i, clsDB& otra) {
    AlmacenCorrelativo a(otra, QStringLiteral("DEF"), QStringLiteral("DEF"));
    DatosCorrelativo d;
    // The result is kept and looked at after the barrier. Returning before it would leave the
    // other station waiting for ever.
    const bool leida = a.Leer(0, QStringLiteral("B"), d) == R::Hecho;
    juntas.arrive_and_wait();
    if (!leida) return;
    d.Correlativo = 1000 + i;
    resultados[i] = a.Guardar(d);
  });
  const int hechos = (resultados[0] == R::Hecho) + (resultados[1] == R::Hecho);
  const int refusados = (resultados[0] == R::CambiadoPorOtro) + (resultados[1] == R::CambiadoPorOtro);
  EXPECT_EQ(hechos, 1);
  EXPECT_EQ(refusados, 1);
  const int ganador = resultados[0] == R::Hecho ? 0 : 1;
  // Station 0 saves 1000 and station 1 saves 1001, so the stored number tells whether the winner's
  // value is the one kept.
  EXPECT_EQ(columna("Correlativo", "B").toInt(), 1000 + ganador);
}

VELMORA_EN_CADA_MOTOR(AlmacenCorrelativoPrueba);

// A Dominican shop adds its two voucher series to the invoice: each with
// the invoice's name and control-number rule and the customers it numbers
// for; a code the kind has already, the control numbers and a kind the
// branch does not number are refused, and nothing is written.
TEST_P(AlmacenCorrelativoPrueba, UnaSerieNuevaSeAgregaJuntoALaPredeterminada) {
  auto a = almacen();
  QList<AlmacenCorrelativo::TipoDocumento> tipos;
  ASSERT_TRUE(a.TiposDocumento(tipos));
  ASSERT_FALSE(tipos.isEmpty());
  EXPECT_EQ(tipos.first().idDocumento, 0);
  EXPECT_EQ(tipos.first().Descripcion, QStringLiteral("Factura"));
  EXPECT_TRUE(std::none_of(tipos.begin(), tipos.end(), [](const auto& t) { return t.idDocumento == 11; }));

  DatosCorrelativo d;
  d.idDocumento = 0;
  // The spaces and lower case are deliberate: Agregar writes the normalised "B01" back into d as
  // well as into the table.
  d.Serie = QStringLiteral(" b01 ");
  d.Prefijo = QStringLiteral("b01");
  d.Correlativo = 1;
  d.TipoCliente = 1;
  ASSERT_EQ(a.Agregar(d), R::Hecho);
  EXPECT_EQ(d.Serie, QStringLiteral("B01"));
  // d never set a description, so the one it holds now was filled in by Agregar.
  EXPECT_EQ(d.DescripcionDocumento, QStringLiteral("Factura"));
  EXPECT_EQ(d.TipoCliente, 1);
  EXPECT_EQ(columna("Prefijo", "B01").toString(), QStringLiteral("B01"));
  EXPECT_EQ(columna("RequiereControl", "B01").toInt(), columna("RequiereControl").toInt());
  EXPECT_EQ(columna("TipoCliente", "B01").toInt(), 1);
  DatosCorrelativo e;
  e.idDocumento = 0;
  e.Serie = QStringLiteral("B02");
  // 0 is a kind of customer and not "none": it is stored as 0, while a series for every customer
  // holds NULL.
  e.TipoCliente = 0;
  e.Correlativo = 1;
  ASSERT_EQ(a.Agregar(e), R::Hecho);
  EXPECT_EQ(columna("TipoCliente", "B02").toInt(), 0);
  EXPECT_TRUE(columna("TipoCliente").isNull()) << "the default series still numbers every customer";

  // The code is normalised before it is compared, so "b01" collides with the stored "B01". Kinds
  // 10 and 11 are refused even though their code would be new to them.
  const struct {
    qint32 tipo;
    const char* serie;
    R resultado;
  } rechazos[] = {{0, "b01", R::Existe}, {0, "DEF", R::Existe}, {0, "  ", R::SerieVacia},
                  {11, "B01", R::TipoNoNumerado}, {10, "B01", R::TipoNoNumerado}};
  for (const auto& r : rechazos) {
    SCOPED_TRACE(r.serie);
    DatosCorrelativo x;
    x.idDocumento = r.tipo;
    x.Serie = QString::fromLatin1(r.serie);
    x.Correlativo = 77;
    EXPECT_EQ(a.Agregar(x), r.resultado);
  }
  QStringList series;
  ASSERT_TRUE(a.Series(0, series));
  // DEF, B, B01 and B02: none of the five refused attempts added a row.
  EXPECT_EQ(series.size(), 4);
  // The refused attempts carried 77, so a number still at 1 shows that the existing series was not
  // overwritten.
  EXPECT_EQ(columna("Correlativo", "B01").toInt(), 1);
  // Saved again, the customers it numbers for change with the rest.
  ASSERT_EQ(a.Leer(0, QStringLiteral("B01"), d), R::Hecho);
  // An optional without a value is saved as NULL, which opens the series to every customer again.
  d.TipoCliente.reset();
  ASSERT_EQ(a.Guardar(d), R::Hecho);
  EXPECT_TRUE(columna("TipoCliente", "B01").isNull());
}

// A database made before the series kept for one kind of customer and the
// wider tax ids: the upgrade adds the one and widens the others, and runs
// again safely.
TEST_P(AlmacenCorrelativoPrueba, UnaBaseAnteriorRecibeLaSerieDeClientesYLaIdentificacionAncha) {
  // Block 86 is the one run below, so the schema must reach at least that version.
  ASSERT_GE(UltimaVersionEsquema(), 86);
  sql(QStringLiteral("ALTER TABLE Correlativo DROP COLUMN TipoCliente"));
  // The tax-id columns are narrowed back to 20 characters on MariaDB alone; on other engines only
  // the dropped column is restored by the upgrade.
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  if (mariadb)
    for (const char* t : {"Companias", "Clientes", "Proveedores"})
      sql(QStringLiteral("ALTER TABLE %1 MODIFY COLUMN RIF VARCHAR(20) NULL").arg(QLatin1String(t)));
  ASSERT_TRUE(EjecutarBloqueDosVeces(86, db(), motor()));
  auto a = almacen();
  DatosCorrelativo d;
  ASSERT_EQ(a.Leer(0, QStringLiteral("B"), d), R::Hecho);
  // A row that was there before the upgrade gets no kind of customer, so it goes on numbering for
  // everyone.
  EXPECT_FALSE(d.TipoCliente.has_value());
  d.TipoCliente = 1;
  ASSERT_EQ(a.Guardar(d), R::Hecho);
  EXPECT_EQ(columna("TipoCliente", "B").toInt(), 1);
  // A Panamanian RUC with its check digits fits every tax-id column.
  const QString ruc = QStringLiteral("155596713-2-2015 DV 59");
  sql(QStringLiteral("UPDATE Companias SET RIF = '%1'").arg(ruc));
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF) VALUES ('155596713-2-2015', 'C', '%1')").arg(ruc));
  sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES ('155596713-2-2015', 'P', '%1')")
          .arg(ruc));
  for (const char* t : {"Companias", "Clientes", "Proveedores"}) {
    QSqlQuery q(db());
    // Rows without a tax id, such as a customer inserted with none, are left out so that the first
    // row read is one written above.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT RIF FROM %1 WHERE RIF IS NOT NULL").arg(QLatin1String(t))) && q.next());
    EXPECT_EQ(q.value(0).toString(), ruc) << t;
  }
}

}  // namespace
