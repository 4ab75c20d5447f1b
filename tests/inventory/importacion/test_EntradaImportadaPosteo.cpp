// An import entry saved on each engine: its lines in dollars, the customs
// settlement accepted and spread over them, then posted. The stock grows by
// the quantities, each ledger row carries its landed unit cost and the
// import marks, the header its currency and customs factor with every
// decimal; a settlement that is not accepted posts nothing; two stations
// posting import entries of one item at once both add their stock; a
// station killed at any step of the posting leaves nothing of its entry.
#include <gtest/gtest.h>

#include <barrier>

#include "../mercancia/PruebaMercanciaDB.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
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

  // The import entry of two lines of A (2 at FOB 10, 1 at FOB 30) with
  // freight 8 accepted, saved on `db`; false with the reason.
  static bool guardarEn(clsDB& db, QString& error, std::function<bool(const QString&)> antesDe = {}) {
    clsRenglonESInventario c(impuestoGeneral(), std::make_shared<ConsultasMercanciaDB>(db, QStringLiteral("DEF")),
                             QStringLiteral("DEF"));
    c.SetModoImportado(true);
    for (const auto& [cant, fob] : {std::pair{"2", "10"}, std::pair{"1", "30"}}) {
      DatosLineaMercancia d = linea("A", cant, fob, "0", true);
      d.ClaseI = 0;
      d.CostoImportacion.Ext_Moneda = QStringLiteral("USD");
      d.CostoImportacion.Ext_FactorCambio = d.CostoImportacion.Ext_FactorCambioDEF = Tdb("36.12345678");
      bool condensar = false;
      if (c.Agregar(d, condensar) < 1) return false;
    }
    const auto pedir = [](const typeDatosImportacion& propuesta, qint32) {
      RespuestaCostosImportacion r;
      r.Aceptado = true;
      r.Datos = propuesta;
      r.Datos.Liquidacion.Ext_CostoUnitarioFlete = Mp("8");
      return r;
    };
    const PasoImportacion::Resultado paso = PasoImportacion::ValidarImportacion(c, true, QString(), pedir);
    if (!paso.Continuar) return false;
    DocumentoEntradaSalida encabezado;
    encabezado.EsEntrada = true;
    encabezado.TipoEntrada = 1;
    encabezado.idProveedor = QStringLiteral("P01");
    PasoImportacion::CompletarEncabezado(paso, true, encabezado);
    DocumentoEntradaSalida d = c.DocumentoParaPosteo(encabezado);
    PosteoEntradaSalida posteo(entorno(std::move(antesDe)));
    QString numero;
    return posteo.ValidarEntradaSalidaInventario(d, nullptr, db, numero, error);
  }
  int cuantos(const char* tabla) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla)).toInt();
  }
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
    r.Datos.Liquidacion.Ext_CostoUnitarioFlete = Mp("8");
    r.Datos.Liquidacion.Imp_PctArancel = Tdb("0.1");
    r.Datos.Liquidacion.Imp_PctNac = r.Datos.Liquidacion.Imp_PctNac2 = Tdb("0.005");
    r.Datos.Agente.ComisionAgenteAduanal = Mp("50");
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
    EXPECT_EQ(l.CostoImportacion.Ext_CostoUnitario, Mp(esperado[i - 1].cif)) << i;
    EXPECT_EQ(l.CostoImportacion.Imp_ValorAduana, Mp(esperado[i - 1].aduana)) << i;
    EXPECT_EQ(l.CostoUnitario, Mp(esperado[i - 1].nacionalizado)) << i;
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
  EXPECT_EQ(monto(QStringLiteral("SELECT CostoUnitario") + filas + QStringLiteral("2")), Mp("465.1257"));
  EXPECT_EQ(monto(QStringLiteral("SELECT CostoTotalNeto") + filas + QStringLiteral("2")), Mp("930.2514"));
  EXPECT_EQ(monto(QStringLiteral("SELECT CostoUnitario") + filas + QStringLiteral("1")), Mp("1395.3769"));
  EXPECT_EQ(texto(QStringLiteral("SELECT EsImportado") + filas + QStringLiteral("1")), "1");
  EXPECT_EQ(TasaImpuesto::desdeVariant(valor(QStringLiteral("SELECT Ext_FactorCambioDEF") + filas + QStringLiteral("1"))),
            Tdb("36.12345678"));
  // The header's amounts are the landed costs with their tax.
  EXPECT_EQ(monto(QStringLiteral("SELECT SubTotal FROM IngresoMercancia WHERE idIngreso = ") + id),
            Mp("2325.6283"));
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

TEST_P(EntradaImportada, DosEstacionesConEntradasImportadasSumanAmbas) {
  std::barrier juntos(2);
  bool ok[2] = {false, false};
  QString error[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    juntos.arrive_and_wait();
    ok[i] = guardarEn(otra, error[i]);
  });
  EXPECT_TRUE(ok[0]) << error[0].toStdString();
  EXPECT_TRUE(ok[1]) << error[1].toStdString();
  EXPECT_DOUBLE_EQ(stock("A"), 11.0);
  EXPECT_EQ(cuantos("IngresoMercancia"), 2);
  EXPECT_EQ(cuantos("MovimientoInventario_A"), 4);
  // Both at the landed cost of the line of two: (10 + 1.6) x 36.12345678.
  EXPECT_EQ(cuantos("MovimientoInventario_A WHERE Cant = 2 AND CostoUnitario = 419.0321"), 2);
}

TEST_P(EntradaImportada, UnaEstacionMuertaEnCualquierPasoNoDejaNada) {
  for (const QString& paso : PosteoEntradaSalida::Pasos()) {
    // An entry without opposite lines has no companion to post.
    if (paso == QLatin1String("opuesto")) continue;
    SCOPED_TRACE(paso.toStdString());
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      QString error;
      guardarEn(db, error, [&](const QString& p) {
        if (p == paso) detenerse();
        return true;
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_DOUBLE_EQ(stock("A"), 5.0);
    EXPECT_EQ(cuantos("IngresoMercancia"), 0);
    EXPECT_EQ(cuantos("MovimientoInventario_A"), 0);
  }
  QString error;
  ASSERT_TRUE(guardarEn(db_, error)) << error.toStdString();
  EXPECT_DOUBLE_EQ(stock("A"), 8.0);
}

VELMORA_EN_CADA_MOTOR(EntradaImportada);

}  // namespace
