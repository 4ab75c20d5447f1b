// The operations window against the stand-in of the service: each prepared
// operation sends its own requests and leaves its own result, a window
// prepared for nothing sends nothing, a second show runs nothing, the
// transmission reservation is held while the operation works and free once
// the window has closed, and the exchange client's contract opens the
// window through the runner the windows library installs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

#include "../punto/PruebaPunto.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServicioNubeDePrueba.h"
#include "b2b/basB2B.h"
#include "estacion/InstanciaDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/ReservaTransmisionVWEB.h"
#include "intercambio/ServiciosNubeCliente.h"
#include "intercambio/ui/frmProgresoConexionVWEBFormulario.h"

namespace {

// Records, at every box and question, whether another client could take
// the transmission reservation at that moment.
class MensajesConReserva : public MensajesGuionados {
 public:
  // The note is taken before the scripted answer is given, that is, while the operation is still
  // waiting at the box.
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    anotar();
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  bool InputBox(const QString& texto, const QString& titulo, QString& valor) override {
    anotar();
    return MensajesGuionados::InputBox(texto, titulo, valor);
  }
  // One entry for each box or question, in order; true means that the reservation was free at that
  // moment.
  std::vector<bool> libre;

 private:
  // Trying to take it is how the question is put: the reservation refuses a second holder even
  // within one process, so a plain second object can stand for another client.
  void anotar() {
    ReservaTransmisionVWEB otra;
    libre.push_back(otra.Tomar());
  }
};

class ProgresoFormulario : public PruebaPunto {
 protected:
  ProgresoFormulario() : PruebaPunto(QStringLiteral("formulario")) {}

  void SetUp() override {
    PruebaPunto::SetUp();
    // A skip or fatal failure in the base class returns only from its own SetUp, so it has to be
    // asked for here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(InstanciaDB::AsegurarInstanciaDB(db_));
    InstanciaDB::OlvidarInstanciaDB();
    punto_.ErroresSinMostrar(true);
    NuevoServicio();
  }
  // A fresh stand-in, trusted in place of the last one; the window's
  // client reads its address from the settings.
  void NuevoServicio() {
    // The trust object was built from the service, so it goes first. The old service is then
    // dropped explicitly, since assigning the new one directly would build it while the old one
    // was still alive.
    confianza_.reset();
    servicio_.reset();
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
    // Any request beyond the queued answers gets this refusal, so an extra one shows in the list
    // of functions instead of taking an answer meant for another.
    servicio_->predeterminada = ServicioNubeDePrueba::Guion{500, Rechazo()};
    // Has to be done before a window is built for the new service, or its client would still find
    // the address of the last one.
    ASSERT_TRUE(basB2B::EstablecerServidorB2B(punto_, servicio_->Servidor()));
    ASSERT_TRUE(basB2B::EstablecerPuertoB2B(punto_, servicio_->Puerto()));
  }
  void TearDown() override {
    // A runner installed by a test may refer to that test's local variables, so it is removed
    // before the next test can call it.
    ServiciosNubeCliente::EstablecerVentanaOperaciones({});
    confianza_.reset();
    servicio_.reset();
    PruebaPunto::TearDown();
  }

  ContextoConexionVWEB contexto() const {
    ContextoConexionVWEB c;
    c.compania = QStringLiteral("DEF");
    c.sede = QStringLiteral("DEF");
    c.inventario = QStringLiteral("DEF");
    c.companiaActual = QStringLiteral("DEF");
    c.major = 3;
    c.minor = 2;
    c.revision = 115;
    c.usuario = QStringLiteral("ANA");
    // The client's log goes to the test's temporary environment.
    c.archivoLog = entorno_.ruta(QStringLiteral("VelmoraCloud_Log.txt"));
    return c;
  }
  // In order of arrival, so comparing the list checks the sequence of requests as well as their
  // number.
  QStringList funciones() const {
    QStringList r;
    for (const auto& x : servicio_->Recibidas()) r << x.Funcion();
    return r;
  }
  static QByteArray Acuse() { return ServicioNubeDePrueba::Respuesta(1, QStringLiteral("97")); }
  static QByteArray Rechazo() { return ServicioNubeDePrueba::Respuesta(0, QStringLiteral("0")); }
  // Puts the session's token and an empty list of attributes right after the closing meta tag of
  // an ordinary acceptance. If that tag were missing from the answer, the replacement would do
  // nothing and the login would carry no token.
  static QByteArray InicioSesion(const QString& token) {
    QByteArray b = ServicioNubeDePrueba::Respuesta(1, QStringLiteral("98"));
    b.replace("</meta>", "</meta><Sesion>" + token.toUtf8() + "</Sesion><AtributosPto></AtributosPto>");
    return b;
  }

