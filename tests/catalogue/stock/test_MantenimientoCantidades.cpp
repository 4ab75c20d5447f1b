// Who may start the repair of on-hand quantities, and which repair each path
// starts: a named user with right 20010 on every path, never an empty one.
#include <gtest/gtest.h>

#include <QSet>

#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosMantenimientoInventario.h"
#include "ServiciosSeguridad.h"
#include "mensajes/ServicioMensajes.h"
#include "stock/AvisosInventario.h"
#include "stock/MantenimientoCantidades.h"
#include "stock/ServiciosInventarioCatalogo.h"

namespace {

using V = ServiciosMantenimientoInventario::ReparacionCantidades;
using R = MantenimientoCantidades::Resultado;

// Grants the repair right by upper-cased name, so "ana" matches the stored "ANA", but logs the
// name exactly as it was received. The log lets a test prove that no question was asked at all.
class SeguridadFalsa : public ServiciosSeguridad {
 public:
  QSet<QString> conDerecho;
  QList<QPair<qint32, QString>> preguntas;
  bool VerificarPermiso(qint32 p, const QString& u, const QString&, bool, bool, QString*) override {
    preguntas.append({p, u});
    return p == MantenimientoCantidades::kPermisoRepararCantidades && conDerecho.contains(u.toUpper());
  }
};

// Stands in for the processes window: it records each repair with its variant and express flag and
// reports success, so a result other than Ejecutada comes from the checks made before it.
class VentanaProcesosFalsa : public ServiciosMantenimientoInventario {
 public:
  struct Llamada {
    V variante;
    bool expreso;
  };
  QList<Llamada> llamadas;
  int minimos = 0;
  bool RecalcularMinimos(QObject*) override {
    ++minimos;
    return true;
  }
  bool RepararCantidades(V variante, bool modoExpreso, QObject*) override {
    llamadas.append({variante, modoExpreso});
    return true;
  }
};

class MantenimientoCantidadesPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    seguridad_.conDerecho = {QStringLiteral("ANA"), QStringLiteral("LOTE")};
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosMantenimientoInventario>(&ventana_);
  }
  // The registry was given the addresses of this fixture's members, so both services are withdrawn
  // before those members are destroyed.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosMantenimientoInventario>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
  }
  SeguridadFalsa seguridad_;
  VentanaProcesosFalsa ventana_;
};

