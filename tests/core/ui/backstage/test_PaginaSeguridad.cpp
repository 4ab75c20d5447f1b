/*
 * Checks the logic of the security page without clicking real widgets: which buttons a user's
 * rights enable, what a press opens, and how the switch for granting permissions behaves. A page
 * asks for its rights while it is being built and keeps the answers, so the tests set up the fakes
 * first and build the page afterwards. They then press buttons through pulsar and read the outcome
 * from its return value and from what the fakes recorded: rights asked, forms opened, ribbon calls
 * and messages.
 */
#include <gtest/gtest.h>

#include <map>

#include "FalsosBackstage.h"
#include "MensajesGuionados.h"
#include "comandos/EstadoComandos.h"
#include "ui/backstage/PaginaSeguridad.h"

namespace {

using B = PaginaSeguridad::Boton;
const QString kSeg = QStringLiteral("SEGURIDAD");

// The fakes are members so that they exist before a test body builds its first page. gtest makes a
// new fixture for every test, so a test starts with its own set of them.
class PruebaPaginaSeguridad : public ::testing::Test {
 protected:
  falsos::Sesion sesion{QStringLiteral("MARIA")};
  MensajesGuionados mensajes;
  falsos::Seguridad seguridad;
  falsos::Fichas fichas;
};

// One row of the rights table. concedidos pairs a right's number with the module it is granted in,
// and the four flags are the expected states of the buttons in the order the test checks them.
struct CasoDerechos {
  const char* nombre;
  std::vector<std::pair<qint32, const char*>> concedidos;
  bool usuario, grupos, depositos, permisos;
};

TEST_F(PruebaPaginaSeguridad, CadaBotonSigueSuPropioDerechoYLosDemasSiempreEstan) {
  const CasoDerechos casos[] = {
      {"ninguno", {}, false, false, false, false},
      {"solo usuarios", {{20027, "SEGURIDAD"}}, true, false, false, false},
      {"todos", {{20027, "SEGURIDAD"}, {20029, "SEGURIDAD"}, {20051, "SEGURIDAD"}, {26063, ""}}, true, true, true, true},
      {"sin usuarios", {{20029, "SEGURIDAD"}, {20051, "SEGURIDAD"}, {26063, ""}}, false, true, true, true},
      // Each right belongs to one module: the same number elsewhere is not it.
      {"modulo equivocado", {{20027, ""}, {26063, "SEGURIDAD"}}, false, false, false, false},
  };
  for (const CasoDerechos& c : casos) {
    SCOPED_TRACE(c.nombre);
    // All rows share one fixture, so rights left over from the row before would enable buttons
    // that this row expects to be off.
    seguridad.concedidos.clear();
    for (const auto& [p, m] : c.concedidos) seguridad.conceder(p, QString::fromLatin1(m));
    // Built inside the loop and after the grants, because a page does not notice rights that
    // change later.
    PaginaSeguridad pagina;
    EXPECT_EQ(pagina.habilitado(B::bUsuario), c.usuario);
    EXPECT_EQ(pagina.habilitado(B::bGrupos), c.grupos);
    EXPECT_EQ(pagina.habilitado(B::bDepositosUsuarios), c.depositos);
    EXPECT_EQ(pagina.habilitado(B::bPermisos), c.permisos);
    // These three are expected to be enabled in every row, even the one with no rights at all.
    EXPECT_TRUE(pagina.habilitado(B::bCambiarContrasena));
    EXPECT_TRUE(pagina.habilitado(B::bsRecycle));
    EXPECT_TRUE(pagina.habilitado(B::BSActivarPermiso));
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaPaginaSeguridad, LosDerechosSePreguntanUnaVezEnSuOrdenSinAutorizacionNiMensaje) {
  PaginaSeguridad pagina;
  // An ASSERT, not an EXPECT, since the loop below indexes four entries and would read past the
  // end of a shorter list.
  ASSERT_EQ(seguridad.preguntas.size(), 4u);
  const std::pair<qint32, QString> esperadas[] = {{20027, kSeg}, {20029, kSeg}, {20051, kSeg}, {26063, QString()}};
  for (size_t i = 0; i < 4; ++i) {
    const auto& p = seguridad.preguntas[i];
    EXPECT_EQ(p.permiso, esperadas[i].first) << i;
    EXPECT_EQ(p.modulo, esperadas[i].second) << i;
    EXPECT_EQ(p.usuario, QStringLiteral("MARIA"));
    // Asking for the state of a button must not prompt for an authorisation or show a refusal, or
    // opening the page would interrupt the user.
    EXPECT_FALSE(p.autorizacion);
    EXPECT_FALSE(p.mensaje);
  }
  // A right granted while the page lives shows only on a new page.
  seguridad.conceder(20027, kSeg);
  EXPECT_FALSE(pagina.habilitado(B::bUsuario));
  // pulsar goes by the stored state as well: it returns false, opens no form and does not ask
  // security again, so the count stays at four.
  EXPECT_FALSE(pagina.pulsar(B::bUsuario));
  EXPECT_TRUE(fichas.abiertas.empty());
  EXPECT_EQ(seguridad.preguntas.size(), 4u);
  // The temporary page asks afresh and sees the right granted above.
  EXPECT_TRUE(PaginaSeguridad().habilitado(B::bUsuario));
}

TEST_F(PruebaPaginaSeguridad, CadaBotonAbreLoSuyo) {
  seguridad.conceder(20027, kSeg).conceder(20029, kSeg).conceder(20051, kSeg).conceder(26063);
  PaginaSeguridad pagina;
  int papeleras = 0;
  // The recycle bin is reached through a callback set on the page, not through a form number, so
  // the test counts the calls itself.
  pagina.abrirPapelera = [&] { ++papeleras; };
  const std::map<B, qint32> fichasDe = {
      {B::bUsuario, 13}, {B::bGrupos, 14}, {B::bDepositosUsuarios, 52}, {B::bPermisos, 24}};
  for (const auto& [boton, ficha] : fichasDe) {
    // Emptied before each press so that the comparison proves one press opens exactly one form;
    // bGrupos, for instance, must leave just {14}.
    fichas.abiertas.clear();
    EXPECT_TRUE(pagina.pulsar(boton));
    EXPECT_EQ(fichas.abiertas, std::vector<qint32>{ficha});
  }
  fichas.abiertas.clear();
  EXPECT_TRUE(pagina.pulsar(B::bCambiarContrasena));
  EXPECT_EQ(seguridad.cambiosDeClave, 1);
  EXPECT_TRUE(pagina.pulsar(B::bsRecycle));
  EXPECT_EQ(papeleras, 1);
  EXPECT_TRUE(fichas.abiertas.empty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// The refusal must not depend on upper or lower case, and it must come before anything is touched:
// the ribbon is neither enabled nor closed and the mode stays off.
TEST_F(PruebaPaginaSeguridad, ElUsuarioDEFEnCualquierLetraNoActivaNada) {
  for (const char* u : {"DEF", "def", "Def"}) {
    SCOPED_TRACE(u);
    UsuarioActual::establecer(QString::fromLatin1(u));
    mensajes.limpiar();
    falsos::Cinta cinta;
    PaginaSeguridad pagina;
    pagina.EstablecerCommandBar(&cinta);
    EXPECT_FALSE(pagina.pulsar(B::BSActivarPermiso));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("Esta herramienta solo está disponible si inicia sesión con un usuario diferente a "
                             "\"DEF\""));
    // The mask keeps the icon bits of the message box style, so the check does not depend on which
    // buttons were asked for.
    EXPECT_EQ(mensajes.ultima().estilo & 0x70, vb::Exclamation);
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
    EXPECT_EQ(cinta.habilitados, 0);
    EXPECT_EQ(cinta.cierres, 0);
    EXPECT_FALSE(EstadoComandos::ModoActivacionPermisos());
  }
}

// With no command bar set, the press returns false before any message is shown or the mode is
// switched.
TEST_F(PruebaPaginaSeguridad, SinCintaElInterruptorNoHaceNiDiceNada) {
  PaginaSeguridad pagina;
  EXPECT_FALSE(pagina.pulsar(B::BSActivarPermiso));
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_FALSE(EstadoComandos::ModoActivacionPermisos());
}

// Pressing the switch twice must not toggle it: the second press leaves the mode on and enables
// the ribbon again, taking habilitados from 1 to 2.
TEST_F(PruebaPaginaSeguridad, ElInterruptorAbreLaCintaCierraElBackstageYEnciendeElModo) {
  falsos::Cinta cinta;
  PaginaSeguridad pagina;
  pagina.EstablecerCommandBar(&cinta);
  EXPECT_TRUE(pagina.pulsar(B::BSActivarPermiso));
  EXPECT_EQ(cinta.habilitados, 1);
  EXPECT_EQ(cinta.cierres, 1);
  EXPECT_TRUE(EstadoComandos::ModoActivacionPermisos());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Conceder permisos"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::Question | vb::OKOnly);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Se activaron todos los botones del sistema\r\n\r\nPuede hacer clic en el icono deseado "
                           "para aprobar los permisos correspondientes utilizando la contraseña del usuario DEF"));
  // Already on: it stays on and the ribbon is opened up again.
  EXPECT_TRUE(pagina.pulsar(B::BSActivarPermiso));
  EXPECT_EQ(cinta.habilitados, 2);
  EXPECT_TRUE(EstadoComandos::ModoActivacionPermisos());
}

TEST_F(PruebaPaginaSeguridad, NingunBotonTapaAOtro) {
  PaginaSeguridad pagina;
  const auto& e = pagina.elementos();
  ASSERT_EQ(e.size(), 7u);
  for (size_t i = 0; i < e.size(); ++i)
    for (size_t j = i + 1; j < e.size(); ++j) {
      // Two rectangles are apart if they are separate on at least one axis. Touching edges count
      // as apart: a button at 10 with width 20 ends at 30, and a neighbour starting at 30 passes.
      const bool separadosX = e[i].izquierda + e[i].ancho <= e[j].izquierda || e[j].izquierda + e[j].ancho <= e[i].izquierda;
      const bool separadosY = e[i].arriba + e[i].alto <= e[j].arriba || e[j].arriba + e[j].alto <= e[i].arriba;
      EXPECT_TRUE(separadosX || separadosY) << e[i].nombre.toStdString() << " / " << e[j].nombre.toStdString();
    }
}

}  // namespace
