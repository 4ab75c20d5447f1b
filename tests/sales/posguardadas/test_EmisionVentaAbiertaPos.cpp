// The issue of the stored sale the keyboard point of sale shows: which
// route prints it, when the customer card is offered first, and that a
// refused right prints nothing, on each engine.
#include <QStringList>

#include "MensajesGuionados.h"
#include "PruebaVentasPos.h"
#include "documentos/IRutasEmisionFactura.h"
#include "pos/EmisionVentaAbiertaPos.h"
#include "venta/clsRegistroVenta.h"

namespace {

// Stands in for the print routes: each print call is noted as text in `emitidos` and answered with
// `resultado`, so a print that fails still leaves its entry.
class RutasGrabadas : public IRutasEmisionFactura {
 public:
  bool fiscal = false;
  bool resultado = true;
  QStringList emitidos;
  bool ImpresoraFiscalHabilitada() override { return fiscal; }
  bool ImprimirVentaFiscal(qint32 idVenta) override {
    emitidos << QStringLiteral("fiscal %1").arg(idVenta);
    return resultado;
  }
  bool ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) override {
    emitidos << QStringLiteral("reporte %1 %2").arg(idVenta).arg(tipo);
    return resultado;
  }
  // The point of sale's own layout is asked for by name.
  bool ImprimirDocumentoReporte(qint32 idVenta, qint32 tipo, const OpcionesReporte& o) override {
    // The suffix tells this route from the plain invoice report: sale 7 of type 0 gives "reporte 7
    // 0 caja" here with the point of sale option set, but "reporte 7 0" through
    // ImprimirFacturaReporte.
    emitidos << QStringLiteral("reporte %1 %2%3").arg(idVenta).arg(tipo).arg(o.EsPuntoDeVenta ? QStringLiteral(" caja") : QString());
    return resultado;
  }
};

class EmisionPos : public PruebaVentasPos {
 protected:
  Instalado<ServiciosSeguridad, SeguridadPos> seguridad_;
  MensajesGuionados mensajes_;
};

TEST_P(EmisionPos, TheShownSaleIsIssuedByItsRouteAndOnlyWithItsRight) {
  struct Caso {
    const char* nombre;
    const char* cliente;
    const char* total;
    // The rights granted for the case: 174 lets a sale with a positive total through, 409 one with
    // a negative total, and neither stands in for the other.
    std::set<qint32> derechos;
    bool fiscal, mexico, imprime;
    bool ofreceFicha;
    const char* emitido;  // "%1" the sale; empty: nothing printed
    bool resultado;
  };
  const Caso casos[] = {
      {"an invoice", "C1", "100", {174}, false, false, true, false, "reporte %1 0 caja", true},
      {"the walk-in customer with the right", "DEF", "100", {174}, false, false, true, false, "reporte %1 0 caja", true},
      {"the walk-in customer without the right: the card first, then refused", "DEF", "100", {}, false, false, true,
       true, "", false},
      {"another customer without the right is refused too", "C1", "100", {}, false, false, true, false, "", false},
      {"a credit note needs its own right", "C1", "-40", {174}, false, false, true, false, "", false},
      {"a credit note with its right", "C1", "-40", {409}, false, false, true, false, "reporte %1 0 caja", true},
      {"the fiscal printer in every country", "C1", "100", {174}, true, true, true, false, "fiscal %1", true},
      {"a Mexican company prints the delivery note", "C1", "100", {174}, false, true, true, false, "reporte %1 1 caja", true},
      {"a failed print", "C1", "100", {174}, false, false, false, false, "reporte %1 0 caja", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Venta v;
    v.cliente = c.cliente;
    v.subTotal = c.total;
    const qint32 id = venta(v);
    seguridad_->concedidos = c.derechos;
    // A new recorder for each case, so `emitidos` holds only what this case printed.
    auto rutas = std::make_shared<RutasGrabadas>();
    rutas->fiscal = c.fiscal;
    rutas->resultado = c.imprime;
    // The document gets just the key and the customer. The total is written only to the stored
    // row, so the credit note cases (-40) depend on the sign being read from there.
    clsRegistroVenta documento(nullptr, {}, &db_);
    EncabezadoVenta e;
    e.idVenta = id;
    e.idCliente = QString::fromLatin1(c.cliente);
    documento.Encabezado(e);
    int fichas = 0;
    const bool r = EmisionVentaAbiertaPos(db_, rutas, [&] { return c.mexico; })
                       .Emitir(documento, QString::fromLatin1(c.cliente), [&] { ++fichas; });
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(fichas, c.ofreceFicha ? 1 : 0);
    // The whole list is compared, so a second print or another route fails the case too. An empty
    // `emitido` demands that no route was called, while the failed print expects its entry
    // although the result is false.
    EXPECT_EQ(rutas->emitidos, *c.emitido ? QStringList{QString::fromLatin1(c.emitido).arg(id)} : QStringList{});
  }
}

// A sale not stored yet has nothing to issue.
TEST_P(EmisionPos, ASaleWithoutARowIsNotIssued) {
  // The right is granted so that a refusal can't come from its absence; what stops the issue is
  // the header without a stored sale.
  seguridad_->concedidos = {174};
  auto rutas = std::make_shared<RutasGrabadas>();
  clsRegistroVenta documento(nullptr, {}, &db_);
  int fichas = 0;
  EXPECT_FALSE(EmisionVentaAbiertaPos(db_, rutas, [] { return false; }).Emitir(documento, QStringLiteral("DEF"), [&] {
    ++fichas;
  }));
  // Not even the card is offered, although the customer is the walk-in one.
  EXPECT_EQ(fichas, 0);
  EXPECT_TRUE(rutas->emitidos.isEmpty());
}

}  // namespace

// The TEST_P bodies above run only once their suite is instantiated with parameters.
VELMORA_EN_CADA_MOTOR(EmisionPos);
