// An import entry saved on each engine: its lines in dollars, the customs
// settlement accepted and spread over them, then posted. The stock grows by
// the quantities, each ledger row carries its landed unit cost and the
// import marks, the header its currency and customs factor with every
// decimal; a settlement that is not accepted posts nothing.
#include <gtest/gtest.h>

#include "../mercancia/PruebaMercanciaDB.h"
#include "mercancia/PasoImportacion.h"

namespace {

TasaImpuesto Tdb(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

class EntradaImportada : public PruebaMercanciaDB {
 protected:
  void agregar(clsRenglonESInventario& c, const char* cant, const char* fob) {
    DatosLineaMercancia d = linea("A", cant, fob, "0", true);
    d.ClaseI = 0;
    d.CostoImportacion.Ext_Moneda = QStringLiteral("USD");
    d.CostoImportacion.Ext_FactorCambio = Tdb("36.12345678");
    d.CostoImportacion.Ext_FactorCambioDEF = Tdb("36.12345678");
    d.CostoImportacion.EsImportado = true;
    bool condensar = true;
    ASSERT_GT(c.Agregar(d, condensar), 0);
  }
  Monto monto(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(Monto::minimo()); }
  QString texto(const QString& consulta) { return valor(consulta).toString(); }
};

TEST_P(EntradaImportada, LaEntradaPosteadaLlevaElCostoNacionalizado) {
  clsRenglonESInventario c(impuestoGeneral(), std::make_shared<ConsultasMercanciaDB>(db_, QStringLiteral("DEF")),
                           QStringLiteral("DEF"));
  c.SetModoImportado(true);
  agregar(c, "2", "10");
  agregar(c, "1", "30");
  ASSERT_EQ(c.Renglones(), 2);
  // The settlement: freight 8, tariff 10 % and the two national taxes at
  // 0.5 %, the agent's 50 (not part of the landed cost).
  const auto pedir = [](const typeDatosImportacion& propuesta, qint32) {
    RespuestaCostosImportacion r;
    r.Aceptado = true;
    r.Datos = propuesta;
    r.Datos.Liquidacion.Ext_CostoUnitarioFlete = Mdb("8");
    r.Datos.Liquidacion.Imp_PctArancel = Tdb("0.1");
    r.Datos.Liquidacion.Imp_PctNac = r.Datos.Liquidacion.Imp_PctNac2 = Tdb("0.005");
    r.Datos.Agente.ComisionAgenteAduanal = Mdb("50");
    r.NumeroPlanilla = QStringLiteral("778");
    return r;
  };
  const PasoImportacion::Resultado paso = PasoImportacion::ValidarImportacion(c, true, QString(), pedir);
  ASSERT_TRUE(paso.Continuar);

  // Per unit: CIF 11.6 and 34.8; customs value at 36.12345678, then 11 % of
  // duties on it.
  const struct {
    const char* cif;
    const char* aduana;
    const char* nacionalizado;
  } esperado[] = {{"11.6", "419.0321", "465.1257"}, {"34.8", "1257.0963", "1395.3769"}};
  for (qint32 i = 1; i <= 2; ++i) {
    const LineaMovimientoInventario& l = c.Linea(i);
    EXPECT_EQ(l.CostoImportacion.Ext_CostoUnitario, Mdb(esperado[i - 1].cif)) << i;
    EXPECT_EQ(l.CostoImportacion.Imp_ValorAduana, Mdb(esperado[i - 1].aduana)) << i;
    EXPECT_EQ(l.CostoUnitario, Mdb(esperado[i - 1].nacionalizado)) << i;
  }

  DocumentoEntradaSalida encabezado;
  encabezado.EsEntrada = true;
  encabezado.TipoEntrada = 1;
  encabezado.idProveedor = QStringLiteral("P01");
  PasoImportacion::CompletarEncabezado(paso, true, encabezado);
  DocumentoEntradaSalida d = c.DocumentoParaPosteo(encabezado);
  PosteoEntradaSalida posteo(entorno());
  QString numero, error;
  ASSERT_TRUE(posteo.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error)) << error.toStdString();

  EXPECT_DOUBLE_EQ(stock("A"), 8.0);
  const QString id = QString::number(d.idDocumento);
  EXPECT_EQ(texto(QStringLiteral("SELECT CotizarEn FROM IngresoMercancia WHERE idIngreso = ") + id), "1");
  EXPECT_EQ(texto(QStringLiteral("SELECT MonedaExtranjeraUtilizada FROM IngresoMercancia WHERE idIngreso = ") + id),
            "USD");
  EXPECT_EQ(TasaImpuesto::desdeVariant(
                valor(QStringLiteral("SELECT FactorDeCambioUtilizado FROM IngresoMercancia WHERE idIngreso = ") + id)),
            Tdb("36.12345678"));
  const QString filas = QStringLiteral(" FROM MovimientoInventario_A WHERE Tipo = 0 AND idIngreso = ") + id +
                        QStringLiteral(" AND Cant = ");
  EXPECT_EQ(monto(QStringLiteral("SELECT CostoUnitario") + filas + QStringLiteral("2")), Mdb("465.1257"));
  EXPECT_EQ(monto(QStringLiteral("SELECT CostoTotalNeto") + filas + QStringLiteral("2")), Mdb("930.2514"));
  EXPECT_EQ(monto(QStringLiteral("SELECT CostoUnitario") + filas + QStringLiteral("1")), Mdb("1395.3769"));
  EXPECT_EQ(texto(QStringLiteral("SELECT EsImportado") + filas + QStringLiteral("1")), "1");
  EXPECT_EQ(TasaImpuesto::desdeVariant(valor(QStringLiteral("SELECT Ext_FactorCambioDEF") + filas + QStringLiteral("1"))),
            Tdb("36.12345678"));
  // The header's amounts are the landed costs with their tax.
  EXPECT_EQ(monto(QStringLiteral("SELECT SubTotal FROM IngresoMercancia WHERE idIngreso = ") + id),
            Mdb("2325.6283"));
}

TEST_P(EntradaImportada, SinLiquidacionAceptadaNoSePostea) {
  clsRenglonESInventario c(impuestoGeneral(), std::make_shared<ConsultasMercanciaDB>(db_, QStringLiteral("DEF")),
                           QStringLiteral("DEF"));
  c.SetModoImportado(true);
  agregar(c, "2", "10");
  const auto cerrada = [](const typeDatosImportacion&, qint32) { return RespuestaCostosImportacion{}; };
  const PasoImportacion::Resultado paso = PasoImportacion::ValidarImportacion(c, true, QString(), cerrada);
  EXPECT_FALSE(paso.Continuar);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM IngresoMercancia")).toInt(), 0);
  EXPECT_DOUBLE_EQ(stock("A"), 5.0);
}

VELMORA_EN_CADA_MOTOR(EntradaImportada);

}  // namespace
