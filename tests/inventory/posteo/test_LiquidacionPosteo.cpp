// An import document's settlement (customs form, the import's costs and
// the agent's part) stored on the header of the entry or exit by its
// posting, on each engine, and read back as it was given; an import entry's
// own purchase is described as an import.
#include <gtest/gtest.h>

#include "PruebaPosteoMercancia.h"
#include "clsRecordset.h"
#include "stock/CostosImportacion.h"

namespace {

// Builds a settlement, posts it with a document and reads it back from the stored header, so a
// column written or read wrongly shows up as a difference in a single field.
class LiquidacionPosteo : public PruebaPosteoMercancia {
 protected:
  // The amounts and rates all differ from one another, so two of those columns swapped on the way
  // in or out would fail a comparison.
  static typeDatosImportacion liquidacion() {
    typeDatosImportacion d;
    d.NumeroPlanilla = QStringLiteral("PL-2026-031");
    d.LiquidacionExento = true;
    d.LiquidacionClaseI = 2;
    d.Liquidacion.Ext_CostoModalidad = 1;
    d.Liquidacion.Ext_CostoUnitarioFOB = Mp("120.5");
    d.Liquidacion.Ext_CostoUnitarioFlete = Mp("14.25");
    d.Liquidacion.Ext_FactorCambioDEF = *TasaImpuesto::leerInvariante(u"36.5");
    d.Liquidacion.Imp_ValorAduana = Mp("4920.9125");
    d.Liquidacion.Imp_MontoArancel = Mp("246.0456");
    d.Agente.CodigoAgenteAduanal = QStringLiteral("AG01");
    d.Agente.ComisionAgenteAduanal = Mp("80");
    d.Agente.AACR_Activo = true;
    d.Agente.AACR_Almacen = Mp("15.5");
    return d;
  }
  // Reads the header by its id from the table that matches the direction. It uses EXPECT because
  // ASSERT only compiles in a function returning void. After a failed check it therefore carries
  // on and returns whatever d holds by then.
  typeDatosImportacion leida(bool entrada, qint32 id) {
    clsRecordset rs;
    typeDatosImportacion d;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 entrada ? QStringLiteral("SELECT * FROM IngresoMercancia WHERE idIngreso = ?")
                                         : QStringLiteral("SELECT * FROM EgresoMercancia WHERE idEgreso = ?"),
                                 {id}));
    EXPECT_FALSE(rs.Eof());
    QString motivo;
    EXPECT_TRUE(CostosImportacion::LeerDatosImportacionRs(rs, d, &motivo)) << motivo.toStdString();
    return d;
  }
};

TEST_P(LiquidacionPosteo, ElEncabezadoGuardaLaLiquidacion) {
  // The two passes share one database. The entry takes A from 5 to 7 and the exit brings it back
  // to 5, so the exit has stock to draw on.
  for (const bool entrada : {true, false}) {
    SCOPED_TRACE(entrada ? "entry" : "exit");
    auto col = coleccion({linea("A", "2", "10", entrada)});
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(entrada), Monto());
    d.CostoImportacion.EsImportado = true;
    const typeDatosImportacion dato = liquidacion();
    PosteoEntradaSalida p(entorno());
    QString numero, error;
    // Calls the posting class directly because the settlement goes in as the last argument, which
    // postear(d, error) has no place for.
    ASSERT_TRUE(p.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error, &dato)) << error.toStdString();
    // The id is read from d after the posting, so the posting must leave the new header's id
    // there.
    const typeDatosImportacion l = leida(entrada, d.idDocumento);
    EXPECT_EQ(l.NumeroPlanilla, dato.NumeroPlanilla);
    EXPECT_EQ(l.LiquidacionExento, true);
    EXPECT_EQ(l.LiquidacionClaseI, 2);
    EXPECT_EQ(l.Liquidacion.Ext_CostoModalidad, 1);
    EXPECT_EQ(l.Liquidacion.Ext_CostoUnitarioFOB, dato.Liquidacion.Ext_CostoUnitarioFOB);
    EXPECT_EQ(l.Liquidacion.Ext_CostoUnitarioFlete, dato.Liquidacion.Ext_CostoUnitarioFlete);
    EXPECT_EQ(l.Liquidacion.Ext_FactorCambioDEF, dato.Liquidacion.Ext_FactorCambioDEF);
    EXPECT_EQ(l.Liquidacion.Imp_ValorAduana, dato.Liquidacion.Imp_ValorAduana);
    EXPECT_EQ(l.Liquidacion.Imp_MontoArancel, dato.Liquidacion.Imp_MontoArancel);
    EXPECT_EQ(l.Agente.CodigoAgenteAduanal, QStringLiteral("AG01"));
    EXPECT_EQ(l.Agente.ComisionAgenteAduanal, Mp("80"));
    EXPECT_EQ(l.Agente.AACR_Activo, true);
    EXPECT_EQ(l.Agente.AACR_Almacen, Mp("15.5"));
  }
}

// A document posted without a settlement keeps the columns' defaults, and
// a failure after the header leaves no header at all.
TEST_P(LiquidacionPosteo, SinLiquidacionOConFallaNoQuedaNada) {
  // One collection serves both documents below, so the failed attempt and the good one start from
  // the same line.
  auto col = coleccion({linea("A", "2", "10", true)});
  const typeDatosImportacion dato = liquidacion();
  {
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(true), Monto());
    // The callback returns false for the step "renglones" and true for any other, which makes the
    // posting stop there.
    PosteoEntradaSalida p(entorno([](const QString& paso) { return paso != QStringLiteral("renglones"); }));
    QString numero, error;
    EXPECT_FALSE(p.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error, &dato));
    EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 0);
  }
  DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(true), Monto());
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  // There is no WHERE because this is the only header: the failed attempt above left none behind.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Imp_CodigoAgenteAduanal FROM IngresoMercancia")).isNull());
  // leida also checks that the reader accepts a header without a settlement instead of reporting
  // an error.
  EXPECT_TRUE(leida(true, d.idDocumento).NumeroPlanilla.isEmpty());
}

}  // namespace

// A TEST_P body only runs once its suite is instantiated, so a new suite needs this line too.
VELMORA_EN_CADA_MOTOR(LiquidacionPosteo);
