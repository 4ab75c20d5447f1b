// The register's payment window as a cash-in asks for it: the cash-register
// origin and the amount, the drawer left shut (the cash-in opens it after
// its commit), and a cancelled window leaving no lines and the cancel told.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosPerifericos.h"
#include "cobros/IVentanasCobro.h"
#include "movimientos/PagoEntradaCajaVentanas.h"
#include "pagos/LineaFormaDePago.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class GavetaContada : public ServiciosPerifericos {
 public:
  int veces = 0;
  bool AbrirGaveta(bool, bool) override {
    ++veces;
    return true;
  }
};

class VentanaPagos : public IVentanasCobro {
 public:
  bool acepta = true;
  std::vector<const char*> montos;
  AperturaFormaDePago vista;
  bool PrepararFormaDePago(const AperturaFormaDePago&, PagosVenta&) override { return true; }
  bool MostrarFormaDePago(const AperturaFormaDePago& a, PagosVenta& p) override {
    vista = a;
    for (const char* m : montos) {
      LineaFormaDePago l;
      l.idFormaDePago = QStringLiteral("EFECTIVO");
      l.Monto = M(m);
      p.AgregarLinea(l);
    }
    return acepta;
  }
};

TEST(PagoEntradaCajaVentanas, NiAbreLaGavetaNiDejaLineasAlCancelar) {
  const struct {
    const char* nombre;
    bool acepta;
    std::vector<const char*> montos;
    bool resultado;
    int lineas;  // cash lines are merged when the change is settled
    const char* total;
  } casos[] = {
      {"aceptado", true, {"100", "50"}, true, 1, "150"},
      {"cancelado", false, {"100"}, false, 0, "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    GavetaContada gaveta;
    VentanaPagos ventana;
    ventana.acepta = c.acepta;
    ventana.montos = c.montos;
    PrestarServicio<ServiciosPerifericos>(&gaveta);
    PrestarServicio<IVentanasCobro>(&ventana);
    PagosVenta lineas;
    EXPECT_EQ(PagoEntradaCajaVentanas().Solicitar(lineas, M("150")), c.resultado);
    EXPECT_EQ(lineas.Renglones(), c.lineas);
    EXPECT_EQ(lineas.TotalImporte(), M(c.total));
    EXPECT_EQ(gaveta.veces, 0);
    EXPECT_EQ(ventana.vista.origen, PagoEntradaCajaVentanas::kOrigenCaja);
    EXPECT_EQ(ventana.vista.aPagar, M("150"));
    EXPECT_EQ(mensajes.preguntas().size(), c.resultado ? 0u : 1u);
    RegistroServicios::Retirar<IVentanasCobro>();
    RegistroServicios::Retirar<ServiciosPerifericos>();
  }
}

}  // namespace