  EntornoTemporal entorno_;
  MensajesConReserva mensajes_;
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
};

TEST_P(ProgresoFormulario, CadaOperacionPreparadaEnviaLoSuyoYDejaSuResultado) {
  // The answers are queued in the order of the functions listed beside them, one for each request.
  // A refused login ends after two requests, with no session to close; a refused homologation
  // still closes the session it opened. The last column counts the boxes shown, one for a login
  // test whether it works or not.
  const struct {
    const char* caso;
    qint32 modo;
    QList<ServicioNubeDePrueba::Guion> guion;
    QStringList funciones;
    bool sesion, homologacion;
    size_t cajas;
  } casos[] = {
      {"login test",
       frmProgresoConexionVWEBFormulario::kProbarInicioDeSesion,
       {{200, Acuse()}, {200, InicioSesion(QStringLiteral("P1"))}, {200, Acuse()}},
       {"ChequearVersion", "IniciarSesion", "CerrarSesion"},
       true,
       false,
       1},
      {"login refused",
       frmProgresoConexionVWEBFormulario::kProbarInicioDeSesion,
       {{200, Acuse()}, {200, Rechazo()}},
       {"ChequearVersion", "IniciarSesion"},
       false,
       false,
       1},
      {"homologation",
       frmProgresoConexionVWEBFormulario::kNotificarHomologacion,
       {{200, Acuse()}, {200, InicioSesion(QStringLiteral("H1"))}, {200, Acuse()}, {200, Acuse()}},
       {"ChequearVersion", "IniciarSesion", "ReportarHomologacion", "CerrarSesion"},
       false,
       true,
       0},
      {"homologation refused",
       frmProgresoConexionVWEBFormulario::kNotificarHomologacion,
       {{200, Acuse()}, {200, InicioSesion(QStringLiteral("H2"))}, {200, Rechazo()}, {200, Acuse()}},
       {"ChequearVersion", "IniciarSesion", "ReportarHomologacion", "CerrarSesion"},
       false,
       false,
       0},
      // With items it asks where to start (cancelled: the first one).
      {"inventory cut",
       frmProgresoConexionVWEBFormulario::kDescargaCorteInventario,
       {{200, Acuse()}, {200, InicioSesion(QStringLiteral("C1"))}, {200, Acuse()}, {200, Acuse()}},
       {"ChequearVersion", "IniciarSesion", "CargarCorteInventario", "CerrarSesion"},
       false,
       false,
       0},
      {"nothing prepared", frmProgresoConexionVWEBFormulario::kNinguno, {}, {}, false, false, 0},
  };
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Items")) && q.next());
  // The inventory cut asks its question only when there are items, so the expected count comes
  // from the data of the database under test.
  const size_t preguntaCorte = q.value(0).toInt() > 0 ? 1 : 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    NuevoServicio();
    for (const auto& g : c.guion) servicio_->Encolar(g);
    // The messages and the reservation notes belong to the fixture and would otherwise carry over
    // from the row before.
    mensajes_.limpiar();
    mensajes_.libre.clear();
    frmProgresoConexionVWEBFormulario f(punto_, contexto());
    // The window is told its task through its own methods; the row with nothing prepared falls to
    // the default and must report kNinguno unaided.
    switch (c.modo) {
      case frmProgresoConexionVWEBFormulario::kProbarInicioDeSesion:
        f.PrepararProbarInicioDeSesion();
        break;
      case frmProgresoConexionVWEBFormulario::kNotificarHomologacion:
        f.PrepararNotificarHomologacion();
        break;
      case frmProgresoConexionVWEBFormulario::kDescargaCorteInventario:
        f.PrepararDescargaCorteInventario();
        break;
      default:
        break;
    }
    EXPECT_EQ(f.ModoOperacion(), c.modo);
    // Neither result may be set by preparing alone, so a true value after exec comes from the
    // operation.
    EXPECT_FALSE(f.huboSesionOK());
    EXPECT_FALSE(f.huboHomologacionNotificadaOK());
    // Returns only when the window has closed. Nothing here closes it, so it has to do that
    // itself, even with nothing to run.
    f.exec();
    EXPECT_TRUE(f.Iniciado());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(funciones(), c.funciones);
    EXPECT_EQ(f.huboSesionOK(), c.sesion);
    EXPECT_EQ(f.huboHomologacionNotificadaOK(), c.homologacion);
    // For the inventory cut the row's own count is ignored in favour of the one worked out from
    // the items.
    EXPECT_EQ(mensajes_.preguntas().size(),
              c.modo == frmProgresoConexionVWEBFormulario::kDescargaCorteInventario ? preguntaCorte : c.cajas);
    // The client's messages reached the window's log.
    if (!c.funciones.isEmpty()) {
      EXPECT_TRUE(f.txtProceso()->toPlainText().contains(QStringLiteral("Comprobar requerimientos en el equipo")));
    }
    // While the operation worked no other client could reserve; now one can.
    for (bool l : mensajes_.libre) EXPECT_FALSE(l);
    ReservaTransmisionVWEB despues;
    EXPECT_TRUE(despues.Tomar());
    // Given back at once, so that the second show and the rows after it do not meet a reservation
    // held by the test.
    despues.Liberar();

    // Shown again: nothing runs, the result stays.
    const QStringList antes = funciones();
    // The second exec must also return by itself. The queue is empty by now, so a repeated
    // operation would both add requests and overwrite the result with a refusal.
    f.exec();
    EXPECT_EQ(funciones(), antes);
    EXPECT_EQ(f.huboSesionOK(), c.sesion);
    EXPECT_EQ(f.huboHomologacionNotificadaOK(), c.homologacion);
  }
}

