// The last costs of a goods entry are gathered over its lines and written
// once a row: what they leave in every lot, unit and unit setting must be
// what writing them line by line leaves, a lot or unit met by several
// lines keeping as previous cost the one of the line before the last.
// On each engine.
#include <gtest/gtest.h>

#include "PruebaPosteoMercancia.h"
#include "stock/CapasInventario.h"

namespace {

class CostosEnBloquePosteo : public PruebaPosteoMercancia {
 protected:
  void SetUp() override {
    PruebaPosteoMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("B"));
    unidad(QStringLiteral("B"), QStringLiteral("UND"), true);
    unidad(QStringLiteral("B"), QStringLiteral("PQ"), false);
    CapasInventario capas(db_);
    for (const auto& [i, u, c] : {std::tuple{"B", "UND", "DEF"}, std::tuple{"B", "PQ", "DEF"},
                                  std::tuple{"LOTE", "UND", "L1"}, std::tuple{"LOTE", "UND", "L2"}}) {
      QString capa = QString::fromLatin1(c);
      ASSERT_TRUE(capas.CompletarCapa(QString::fromLatin1(i), QStringLiteral("DEF"), QString::fromLatin1(u), capa));
    }
  }
  // The costs every run starts from.
  void costosIniciales() {
    sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoActual = 1, CostoAnterior = 0.5, CostoMoneda = NULL, "
                       "Ext_CostoUnitarioCIF = 0 WHERE idItem IN ('B', 'LOTE')"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 1, CostoAnterior = 0.5 WHERE idItem IN ('B', "
                       "'LOTE')"));
    sql(QStringLiteral("UPDATE ItemsUnidades SET PesoEnGramos = 40 WHERE idItem IN ('B', 'LOTE')"));
  }
  QString costos() {
    QString t;
    for (const char* consulta :
         {"SELECT idItem, idUnidad, ItemCapaCodigo, CostoActual, CostoAnterior, Ext_CostoUnitarioCIF, CostoMoneda, "
          "CostoTasaDeCambio, Imp_Comisiones FROM ItemsUnidadesInvCapas WHERE idItem IN ('B', 'LOTE') ORDER BY idItem, "
          "idUnidad, ItemCapaCodigo",
          "SELECT idItem, idUnidad, CostoActual, CostoAnterior FROM ItemsUnidadesInv WHERE idItem IN ('B', 'LOTE') "
          "ORDER BY idItem, idUnidad",
          "SELECT idItem, idUnidad, PesoEnGramos, Imp_PctArancel FROM ItemsUnidades WHERE idItem IN ('B', 'LOTE') "
          "ORDER BY idItem, idUnidad"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta;
      while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) t += q.value(i).toString() + QLatin1Char('|');
        t += QLatin1Char('\n');
      }
    }
    return t;
  }
  static DatosLineaMercancia en(DatosLineaMercancia d, const char* unidad) {
    d.Unidad = QString::fromLatin1(unidad);
    return d;
  }
  // The document's lines: B UND three times, B PQ once, lots L1 (twice)
  // and L2 of LOTE's unit, a line at cost 0 and one with a discount.
  std::unique_ptr<clsRenglonESInventario> documento() {
    return coleccion({linea("B", "1", "10", true), en(linea("B", "2", "30", true), "PQ"), linea("B", "1", "12", true),
                      linea("LOTE", "1", "20", true, "0", "L1"), linea("LOTE", "1", "25", true, "0", "L2"),
                      linea("B", "3", "15", true, "1"), linea("LOTE", "2", "22", true, "0", "L1"),
                      linea("B", "1", "0", true)});
  }
};

TEST_P(CostosEnBloquePosteo, CadaFilaQuedaComoLaDejanLasLineasUnaAUna) {
  // A line of a composite's component makes the posting write its costs
  // line by line: that run is the reference.
  costosIniciales();
  auto uno = documento();
  bool condensar = false;
  DatosLineaMercancia pieza = linea("PIEZA", "1", "3", true);
  ASSERT_GT(uno->Agregar(pieza, condensar), 0);
  DocumentoEntradaSalida d1 = PosteoLineasMercancia::Documento(*uno, encabezado(true), Monto());
  QString error;
  ASSERT_TRUE(postear(d1, error)) << error.toStdString();
  const QString unaAUna = costos();

  costosIniciales();
  auto bloque = documento();
  DocumentoEntradaSalida d2 = PosteoLineasMercancia::Documento(*bloque, encabezado(true), Monto());
  ASSERT_TRUE(postear(d2, error)) << error.toStdString();
  EXPECT_EQ(costos(), unaAUna);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idItem IN ('B', 'LOTE')")), 16);

  // What that is, row by row.
  const struct {
    const char* tabla;
    const char* donde;
    double actual, anterior;
  } filas[] = {
      {"ItemsUnidadesInvCapas", "idItem = 'B' AND idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'", 14, 12},
      {"ItemsUnidadesInvCapas", "idItem = 'B' AND idUnidad = 'PQ' AND ItemCapaCodigo = 'DEF'", 30, 1},
      {"ItemsUnidadesInvCapas", "idItem = 'LOTE' AND ItemCapaCodigo = 'L1'", 22, 20},
      {"ItemsUnidadesInvCapas", "idItem = 'LOTE' AND ItemCapaCodigo = 'L2'", 25, 1},
      {"ItemsUnidadesInv", "idItem = 'B' AND idUnidad = 'UND'", 14, 12},
      {"ItemsUnidadesInv", "idItem = 'B' AND idUnidad = 'PQ'", 30, 1},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(f.donde);
    const QString donde = QStringLiteral(" FROM ") + QString::fromLatin1(f.tabla) + QStringLiteral(" WHERE Inv = 'DEF' AND ") +
                          QString::fromLatin1(f.donde);
    EXPECT_EQ(num(QStringLiteral("SELECT CostoActual") + donde), f.actual);
    EXPECT_EQ(num(QStringLiteral("SELECT CostoAnterior") + donde), f.anterior);
  }
  EXPECT_EQ(num(QStringLiteral("SELECT PesoEnGramos FROM ItemsUnidades WHERE idItem = 'B' AND idUnidad = 'UND'")), 40);
}

TEST_P(CostosEnBloquePosteo, UnaFallaTrasLosCostosNoDejaNada) {
  costosIniciales();
  auto col = documento();
  DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(true), Monto());
  const QString antes = foto() + costos();
  QString error;
  // The step after the costs fails: nothing of the posting stays.
  EXPECT_FALSE(postear(d, error, [](const QString& paso) { return paso != QStringLiteral("encabezado"); }));
  EXPECT_EQ(foto() + costos(), antes);
}

VELMORA_EN_CADA_MOTOR(CostosEnBloquePosteo);

}  // namespace
