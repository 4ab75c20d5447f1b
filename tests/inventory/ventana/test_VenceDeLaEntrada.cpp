// A goods receipt falls due on its supplier's credit days, on each engine:
// the window proposes the due date when the supplier is confirmed, and the
// receipt, the purchase made from it and its payable keep it; a date the
// user changes is the one kept, and a supplier without credit days is due
// the same day.
#include "PruebaVentanaMercancia.h"

#include <QDateTimeEdit>

#include "ImpuestosDelPais.h"
#include "compras/ConversionEntradasCompras.h"

namespace {

using Modo = ModoFichaMercancia;

class VenceDeLaEntrada : public PruebaVentanaMercancia {
 protected:
  void SetUp() override {
    PruebaVentanaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A shop of Panama with the rates its wizard gives, read by the window
    // and by the purchase alike.
    sql(QStringLiteral("UPDATE Impuestos SET Activo = 0"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, QStringLiteral("PA")));
    e_.impuesto = {};
  }
  QDate fechaDe(const QString& consulta) { return valor(consulta).toDateTime().date(); }
};

TEST_P(VenceDeLaEntrada, LaEntradaVenceConLosDiasDeCreditoDelProveedor) {
  const QDate hoy(2026, 3, 14);
  const struct {
    const char* caso;
    const char* dias;
    qint32 propuestos;
    qint32 tecleados;  // -1: the proposal is kept
  } casos[] = {{"30 days", "30", 30, -1}, {"none", "0", 0, -1}, {"changed by hand", "30", 30, 12}};
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("UPDATE Proveedores SET DiasCredito = %1 WHERE idProveedor = 'P01'").arg(QLatin1String(c.dias)));
    PosteoEntradaSalida posteo(entorno());
    e_.posteo = &posteo;
    auto f = abrir(Modo::Entrada);
    proveedor(*f, QStringLiteral("P01"));
    ASSERT_TRUE(f->Agregar());
    EXPECT_EQ(f->dtFecha()->date(), hoy);
    EXPECT_EQ(f->dtFechaVence()->date(), hoy.addDays(c.propuestos)) << "proposed on screen";
    const qint32 dias = c.tecleados >= 0 ? c.tecleados : c.propuestos;
    if (c.tecleados >= 0) f->dtFechaVence()->setDate(hoy.addDays(c.tecleados));
    f->txtDoc(0)->setText(QStringLiteral("V-%1").arg(++n));
    f->txtDoc(1)->setText(QStringLiteral("VC-%1").arg(n));
    renglon(*f, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("10"));
    vigilados_->limpiar();
    vigilados_->responder(vb::OK).responder(vb::OK);
    QTest::mouseClick(f->bValidar(), Qt::LeftButton);
    ASSERT_FALSE(f->Agregar()) << vigilados_->ultima().texto.toStdString();
    const qint32 id = f->NumeroCC();
    ASSERT_GT(id, 0);
    EXPECT_EQ(fechaDe(QStringLiteral("SELECT Vence FROM IngresoMercancia WHERE idIngreso = %1").arg(id)),
              hoy.addDays(dias))
        << "stored with the receipt";
    EXPECT_EQ(f->dtFechaVence()->date(), hoy.addDays(dias)) << "shown once validated";
    // The purchase made from the receipt owes on that date too.
    PosteoCompra::Opciones o;
    o.sesion.idCompania = o.sesion.idSedeCompania = QStringLiteral("DEF");
    o.sesion.usuario = QStringLiteral("compras");
    o.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 16), QTime(9, 0)); };
    o.sesion.loteAbierto = [](clsDB&) { return 0; };
    o.permiso = [](qint32 p) { return p != PosteoCompra::kPermisoEfectivo; };
    o.cajaAbierta = [] { return false; };
    ConversionEntradasCompras conversion(db_, o);
    qint32 compra = 0;
    ASSERT_TRUE(conversion.ConvertirEntrada(id, compra)) << conversion.Motivo().toStdString();
    EXPECT_EQ(fechaDe(QStringLiteral("SELECT Vencimiento FROM Compras WHERE idCompra = %1").arg(compra)),
              hoy.addDays(dias));
    EXPECT_EQ(fechaDe(QStringLiteral("SELECT Vencimiento FROM MovimientoCuenta WHERE idCuenta = 'CXPAGAR' AND "
                                     "CodigoOrigen = %1")
                          .arg(compra)),
              hoy.addDays(dias))
        << "the payable";
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VenceDeLaEntrada);