TEST_P(ProgresoFormulario, LaOperacionCorreAunqueOtraTransmisionTengaLaReserva) {
  ReservaTransmisionVWEB otra;
  // Held for the whole run of the window: a reservation taken by someone else must not stop an
  // operation that was asked for here.
  ASSERT_TRUE(otra.Tomar());
  for (const auto& g : QList<ServicioNubeDePrueba::Guion>{
           {200, Acuse()}, {200, InicioSesion(QStringLiteral("P2"))}, {200, Acuse()}})
    servicio_->Encolar(g);
  frmProgresoConexionVWEBFormulario f(punto_, contexto());
  f.PrepararProbarInicioDeSesion();
  f.exec();
  EXPECT_TRUE(f.huboSesionOK());
  // The other holder keeps its reservation.
  ReservaTransmisionVWEB tercera;
  // If the window gave up a reservation it had not taken itself, this third client would now get
  // it.
  EXPECT_FALSE(tercera.Tomar());
  otra.Liberar();
}

TEST_P(ProgresoFormulario, ElPanelDeDescargaSoloSeVeConEstadoOPorcentaje) {
  // The events are called directly on a window that is never executed. That is why the checks use
  // isVisibleTo: isVisible would be false for any child of a hidden window.
  frmProgresoConexionVWEBFormulario f(punto_, contexto());
  // Never shown: no operation runs; the panel follows the client's events.
  EXPECT_FALSE(f.pDescarga()->isVisibleTo(&f));
  f.EstadoDescargaCambiado(QStringLiteral("Descargando"));
  EXPECT_EQ(f.lblEstadoDescarga()->text(), QStringLiteral("Descargando"));
  EXPECT_TRUE(f.pDescarga()->isVisibleTo(&f));
  // With the text gone and no percentage yet, nothing is left to show and the panel hides again.
  f.EstadoDescargaCambiado(QString());
  EXPECT_FALSE(f.pDescarga()->isVisibleTo(&f));
  // Values are held within 0 to 100 before they reach the bar: 140 shows as 100 and -5 as 0. With
  // no state text the panel follows the bar, visible at 37 and hidden at 0.
  const struct {
    qint32 enviado, barra;
    bool visible;
  } casos[] = {{140, 100, true}, {-5, 0, false}, {37, 37, true}, {0, 0, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.enviado);
    f.PorcentajeDescargadoCambiado(c.enviado);
    EXPECT_EQ(f.pbDescarga()->value(), c.barra);
    EXPECT_EQ(f.pDescarga()->isVisibleTo(&f), c.visible);
  }
}

TEST_P(ProgresoFormulario, ElContratoAbreLaVentanaPorElEjecutorInstalado) {
  QList<qint32> modos;
  QList<QWidget*> propietarios;
  QWidget dueno;
  // Stands in for the window: it notes the mode and owner it gets and reports success only for the
  // login test.
  ServiciosNubeCliente::EstablecerVentanaOperaciones([&](qint32 modo, QWidget* propietario) {
    modos << modo;
    propietarios << propietario;
    return modo == frmProgresoConexionVWEBFormulario::kProbarInicioDeSesion;
  });
  ServiciosNubeCliente nube;
  // The runner's own answer comes back to the caller, so true here also shows that the mode passed
  // was the login test's.
  EXPECT_TRUE(nube.ProbarInicioDeSesion(&dueno));
  nube.DescargarCorteInventario(&dueno);
  // Modes and owners are kept in order of call: the login test came as 5 and the inventory cut as
  // 3, each with the widget it was given.
  EXPECT_EQ(modos, (QList<qint32>{5, 3}));
  EXPECT_EQ(propietarios, (QList<QWidget*>{&dueno, &dueno}));
  // Nothing reached the service: the runner stood in for the window.
  EXPECT_TRUE(funciones().isEmpty());
}

VELMORA_EN_CADA_MOTOR(ProgresoFormulario);

}  // namespace