// The checks run in a fixed order: a blank user stops first, before security is asked; then the
// right is checked; only then does the serial list ask for confirmation. A saved transfer takes
// precedence over the serial list and, like the batch, runs without that question.
TEST_F(MantenimientoCantidadesPrueba, DerechoEnCadaCamino) {
  const struct {
    const char* caso;
    bool seriales, traslado;
    const char* usuario;
    bool acepta;
    R resultado;
    bool preguntaDerecho, preguntaUsuario;
    // The variant and the express flag are compared only when the repair ran; in the refused rows
    // they are fillers.
    V variante;
    bool expreso;
  } casos[] = {
      {"serial list, right, yes", true, false, "ana", true, R::Ejecutada, true, true, V::ContraSeriales, false},
      {"serial list, right, no", true, false, "ana", false, R::NoConfirmada, true, true, V::ContraSeriales, false},
      // DEF is no longer enough by its name alone.
      {"serial list, DEF without right", true, false, "DEF", true, R::SinPermiso, true, false, V::Lote, true},
      {"serial list, nobody logged in", true, false, "", true, R::SinUsuario, false, false, V::Lote, true},
      {"saved transfer, right", false, true, "ana", true, R::Ejecutada, true, false, V::TrasTraslado, true},
      {"saved transfer, no right", false, true, "luis", true, R::SinPermiso, true, false, V::Lote, true},
      {"saved transfer wins over serials", true, true, "ana", false, R::Ejecutada, true, false, V::TrasTraslado,
       true},
      {"batch, named user", false, false, "lote", true, R::Ejecutada, true, false, V::Lote, true},
      {"batch, user without right", false, false, "luis", true, R::SinPermiso, true, false, V::Lote, true},
      {"batch, no user", false, false, "  ", true, R::SinUsuario, false, false, V::Lote, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The fakes outlive each case, so their logs are emptied here; otherwise the counts below
    // would include earlier cases.
    seguridad_.preguntas.clear();
    ventana_.llamadas.clear();
    int preguntas = 0;
    // The confirmation callback counts its calls, which separates a user who answered no from one
    // who was never asked.
    const R r = MantenimientoCantidades::SincronizarCantidades(
        c.seriales, nullptr, c.traslado, QString::fromLatin1(c.usuario), [&] {
          ++preguntas;
          return c.acepta;
        });
    EXPECT_EQ(r, c.resultado);
    // This has to be a fatal assertion, because the first entry is read right after it.
    ASSERT_EQ(seguridad_.preguntas.size(), c.preguntaDerecho ? 1 : 0);
    if (c.preguntaDerecho) {
      // The number is written out on purpose: the fake compares against the class constant and
      // would follow a change to it, while this line would fail.
      EXPECT_EQ(seguridad_.preguntas[0].first, 20010);
      // The user is named to security, never left for it to guess.
      EXPECT_EQ(seguridad_.preguntas[0].second, QString::fromLatin1(c.usuario));
    }
    EXPECT_EQ(preguntas, c.preguntaUsuario ? 1 : 0);
    ASSERT_EQ(ventana_.llamadas.size(), r == R::Ejecutada ? 1 : 0);
    if (r == R::Ejecutada) {
      EXPECT_EQ(ventana_.llamadas[0].variante, c.variante);
      EXPECT_EQ(ventana_.llamadas[0].expreso, c.expreso);
    }
  }
}

// With the right granted but no window registered, the batch path ends in Fallida. With the window
// back, the serial path stops at its missing confirmation callback, which counts as a no.
TEST_F(MantenimientoCantidadesPrueba, SinVentanaDeProcesosFalla) {
  RegistroServicios::Retirar<ServiciosMantenimientoInventario>();
  EXPECT_EQ(MantenimientoCantidades::SincronizarCantidades(false, nullptr, false, QStringLiteral("ana")), R::Fallida);
  // The full check without anyone to ask does not go on.
  PrestarServicio<ServiciosMantenimientoInventario>(&ventana_);
  EXPECT_EQ(MantenimientoCantidades::SincronizarCantidades(true, nullptr, false, QStringLiteral("ana")),
            R::NoConfirmada);
  // The list covers both calls: the first had no window to reach, and the second stopped before
  // reaching it.
  EXPECT_TRUE(ventana_.llamadas.isEmpty());
}

// Here the real confirmation prompt is passed as the callback, with the answer scripted
// beforehand, so the button pressed decides between Ejecutada and NoConfirmada.
TEST_F(MantenimientoCantidadesPrueba, PreguntaDelChequeoCompleto) {
  for (const int respuesta : {int(vb::Yes), int(vb::No)}) {
    SCOPED_TRACE(respuesta);
    MensajesGuionados mensajes;
    mensajes.responder(respuesta);
    ventana_.llamadas.clear();
    const R r = MantenimientoCantidades::SincronizarCantidades(true, nullptr, false, QStringLiteral("ana"),
                                                               &AvisosInventario::ConfirmarChequeoSeriales);
    EXPECT_EQ(r, respuesta == vb::Yes ? R::Ejecutada : R::NoConfirmada);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    const auto& p = mensajes.ultima();
    EXPECT_EQ(p.texto, QStringLiteral("Solo se recomienda hacer esta operación fuera del horario de jornada\n"
                                      "¿Seguro desea chequear los seriales?"));
    // The second button of a yes/no box is No, so pressing Enter without reading does not start
    // the check.
    EXPECT_EQ(p.estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  }
}

// A unit code means there is something to select, so the call returns true silently. An empty one
// shows the warning and returns false.
TEST(AvisosInventario, SinPresentaciones) {
  MensajesGuionados mensajes;
  EXPECT_TRUE(AvisosInventario::AvisarSinPresentaciones(QStringLiteral("UND")));
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_FALSE(AvisosInventario::AvisarSinPresentaciones(QString()));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Este Item no tiene unidades o presentaciones autorizadas para este tipo de transacción"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("No se puede seleccionar este Item"));
  EXPECT_EQ(mensajes.ultima().estilo, int(vb::Exclamation));
}

// The catalogue service does not recalculate by itself here: the call reaches the registered
// processes window once, and the null parent is accepted.
TEST_F(MantenimientoCantidadesPrueba, RecalculoDeMinimosEnLaVentanaDeProcesos) {
  ServiciosInventarioCatalogo inventario;
  EXPECT_TRUE(inventario.RecalcularMinimos(nullptr));
  EXPECT_EQ(ventana_.minimos, 1);
}

}  // namespace
