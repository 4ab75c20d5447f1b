// The register window's cash advance through the payment-form window
// (offscreen, on each engine): accepted, it records both movements and
// tells so; cancelled, it writes nothing and shows no box; a register
// closed meanwhile is told after the rollback.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "../../../sales/caja/FixtureCaja.h"
#include "../../caja/DialogosGrabados.h"
#include "../SeguridadTraspasos.h"
#include "caja/AperturaCaja.h"
#include "caja/CierreCaja.h"
#include "traspasos/ui/DialogoAvanceEfectivo.h"
#include "pos/ui/frmCambioFormaDePago.h"

namespace {

// Drives the real payment-form window from code and checks what the advance writes and tells
// afterwards. The fixture prepares a card form with its terminal and opens C1; the test then
// replaces the showing of the window with a function that fills it in, cancels it or closes the
// register first. The cases share one database and run in order, so rows are compared with counts
// taken at the start of each case.
class VentanaAvance : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadTraspasos>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    // The form TDX uses a terminal, is accepted at C1 and has P1 as its terminal. The test types
    // only TDX and expects P1 in the recorded charge, so these rows must stay linked.
    sql("INSERT INTO FormasDePago (idFormaDePago, UtilizaPunto) VALUES ('TDX', 1)");
    sql("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'TDX')");
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB9', 'DEF')");
    sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('P1', 'TDX', 'CB9')");
    DialogosGrabados d(db_);
    // The float of 50 covers the 40 advanced later.
    d.montos = {Monto(50)};
    ASSERT_EQ(AperturaCaja(db_, sesion_, d, CacheCaja::Proceso()).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCaja::TearDown();
  }
  std::shared_ptr<SeguridadTraspasos> seguridad_;
};

TEST_P(VentanaAvance, AceptadoRegistraCanceladoNoEscribeYCerradaSeAvisaDespues) {
  enum class Fin { Aceptar, Cancelar, CerrarCajaAntes };
  struct Caso {
    const char* nombre;
    Fin fin;
    bool registrado;
    const char* mensaje;  // nullptr: no box at all
  };
  // The closing case goes last because the register isn't opened again after it.
  const Caso casos[] = {
      {"accepted", Fin::Aceptar, true, "Avance realizado con éxito"},
      {"cancelled", Fin::Cancelar, false, nullptr},
      {"register closed while the window was up", Fin::CerrarCajaAntes, false, "Caja Cerrada (C1)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Counts the advance's own operations only, so that rows written by a closing don't hide or
    // imitate an advance.
    const auto avances = [this] {
      return valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja IN ('PTOENT', 'PTOSAL')").toInt();
    };
    const qint32 antes = cuenta(QStringLiteral("MovimientoCaja"));
    const qint32 avancesAntes = avances();
    DialogosGrabados d(db_);
    DialogoAvanceEfectivo dialogo(db_, sesion_, d);
    // Called in place of showing the window to a user. It returns nothing, so the ASSERT inside
    // ends only this function and not the test.
    dialogo.Mostrar = [&](frmCambioFormaDePago& f) {
      f.show();
      if (c.fin == Fin::Cancelar) {
        f.bCancelar()->click();
        return;
      }
      if (c.fin == Fin::CerrarCajaAntes) {
        // The closing gets its own scripted answers, which keeps its messages out of the single
        // box expected from the advance.
        DialogosGrabados o(db_);
        o.montos = {Monto()};
        EXPECT_EQ(CierreCaja(db_, sesion_, o, {}, CacheCaja::Proceso()).Cerrar(QStringLiteral("C1"),
                                                                                QStringLiteral("Caja")),
                  CierreCaja::Resultado::Cerrada);
      }
      // Follows the cashier's order: enter the field, type the form, load it, and only then give
      // the amount and add it.
      f.EntrarFormaDePago();
      f.cmbFormaPago()->setEditText(QStringLiteral("TDX"));
      ASSERT_TRUE(f.CargarFormaDePago());
      f.txtMonto()->setText(QStringLiteral("40"));
      f.bAgregar()->click();
    };
    EXPECT_EQ(dialogo.Ejecutar(QStringLiteral("C1")), c.registrado);
    const qint32 escritas = cuenta(QStringLiteral("MovimientoCaja")) - antes;
    if (c.registrado) {
      EXPECT_EQ(escritas, 2);
      EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'PTOENT' AND idFormaDePago = "
                      "'TDX' AND idPuntoVenta = 'P1' AND Monto = 40")
                    .toInt(),
                1);
    } else {
      // The closing of the third case wrote its own rows; the advance none.
      EXPECT_EQ(avances(), avancesAntes);
    }
    if (c.mensaje) {
      // Exactly one box, checked before the first message is used in the failure text.
      ASSERT_EQ(d.mensajes.size(), 1u);
      EXPECT_TRUE(d.Dijo(QString::fromUtf8(c.mensaje))) << d.mensajes[0].texto.toStdString();
    } else {
      EXPECT_TRUE(d.mensajes.empty());
    }
    EXPECT_FALSE(d.enTransaccion);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentanaAvance);
