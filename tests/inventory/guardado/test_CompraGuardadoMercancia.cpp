// What the save hands the session's posting, on each engine: an import
// entry whose supplier's invoice is to be posted records that purchase,
// its link and its payable in the entry's own transaction, and its header
// keeps the import settlement; a national entry records no purchase; a
// refused purchase leaves nothing of the entry.
#include "PruebaGuardado.h"
#include "clsRecordset.h"
#include "mercancia/PasoImportacion.h"
#include "stock/CostosImportacion.h"

namespace {

// Each test saves the same two-line import entry through guardarImportada, varying whether the
// supplier's invoice is posted and which purchase permissions the session has, then reads the
// tables back with plain SQL.
class CompraGuardadoMercancia : public PruebaGuardado {
 protected:
  GuardadoMercancia::Entorno entornoSesion() {
    // No posting object is passed in. The session gets the posting environment and the purchase
    // options instead, so the purchase has to come out of the save itself.
    GuardadoMercancia::Entorno e = entornoGuardado(nullptr);
    e.EntornoPosteo = entornoPosteo();
    PosteoCompra::Opciones o;
    o.sesion.idCompania = o.sesion.idSedeCompania = QStringLiteral("DEF");
    o.sesion.usuario = QStringLiteral("ALMACEN");
    o.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    o.sesion.loteAbierto = [](clsDB&) { return 0; };
    // The lambda looks in compraPermisos_ when it is called, so a test can change the set up to
    // the moment of saving. It holds this, so the environment must not outlive the fixture.
    o.permiso = [this](qint32 p) { return compraPermisos_.contains(p); };
    o.cajaAbierta = [] { return false; };
    e.Compra = o;
    return e;
  }
  // An accepted import step with four settlement amounts, which the tests look for again in the
  // saved header. The purchase flag set here is only a default that guardarImportada overwrites.
  static PasoImportacion::Resultado paso() {
    PasoImportacion::Resultado r;
    r.Continuar = true;
    r.GeneraCompraProveedor = true;
    r.Datos.NumeroPlanilla = QStringLiteral("PL-2026-031");
    r.Datos.Liquidacion.Ext_CostoModalidad = 1;
    r.Datos.Liquidacion.Ext_CostoUnitarioFOB = Mp("120.5");
    r.Datos.Liquidacion.Imp_ValorAduana = Mp("4920.9125");
    r.Datos.Liquidacion.Imp_MontoArancel = Mp("246.0456");
    return r;
  }
  // Received are 3 of A at 10 and 2 of B at 6. The purchase flag goes both into the step's result
  // and into the window's document, so that the two agree.
  ResultadoGuardadoMercancia guardarImportada(bool generaCompra) {
    clsRenglonESInventario c;
    agregar(c, linea("A", "3", true, "10"));
    agregar(c, linea("B", "2", true, "6"));
    DocumentoMercanciaEnVentana v = ventana(true);
    PasoImportacion::Resultado r = paso();
    r.GeneraCompraProveedor = generaCompra;
    v.EsModoImportado = true;
    v.GeneraCompraProveedor = generaCompra;
    v.Liquidacion = r.Datos;
    GuardadoMercancia::Pasos pasos;
    // The step's result is captured by value, so its flag has to be set before this line. A later
    // change to r would not reach the header.
    pasos.ValidarImportacion = [r](DocumentoEntradaSalida& d) {
      PasoImportacion::CompletarEncabezado(r, true, d);
      return true;
    };
    GuardadoMercancia g(db_, entornoSesion());
    return g.Guardar(v, c, false, false, OrigenGuardadoMercancia::Ventana, pasos);
  }
  // Payables alone is enough for the purchase to be accepted. GoogleTest builds a new fixture for
  // each test, so a test that empties the set does not affect the next one.
  QSet<qint32> compraPermisos_{PosteoCompra::kPermisoCuentasPorPagar};
};

TEST_P(CompraGuardadoMercancia, LaImportacionRegistraSuCompraYGuardaLaLiquidacion) {
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                     "('IVA', 'IVA', 0.12, 'ALICUOTA GENERAL', 0, 1)"));
  const ResultadoGuardadoMercancia r = guardarImportada(true);
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  const QString e = QString::number(r.id);
  // Exactly one row is required before its id is read, since the checks below all hang on that id.
  ASSERT_EQ(cuantos(QStringLiteral("Compras WHERE idProveedor = 'P01'")), 1);
  const qint32 compra = valor(QStringLiteral("SELECT idCompra FROM Compras WHERE idProveedor = 'P01'")).toInt();
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Compras WHERE idCompra = %1").arg(compra)).toString(),
            PosteoEntradaSalida::DescripcionCompra(r.id, true));
  // 3 x 10 + 2 x 6 = 42.
  EXPECT_EQ(valor(QStringLiteral("SELECT SubTotal FROM Compras WHERE idCompra = %1").arg(compra)).toDouble(), 42);
  // Tipo 0 marks the link of an entry; exits use 1.
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE Tipo = 0 AND idCompra = %1 AND idMovimiento = %2")
                        .arg(compra)
                        .arg(r.id)),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idCuenta = 'CXPAGAR' AND idProveedor = 'P01' AND "
                                   "CodigoOrigen = %1")
                        .arg(compra)),
            1);
  EXPECT_EQ(stock("A"), 8);
  // The header keeps the settlement the import step accepted.
  clsRecordset rs;
  // Read back through the import code's own reader, so the amounts are compared as exact decimals
  // and not as doubles.
  ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM IngresoMercancia WHERE idIngreso = ?"), {r.id}));
  ASSERT_FALSE(rs.Eof());
  typeDatosImportacion leida;
  QString motivo;
  ASSERT_TRUE(CostosImportacion::LeerDatosImportacionRs(rs, leida, &motivo)) << motivo.toStdString();
  EXPECT_EQ(leida.Liquidacion.Ext_CostoModalidad, 1);
  EXPECT_EQ(leida.Liquidacion.Ext_CostoUnitarioFOB, Mp("120.5"));
  EXPECT_EQ(leida.Liquidacion.Imp_ValorAduana, Mp("4920.9125"));
  EXPECT_EQ(leida.Liquidacion.Imp_MontoArancel, Mp("246.0456"));
  // TipoEntrada is 0 when the purchase is generated and 1 when it is not, as the next test shows.
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoEntrada FROM IngresoMercancia WHERE idIngreso = ") + e).toInt(), 0);
}

