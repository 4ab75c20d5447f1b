// A cashier's rights at the till as the group's permission tree grants them
// (the program's own tree, where the administrator ticks "Caja y Bancos",
// "Movimiento de Caja" and "Abrir y cerrar cajas"): the hub and the cash
// register window open, the shift may be opened and closed and an advance
// authorised; a group without them is refused. The real security service
// answers, on each engine.
#include <gtest/gtest.h>

#include <set>

#include "PruebaSeguridad.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "anticipos/AutorizacionCajaAplicacion.h"
#include "caja/DialogosCajaAplicacion.h"
#include "caja/SesionCaja.h"
#include "fichas/ui/AperturaFichas.h"
#include "pos/PuntoDeVenta.h"
#include "pos/ui/frmPuntoDeVenta.h"
#include "ui/frmCaja.h"
#include "IdentificadoresReales.h"

namespace {

class PermisosCajaDelArbol : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(seguridad_.get());
    grupo(QStringLiteral("CAJEROS"));
    grupo(QStringLiteral("VENTAS"));
    usuario(QStringLiteral("ANA"), QStringLiteral("CAJEROS"));
    usuario(QStringLiteral("BETO"), QStringLiteral("VENTAS"));
    // What ticking the branches in the tree stores for the cashiers: the
    // hub, the register window, open and close, an advance.
    for (int p : {50000000, 52000000, 20045, 20033, 74000000, 125, 547}) conceder(QStringLiteral("CAJEROS"), p);
    // The sellers only sell.
    conceder(QStringLiteral("VENTAS"), 20033);
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaSeguridad::TearDown();
  }
};

TEST_P(PermisosCajaDelArbol, TheCashierOpensTheRegisterAndClosesTheShift) {
  const struct {
    const char* usuario;
    bool caja;
  } casos[] = {{"ANA", true}, {"BETO", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.usuario);
    UsuarioActual::establecer(QString::fromLatin1(c.usuario));
    seguridad_->ReiniciarCacheAdministrador();
    // Both reach the hub.
    frmPuntoDeVenta hub({}, &db_);
    EXPECT_TRUE(hub.PermisoOK());
    SesionCaja sesion;
    sesion.idEstacion = reales::Estacion(1);
    sesion.idCompania = sesion.idSedeCompania = QStringLiteral("DEF");
    sesion.usuario = QString::fromLatin1(c.usuario);
    frmCaja caja(&db_, sesion);
    EXPECT_EQ(caja.PermisoOK(), c.caja);
    DialogosCajaAplicacion dialogos;
    EXPECT_EQ(dialogos.Permitido(frmCaja::kPermisoAbrirCerrar, false), c.caja);
    AutorizacionCajaAplicacion autorizacion;
    EXPECT_EQ(autorizacion.Autorizar(547, false, nullptr), c.caja);
  }
}

// A cashier whose group was given the hub and the whole "Caja" branch of
// the tree, but not the office's "Caja y Bancos \ Operaciones \ Movimiento
// de Caja", opens the register from the till's "&Caja" button: there the
// right to open and close the register is the door. Elsewhere the window
// still asks the office's right, and a till user without the branch is
// still refused.
TEST_P(PermisosCajaDelArbol, TheTillsButtonOpensTheRegisterWithTheCajaBranchAlone) {
  grupo(QStringLiteral("CAJA"));
  usuario(QStringLiteral("CARLA"), QStringLiteral("CAJA"));
  for (int p : {20033, 74000000, 125, 406, 407, 463, 473, 512, 493, 341, 547, 548, 622, 1614, 1615, 20043, 20047,
                26069, 613, 614})
    conceder(QStringLiteral("CAJA"), p);
  const struct {
    const char* usuario;
    bool desdeLaCaja;  // opened by the till's button
    bool abre;
  } casos[] = {{"CARLA", true, true}, {"CARLA", false, false}, {"BETO", true, false}, {"ANA", false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.usuario) + (c.desdeLaCaja ? " from the till" : " from the office"));
    UsuarioActual::establecer(QString::fromLatin1(c.usuario));
    seguridad_->ReiniciarCacheAdministrador();
    SesionCaja sesion;
    sesion.idEstacion = reales::Estacion(1);
    sesion.idCompania = sesion.idSedeCompania = QStringLiteral("DEF");
    sesion.usuario = QString::fromLatin1(c.usuario);
    frmCaja caja(&db_, sesion);
    if (c.desdeLaCaja) caja.local_InfoAdicional(PuntoDeVenta::OrigenFichaCaja());
    EXPECT_EQ(caja.PermisoOK(), c.abre);
    // Its opening and closing answer to their own right, as before.
    EXPECT_EQ(caja.PermitirEdicion(), c.abre);
    // Refused at the till, the right named is the till's own.
    if (!c.abre)
      EXPECT_EQ(caja.property(AperturaFichas::kPropiedadPermiso).toInt(),
                c.desdeLaCaja ? frmCaja::kPermisoAbrirCerrar : frmCaja::kPermiso);
  }
}

VELMORA_EN_CADA_MOTOR(PermisosCajaDelArbol);

}  // namespace
