// The numbering masters as the numbering card reads and saves them, on each
// engine: what is normalised on the way in, a series naming its own row, and
// a row changed by another station or by a posting after it was read.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <barrier>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "clsRecordset.h"
#include "numeracion/AlmacenCorrelativo.h"

namespace {

using R = AlmacenCorrelativo::Resultado;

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
  ASSERT_EQ(a.Leer(0, QStringLiteral("DEF"), d), R::Hecho);
  EXPECT_EQ(d.Correlativo, 1);
  EXPECT_FALSE(d.Manual);
  EXPECT_FALSE(d.ResolucionActiva);
  EXPECT_EQ(d.ResolucionDesde, 0);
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
  d.Prefijo = QStringLiteral("   ");
  d.ResolucionActiva = false;
  ASSERT_EQ(a.Guardar(d), R::Hecho);
  for (const char* c : {"Prefijo", "ResolucionNumero", "ResolucionFecha", "ResolucionDesde", "ResolucionHasta"})
    EXPECT_TRUE(columna(c).isNull()) << c;
  EXPECT_FALSE(QVariant(columna("ResolucionActiva")).toBool());
}

TEST_P(AlmacenCorrelativoPrueba, UnaFilaCambiadaDespuesDeLeerlaNoSePisa) {
  struct Caso {
    const char* que;
    const char* cambio;
  };
  const Caso casos[] = {
      {"otra estacion guardo", "UPDATE Correlativo SET Prefijo = 'X', RWVS = RWVS + 1 WHERE Serie = 'DEF'"},
      {"un posteo tomo un numero", "UPDATE Correlativo SET Correlativo = Correlativo + 1 WHERE Serie = 'DEF'"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    auto a = almacen();
    DatosCorrelativo d;
    ASSERT_EQ(a.Leer(0, QStringLiteral("DEF"), d), R::Hecho);
    EnConexionPropia(base(), [&](clsDB& otra) { ASSERT_TRUE(otra.EjecutarSQL(QString::fromLatin1(k.cambio))); });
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
  std::barrier juntas(kEstaciones);
  R resultados[kEstaciones] = {R::Error, R::Error};
  EstacionesALaVez(base(), kEstaciones, [&](int i, clsDB& otra) {
    AlmacenCorrelativo a(otra, QStringLiteral("DEF"), QStringLiteral("DEF"));
    DatosCorrelativo d;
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
  EXPECT_EQ(columna("Correlativo", "B").toInt(), 1000 + ganador);
}

VELMORA_EN_CADA_MOTOR(AlmacenCorrelativoPrueba);

}  // namespace