TEST_P(CompraGuardadoMercancia, SinFacturaDelProveedorNoHayCompra) {
  const ResultadoGuardadoMercancia r = guardarImportada(false);
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  // The whole table is counted, without a filter, so a purchase under any supplier would fail the
  // test.
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoEntrada FROM IngresoMercancia WHERE idIngreso = %1").arg(r.id)).toInt(),
            1);
  // The settlement is stored all the same.
  EXPECT_EQ(valor(QStringLiteral("SELECT Imp_ValorAduana FROM IngresoMercancia WHERE idIngreso = %1").arg(r.id))
                .toDouble(),
            4920.9125);
}

TEST_P(CompraGuardadoMercancia, UnaCompraRechazadaNoDejaNadaDeLaEntrada) {
  // Neither payables nor cash: the purchase is refused before BEGIN.
  compraPermisos_.clear();
  // The snapshot is compared whole after the refusal, which covers more than looking for a missing
  // entry or purchase.
  const QString antes = foto();
  const ResultadoGuardadoMercancia r = guardarImportada(true);
  EXPECT_EQ(r.estado, ResultadoGuardadoMercancia::Fallido);
  EXPECT_EQ(r.mensaje, PosteoCompra::TextoSinPermisos());
  EXPECT_EQ(foto(), antes);
}

// A TEST_P case runs only once its suite is instantiated, so this line must stay.
VELMORA_EN_CADA_MOTOR(CompraGuardadoMercancia);

}  // namespace
