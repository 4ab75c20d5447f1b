// The receipt and vouchers of a payment on account, the invoicing of the
// credit sales it settled in full, and the statement's reprint and void
// of a chosen payment, on each engine.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ValoresReporte.h"
#include "FixtureCuentas.h"
#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "busqueda/ArgumentosVentanaBusqueda.h"
#include "busqueda/ResultadoVentanaBusqueda.h"
#include "clsRecordset.h"
#include "cuentas/ComprobantesPagoCuenta.h"
#include "cuentas/DerechosCuenta.h"
#include "cuentas/ReimpresionPagosCuenta.h"

namespace {

// Keeps every report request in order instead of printing it. Setting `disponible` to false plays
// an installation without a report engine.
class ReportesGrabados : public IServicioReportes {
 public:
  bool disponible = true;
  std::vector<Solicitud> pedidos;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
};

// Fixture that puts the recording report service in the registry for the length of each case.
class Comprobantes : public PruebaCuentas {
 protected:
  void SetUp() override {
    PruebaCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The fixture and the registry share the recorder, so a case can read the requests that the
    // code under test sent through the registry.
    reportes_ = std::make_shared<ReportesGrabados>();
    RegistroServicios::Instalar<IServicioReportes>(reportes_);
  }
  void TearDown() override {
    // Withdrawn before the base is torn down, so that a later test does not find this recorder in
    // the registry.
    RegistroServicios::Retirar<IServicioReportes>();
    PruebaCuentas::TearDown();
  }
  // Returns the highest idVenta, which is the row just inserted because nobody else adds sales
  // during the case.
  QString venta(bool realizada, bool anulada) {
    sql(QStringLiteral("INSERT INTO Ventas (VentaRealizada, Anulado) VALUES (%1, %2)")
            .arg(realizada ? 1 : 0)
            .arg(anulada ? 1 : 0));
    return valor("SELECT MAX(idVenta) FROM Ventas").toString();
  }
  std::shared_ptr<ReportesGrabados> reportes_;
};

TEST_P(Comprobantes, ElReciboDeCadaCuentaYSusComprobantes) {
  const qint32 fc = movimiento("CXCOBRAR", "VENTA", "-50");
  const qint32 cobro = pago("CXCOBRAR", "50", {{fc, "50"}});
  banco(cobro);
  banco(cobro, 0, "DEPCHQ");
  retencion(cobro, "");  // a customer's voucher names no supplier
  const qint32 fp = movimiento("CXPAGAR", "COMPRA", "-80");
  const qint32 pagoProveedor = pago("CXPAGAR", "80", {{fp, "80", "2"}});
  banco(pagoProveedor);
  banco(pagoProveedor);
  retencion(pagoProveedor);
  const qint32 fe = movimiento("PERSONAL", "P.SUELDO", "-300");
  const qint32 sueldo = pago("PERSONAL", "300", {{fe, "300"}});
  const QString pid = QString::number(pagoProveedor);

  struct Caso {
    qint32 pago;
    std::vector<qint16> reportes;
    QString titulo, etiqueta, nombre;
  };
  // The order of the numbers is checked too, with the receipt, 70, first. The collection has two
  // bank movements but a single 75, as the DEPCHQ one gets no voucher, and its withholding without
  // a supplier adds no 105. The supplier's payment has two ordinary bank movements and so 75
  // twice. The staff receipt has an empty account title, label and name.
  const Caso casos[] = {
      {cobro, {70, 75}, QStringLiteral("Cuentas por Cobrar"), QStringLiteral("Cliente:"), QStringLiteral("CLIENTE UNO")},
      {pagoProveedor, {70, 105, 75, 75}, QStringLiteral("Cuentas por Pagar"), QStringLiteral("Acreedor:"),
       QStringLiteral("PROVEEDOR UNO")},
      {sueldo, {70}, {}, {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pago);
    // The recorder is shared by the three payments, so it is emptied before each one.
    reportes_->pedidos.clear();
    ComprobantesPagoCuenta comprobantes(db_);
    EXPECT_TRUE(comprobantes.ReciboPago(c.pago, true, true));
    std::vector<qint16> numeros;
    for (const auto& s : reportes_->pedidos) numeros.push_back(s.Numero);
    EXPECT_EQ(numeros, c.reportes);
    const auto& recibo = reportes_->pedidos.front();
    EXPECT_EQ(recibo.Titulo, QStringLiteral("Comprobante / Recibo de Pago\r\n") + c.titulo);
    EXPECT_EQ(ValoresReporte(recibo.Parametros),
              (QStringList{QStringLiteral("Etiqueta:TextoMostrado=") + c.etiqueta,
                           QStringLiteral("idPagoCuenta:Entero=%1").arg(c.pago),
                           QStringLiteral("Nombre:TextoMostrado=") + c.nombre}));
    EXPECT_TRUE(recibo.VistaPrevia);
  }
  // The cheque vouchers name their own bank movements only.
  reportes_->pedidos.clear();
  ComprobantesPagoCuenta(db_).ImprimirComprobantesCheque(pagoProveedor);
  ASSERT_EQ(reportes_->pedidos.size(), 2u);
  // The supplier's two bank movements were the last ones inserted, so their ids are ultimoBanco_ -
  // 1 and ultimoBanco_. Adding another bank movement after them would break these two checks.
  EXPECT_EQ(ValoresReporte(reportes_->pedidos[0].Parametros),
            QStringList{QStringLiteral("idMovimiento:Entero=%1").arg(ultimoBanco_ - 1)});
  EXPECT_EQ(ValoresReporte(reportes_->pedidos[1].Parametros),
            QStringList{QStringLiteral("idMovimiento:Entero=%1").arg(ultimoBanco_)});
  EXPECT_EQ(reportes_->pedidos[0].Titulo, QStringLiteral("Comprobante de Cheque"));
  EXPECT_TRUE(pid.size() > 0);
}

TEST_P(Comprobantes, SinMotorDeReportesSeAvisaUnaVezYNoSeImprimeNada) {
  const qint32 fp = movimiento("CXPAGAR", "COMPRA", "-80");
  const qint32 p = pago("CXPAGAR", "80", {{fp, "80"}});
  // With a bank movement and a withholding, several documents are due, yet the missing engine must
  // be reported only once.
  banco(p);
  retencion(p);
  reportes_->disponible = false;
  MensajesGuionados m;
  EXPECT_FALSE(ComprobantesPagoCuenta(db_).ReciboPago(p, true, true));
  EXPECT_TRUE(reportes_->pedidos.empty());
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_EQ(m.ultima().texto, QString::fromUtf8("La impresión de comprobantes no está disponible en esta instalación."));
}

TEST_P(Comprobantes, SeFacturanSoloLasVentasFiniquitadasQueEsperabanElPago) {
  // Five sales, of which just the first meets every condition. Each of the others fails one: not
  // paid in full, not marked for invoicing, voided, or not completed.
  const QString completa = venta(true, false);
  const QString parcial = venta(true, false);
  const QString sinMarca = venta(true, false);
  const QString anulada = venta(true, true);
  const QString pendiente = venta(false, false);
  // Posts the debt of a sale, linked to it by its id, and sets the mark that asks for an invoice
  // once it is settled.
  auto mov = [&](const QString& v, const char* monto, bool marcada) {
    const qint32 id = movimiento("CXCOBRAR", "VENTA", monto, v.toInt());
    if (marcada)
      sql(QStringLiteral("UPDATE MovimientoCuenta SET FacturarAlFiniquitarPago = 1 WHERE idMovimientoCuenta = %1")
              .arg(id));
    return id;
  };
  const qint32 m1 = mov(completa, "-33.3333", true);
  const qint32 m2 = mov(parcial, "-50", true);
  const qint32 m3 = mov(sinMarca, "-10", false);
  const qint32 m4 = mov(anulada, "-10", true);
  const qint32 m5 = mov(pendiente, "-10", true);
  // The amounts add up to 93.3333. The first debt is covered to the last ten-thousandth, while the
  // second gets 30 of 50 and keeps 20 open.
  const qint32 p =
      pago("CXCOBRAR", "93.3333", {{m1, "33.3333"}, {m2, "30"}, {m3, "10"}, {m4, "10"}, {m5, "10"}});
  std::vector<qint32> facturadas;
  // The callback takes the place of the real invoicing and records the sale ids, so the case sees
  // which sales were handed over as well as the returned count.
  ComprobantesPagoCuenta c(db_, nullptr, [&](qint32 v) {
    facturadas.push_back(v);
    return true;
  });
  EXPECT_EQ(c.FacturarVentasFiniquitadas(p), 1);
  EXPECT_EQ(facturadas, std::vector<qint32>{completa.toInt()});
}

class Reimpresion : public Comprobantes {
 protected:
  // The search window: runs the query as the generic window would, keeps
  // what it was asked, and picks the row at `elegir` (-1: none).
  ReimpresionPagosCuenta::Buscar buscar(int elegir) {
    return [this, elegir](const ArgumentosVentanaBusqueda& a, ResultadoVentanaBusqueda& r) {
      pedido_ = a;
      filas_.clear();
      clsRecordset rs;
      // The query really runs on the engine, with the row limit put in by that engine's own
      // syntax, so SQL that one engine rejects fails here.
      if (!db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(a.LimiteRegistro, a.vSQL))) return false;
      // The first column must be the payment's id, since the chosen value is taken from it.
      for (; !rs.Eof(); rs.MoveNext()) filas_.push_back(rs.Entero(rs.NombreCampo(0)));
      r.TotalRegistros = static_cast<qint32>(filas_.size());
      // An index outside the list leaves Resultado unset, which is how a window closed without a
      // choice looks to the caller.
      if (elegir >= 0 && elegir < static_cast<int>(filas_.size())) r.Resultado = QString::number(filas_[elegir]);
      return true;
    };
  }
  ArgumentosVentanaBusqueda pedido_;
  std::vector<qint32> filas_;
};

TEST_P(Reimpresion, LosPagosOfrecidosSonLosDeLaCuentaYLaCompania) {
  const qint32 f1 = movimiento("CXCOBRAR", "VENTA", "-10");
  const qint32 f2 = movimiento("CXCOBRAR", "VENTA", "-10");
  const qint32 f3 = movimiento("CXCOBRAR", "VENTA", "-10");
  const qint32 n = movimiento("CXCOBRAR", "NCREDITO", "10");
  const qint32 otra = movimiento("CXCOBRAR", "VENTA", "-10");
  // Moved to another company before it is paid, so the payment that settles it must not be
  // offered.
  sql(QStringLiteral("UPDATE MovimientoCuenta SET idCompania = 'OTRA' WHERE idMovimientoCuenta = %1").arg(otra));
  const qint32 fp = movimiento("CXPAGAR", "COMPRA", "-10");
  const qint32 uno = pago("CXCOBRAR", "10", {{f1, "10"}});
  const qint32 anulado = pago("CXCOBRAR", "10", {{f2, "10"}});
  sql(QStringLiteral("UPDATE PagosCuenta SET Anulado = 1 WHERE idPagoCuenta = %1").arg(anulado));
  // A payment with no money in it, where a credit note of 10 settles a debt of 10. It must still
  // be offered, as a single row.
  const qint32 soloCredito = pago("CXCOBRAR", "0", {{f3, "10"}}, {{n, "10"}});
  pago("CXCOBRAR", "10", {{otra, "10"}});
  pago("CXPAGAR", "10", {{fp, "10"}});

  DerechosGrabados d(db_);
  ReimpresionPagosCuenta r(db_, sesion_, buscar(-1));
  EXPECT_FALSE(r.ReimprimirAnularPago(ClaseCuenta::Cobrar, false));
  // Of the five payments made, the voided one, the other company's and the supplier's drop out.
  EXPECT_EQ(filas_, (std::vector<qint32>{soloCredito, uno})) << "newest first, no companion, none voided";
  EXPECT_EQ(pedido_.TituloVentana, QStringLiteral("Seleccione el Pago a Reimprimir"));
  EXPECT_EQ(pedido_.TamanoColumna, QStringLiteral("-!--"));
  EXPECT_EQ(pedido_.LimiteRegistro, 2500);
  EXPECT_TRUE(reportes_->pedidos.empty()) << "printed without a choice";
}

TEST_P(Reimpresion, ReimprimirNoPideDerechosYAnularPideLaRuta) {
  const qint32 f = movimiento("CXCOBRAR", "VENTA", "-10");
  const qint32 p = pago("CXCOBRAR", "10", {{f, "10"}});
  // The payment is made in cash, and that decides which route right the void will ask for.
  caja(p, "10");
  DerechosGrabados d(db_);
  MensajesConPausa m;
  // Reprinting with no right at all.
  EXPECT_FALSE(ReimpresionPagosCuenta(db_, sesion_, buscar(0)).ReimprimirAnularPago(ClaseCuenta::Cobrar, false));
  // The report was printed although the call returned false: true is kept for a void, after which
  // the tab has to reload.
  ASSERT_EQ(reportes_->pedidos.size(), 1u);
  EXPECT_EQ(reportes_->pedidos[0].Numero, 70);
  // Voiding without a route right: refused before the list.
  filas_.clear();
  EXPECT_FALSE(ReimpresionPagosCuenta(db_, sesion_, buscar(0)).ReimprimirAnularPago(ClaseCuenta::Cobrar, true));
  EXPECT_TRUE(m.Dijo(QString::fromUtf8("No tiene permiso para realizar esta función")));
  // Still empty, so the search was never run: the refusal came before the list.
  EXPECT_TRUE(filas_.empty());
  // With the bank right only, the list opens but the cash payment asks the
  // cash right.
  d.propios = {DerechosCuenta::De(ClaseCuenta::Cobrar).PagoPorBanco};
  // The earlier refusal starts with the same words, so without clearing it the next check would
  // pass on the old message.
  m.limpiar();
  EXPECT_FALSE(ReimpresionPagosCuenta(db_, sesion_, buscar(0)).ReimprimirAnularPago(ClaseCuenta::Cobrar, true));
  EXPECT_FALSE(filas_.empty());
  EXPECT_TRUE(m.Dijo(QString::fromUtf8("No tiene permiso")));
  // Being refused after the choice must leave the payment as it was.
  EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM PagosCuenta WHERE idPagoCuenta = %1").arg(p)).toInt(), 0);
  // With the cash right it is voided and the tab reloads.
  d.propios = {DerechosCuenta::De(ClaseCuenta::Cobrar).PagoPorCaja};
  // Queues the yes for the confirmation that the void asks.
  m.responder(vb::Yes);
  EXPECT_TRUE(ReimpresionPagosCuenta(db_, sesion_, buscar(0)).ReimprimirAnularPago(ClaseCuenta::Cobrar, true));
  EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM PagosCuenta WHERE idPagoCuenta = %1").arg(p)).toInt(), 1);
  // The staff tab offers neither.
  EXPECT_FALSE(ReimpresionPagosCuenta(db_, sesion_, buscar(0)).ReimprimirAnularPago(ClaseCuenta::Personal, false));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Comprobantes);
// A derived fixture is a suite of its own: it does not inherit the cases of Comprobantes, and its
// own run only if it is instantiated too.
VELMORA_EN_CADA_MOTOR(Reimpresion);
