// The connections window driven offscreen on each engine: its lists, the
// assignment with its question and messages, "Limpiar Listado", the forced
// close of a session, the history warnings, each path refused without
// right 535, and the one-minute timer that refreshes the sessions only
// while their tab is shown (driven by hand).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "MensajesGuionados.h"
#include "PruebaServidorWeb.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "servidorweb/VentanasServidorWeb.h"
#include "servidorweb/ui/ModeloCandidatosVWEB.h"
#include "servidorweb/ui/ModeloSesionesVWEB.h"
#include "servidorweb/ui/basVWEBVentanas.h"
#include "servidorweb/ui/frmVWEBConexionesPendientes.h"

namespace {

// Asking to assign without a selected row gives the first text, but the second one wins whenever
// there are no points at all.
const QString kSinSeleccion = QStringLiteral("Favor seleccione un elemento de la lista");
const QString kSinPuntos = QStringLiteral("Debe registrar primero los puntos VelmoraWeb en la ficha anterior");

// Grants by default, so a test has to switch concedido off to see a refusal. The two lists grow
// together: the same position in both belongs to the same call.
class SeguridadConexiones : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool autorizacion, bool,
                        QString*) override {
    pedidos.push_back(permiso);
    autorizaciones.push_back(autorizacion);
    return concedido;
  }
  bool concedido = true;
  std::vector<qint32> pedidos;
  std::vector<bool> autorizaciones;
};

// Every test starts from three connections, A, B and C, of which only B holds a point (P1), and
// from two points, P1 and P2. Sessions are added by the tests that need them.
class VentanaConexiones : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    // The current user is global to the process, so the earlier name is kept and put back in
    // TearDown. "ANA" is the name expected in ModificadoPor after an assignment.
    usuarioPrevio_ = UsuarioActual::nombre();
    UsuarioActual::establecer(QStringLiteral("ANA"));
    for (const char* p : {"P1", "P2"}) punto(p, "C1", "S1");
    // The dates fall from A to C, so in a list with the newest first A is row 0, B row 1 and C row
    // 2. The tests choose rows by these numbers.
    candidato("A", nullptr, "2026-06-03 10:00:00");
    candidato("B", "P1", "2026-06-02 10:00:00");
    candidato("C", nullptr, "2026-06-01 10:00:00");
  }
  void TearDown() override {
    // The lent object is a member of the fixture and must be withdrawn before the fixture is
    // destroyed.
    PrestarServicio<ServiciosSeguridad>(nullptr);
    UsuarioActual::establecer(usuarioPrevio_);
    PruebaServidorWeb::TearDown();
  }
  // The company code is "C" plus the instance, so instance A is shown as "CA". A null punto is
  // bound as a typed null QVariant, which stores NULL and not an empty text.
  void candidato(const char* instancia, const char* punto, const char* ultima) {
    sql(QStringLiteral("INSERT INTO CandidatosPuntos (InstanciaDB, CodigoCompania, CodigoSede, DescripcionCompania, "
                       "NumeroConexiones, FechaUltimaConexion, PuntoAsignado, UltimaVersionVelmora) VALUES (?, ?, "
                       "'S1', 'Tienda', 3, ?, ?, '9.1')"),
        {instancia, QStringLiteral("C") + QString::fromUtf8(instancia), ultima,
         punto ? QVariant(QString::fromUtf8(punto)) : QVariant(QMetaType(QMetaType::QString))});
  }
  // A null expira stores NULL, which stands for a session that does not expire.
  void sesion(const char* id, const char* punto, const char* expira) {
    sql(QStringLiteral("INSERT INTO PuntosSesiones (idSesion, idPunto, FechaCreacion, UltimoToque, Expira, "
                       "Conexiones) VALUES (?, ?, '2026-06-01 08:00:00', '2026-06-01 09:00:00', ?, 5)"),
        {id, punto, expira ? QVariant(QString::fromUtf8(expira)) : QVariant(QMetaType(QMetaType::QString))});
  }
  // One text per connection, such as "B|P1|0|<null>" for point P1, not verified and never
  // modified. Ordering by instance keeps the result independent of the order in the window's list.
  QStringList estado() {
    return filas(QStringLiteral("SELECT InstanciaDB, PuntoAsignado, Verificado, ModificadoPor FROM CandidatosPuntos "
                                "ORDER BY InstanciaDB"));
  }
  // Moves the current row without any mouse event, so the window has to react to the change of row
  // itself and not just to clicks.
  static void elegir(QTreeView* l, int fila) {
    l->setCurrentIndex(l->model()->index(fila, 0));
  }
  static QString celda(const QTreeView* l, int fila, int columna) {
    return l->model()->index(fila, columna).data().toString();
  }
  // timeout is a private signal of QTimer and cannot be emitted from outside, so it is invoked by
  // name. The direct connection means that the connected slots have finished on return, and no
  // test has to wait a minute.
  static void disparar(QTimer* t) { QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection); }

  SeguridadConexiones seguridad_;
  QString usuarioPrevio_;
};

TEST_P(VentanaConexiones, AlAbrir) {
  sesion("s1", "P1", nullptr);
  frmVWEBConexionesPendientes w(punto_);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Conexiones al Servidor VelmoraWeb"));
  EXPECT_EQ(w.TabControl1()->tabText(0), QStringLiteral("Conexiones"));
  EXPECT_EQ(w.TabControl1()->tabText(1), QStringLiteral("Sesiones Abiertas"));
  EXPECT_EQ(w.TabControl1()->currentIndex(), 0);
  // Newest connection first, the cells as the list shows them.
  ASSERT_EQ(w.lvConexiones()->model()->rowCount(), 3);
  QStringList orden;
  for (int i = 0; i < 3; ++i) orden << celda(w.lvConexiones(), i, ModeloCandidatosVWEB::Compania);
  EXPECT_EQ(orden, QStringList({"CA", "CB", "CC"}));
  // The cells carry padding: a space after the texts and one before the number of connections, so
  // the 3 stored is shown as " 3".
  EXPECT_EQ(celda(w.lvConexiones(), 1, ModeloCandidatosVWEB::Punto), QStringLiteral("P1 "));
  EXPECT_EQ(celda(w.lvConexiones(), 1, ModeloCandidatosVWEB::Conex), QStringLiteral(" 3"));
  EXPECT_EQ(celda(w.lvConexiones(), 1, ModeloCandidatosVWEB::Descripcion), QStringLiteral("Tienda "));
  EXPECT_FALSE(celda(w.lvConexiones(), 1, ModeloCandidatosVWEB::UltimaConexion).isEmpty());
  EXPECT_EQ(w.cmbPuntoVWeb()->count(), 2);
  EXPECT_EQ(w.cmbPuntoVWeb()->currentText(), QStringLiteral("P1"));
  // The sessions wait for their tab; nothing is remembered.
  EXPECT_EQ(w.lvSesiones()->model()->rowCount(), 0);
  EXPECT_FALSE(w.bForzarCierre()->isEnabled());
  EXPECT_TRUE(w.Timer1()->isActive());
  EXPECT_EQ(w.Timer1()->interval(), 60000);
}

// RecargasSesiones is followed through the test: 0 after a tick on the first tab, 1 on showing the
// sessions, 2 after a tick there, 3 after the refresh button, and still 3 after a tick back on the
// first tab.
TEST_P(VentanaConexiones, ElTemporizadorSoloRefrescaConLaPestanaDeSesiones) {
  sesion("s1", "P1", nullptr);
  frmVWEBConexionesPendientes w(punto_);
  w.show();
  disparar(w.Timer1());
  EXPECT_EQ(w.RecargasSesiones(), 0);
  EXPECT_EQ(w.lvSesiones()->model()->rowCount(), 0);
  // Showing the tab loads the list at once, without waiting for the next tick.
  w.TabControl1()->setCurrentIndex(1);
  EXPECT_EQ(w.RecargasSesiones(), 1);
  ASSERT_EQ(w.lvSesiones()->model()->rowCount(), 1);
  // A session that does not expire shows an empty cell.
  EXPECT_EQ(celda(w.lvSesiones(), 0, ModeloSesionesVWEB::Punto), QStringLiteral("P1"));
  EXPECT_EQ(celda(w.lvSesiones(), 0, ModeloSesionesVWEB::Expira), QString());
  EXPECT_FALSE(celda(w.lvSesiones(), 0, ModeloSesionesVWEB::Creado).isEmpty());
  // Inserted behind the window's back, so the second row can only come from the tick that follows.
  sesion("s2", "P2", "2026-06-02 09:30:00");
  disparar(w.Timer1());
  EXPECT_EQ(w.RecargasSesiones(), 2);
  ASSERT_EQ(w.lvSesiones()->model()->rowCount(), 2);
  EXPECT_FALSE(celda(w.lvSesiones(), 1, ModeloSesionesVWEB::Expira).isEmpty());
  // Chosen from the keyboard's side (the current row set, then moved): the
  // session is remembered and chosen again after each refresh.
  elegir(w.lvSesiones(), 0);
  elegir(w.lvSesiones(), 1);
  // The session is remembered by its point, as "_" plus the point's code, and not by idSesion or
  // by row number.
  EXPECT_EQ(w.SesionSeleccionada(), QStringLiteral("_P2"));
  EXPECT_TRUE(w.bForzarCierre()->isEnabled());
  QTest::mouseClick(w.PushButton1(), Qt::LeftButton);
  EXPECT_EQ(w.RecargasSesiones(), 3);
  EXPECT_EQ(w.SesionSeleccionada(), QStringLiteral("_P2"));
  EXPECT_EQ(w.lvSesiones()->currentIndex().row(), 1);
  // In Qt the current row and the selected row are separate states, so both are checked after the
  // refresh.
  EXPECT_TRUE(w.lvSesiones()->selectionModel()->isRowSelected(1, QModelIndex()));
  w.TabControl1()->setCurrentIndex(0);
  disparar(w.Timer1());
  EXPECT_EQ(w.RecargasSesiones(), 3);
}

// Connection A asks for P1, which B holds. A point has one holder, so the assignment has to write
// both rows.
TEST_P(VentanaConexiones, AsignarQuitaElPuntoASuTitular) {
  MensajesGuionados mensajes;
  // The answer is scripted before the click, because the question is asked and answered inside it.
  mensajes.responder(vb::Yes);
  frmVWEBConexionesPendientes w(punto_);
  w.show();
  elegir(w.lvConexiones(), 0);
  QTest::mouseClick(w.cmdAsignar(), Qt::LeftButton);
  EXPECT_EQ(seguridad_.pedidos, std::vector<qint32>{535});
  // The right is asked for with autorizacion false, and just once for the whole assignment.
  EXPECT_EQ(seguridad_.autorizaciones, std::vector<bool>{false});
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.preguntas()[0].texto,
            QStringLiteral("¿Seguro desea asignar la base de datos seleccionada \"CA\\S1\" al punto \"P1\"?"));
  // With the second button as default, pressing Enter by mistake answers No.
  EXPECT_EQ(mensajes.preguntas()[0].estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  EXPECT_EQ(mensajes.preguntas()[1].texto, QStringLiteral("Punto asignado con éxito"));
  // A receives the point, the verified mark and the user's name. B loses the point but keeps 0 and
  // NULL in the other two, so the name is recorded only on the connection that gains the point.
  EXPECT_EQ(estado(), QStringList({"A|P1|1|ANA", "B|<null>|0|<null>", "C|<null>|0|<null>"}));
  // The list shows it at once.
  EXPECT_EQ(celda(w.lvConexiones(), 0, ModeloCandidatosVWEB::Punto), QStringLiteral("P1 "));
  // A connection without a point shows just the padding space, not an empty cell.
  EXPECT_EQ(celda(w.lvConexiones(), 1, ModeloCandidatosVWEB::Punto), QStringLiteral(" "));
}

TEST_P(VentanaConexiones, ResponderNoNoCambiaNiRefresca) {
  MensajesGuionados mensajes;
  mensajes.responder(vb::No);
  frmVWEBConexionesPendientes w(punto_);
  w.show();
  // Added after the window loaded its list, D works as a probe: a refresh would bring the list to
  // four rows, and the three expected at the end show that there was none. Row 0 is therefore
  // still A, although D is newer.
  candidato("D", nullptr, "2026-06-04 10:00:00");
  elegir(w.lvConexiones(), 0);
  w.cmbPuntoVWeb()->setCurrentIndex(1);
  QTest::mouseClick(w.cmdAsignar(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  // Index 1 of the combo is P2, so the question names the point chosen there and not the first
  // one.
  EXPECT_TRUE(mensajes.preguntas()[0].texto.contains(QStringLiteral("\"P2\"")));
  EXPECT_EQ(estado(), QStringList({"A|<null>|0|<null>", "B|P1|0|<null>", "C|<null>|0|<null>", "D|<null>|0|<null>"}));
  EXPECT_EQ(w.lvConexiones()->model()->rowCount(), 3);
}

TEST_P(VentanaConexiones, AvisosAntesDeAsignar) {
  // The order of the cases matters: the points deleted for the second case are still missing in
  // the third, so the case that needs them goes first.
  const struct {
    const char* caso;
    bool sinPuntos;
    bool conSeleccion;
    QString aviso;
  } casos[] = {
      {"no row selected", false, false, kSinSeleccion},
      // No points: told before anything else, even with no selection.
      {"no points", true, false, kSinPuntos},
      {"no points, a row selected", true, true, kSinPuntos},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.sinPuntos) sql(QStringLiteral("DELETE FROM Puntos"));
    // The security object is shared by all the cases, so its record is emptied before each.
    seguridad_.pedidos.clear();
    MensajesGuionados mensajes;
    frmVWEBConexionesPendientes w(punto_);
    w.show();
    if (c.conSeleccion) elegir(w.lvConexiones(), 0);
    QTest::mouseClick(w.cmdAsignar(), Qt::LeftButton);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, c.aviso);
    // Both warnings come before the right is checked, so a request that cannot go on never asks
    // for it.
    EXPECT_TRUE(seguridad_.pedidos.empty());
    EXPECT_EQ(estado(), QStringList({"A|<null>|0|<null>", "B|P1|0|<null>", "C|<null>|0|<null>"}));
  }
}

TEST_P(VentanaConexiones, SinElDerecho535NadaSeEscribeNiSePregunta) {
  sesion("s1", "P1", nullptr);
  seguridad_.concedido = false;
  // One action for each way of writing from this window; all of them must stop at the same check.
  const struct {
    const char* caso;
    std::function<void(frmVWEBConexionesPendientes&)> accion;
  } casos[] = {
      {"assign",
       [](frmVWEBConexionesPendientes& w) {
         elegir(w.lvConexiones(), 0);
         QTest::mouseClick(w.cmdAsignar(), Qt::LeftButton);
       }},
      {"clear", [](frmVWEBConexionesPendientes& w) { QTest::mouseClick(w.PushButton2(), Qt::LeftButton); }},
      {"forced close",
       [](frmVWEBConexionesPendientes& w) {
         // The sessions are loaded when their tab is shown, and the close button is enabled by
         // choosing one, so both steps are needed before the click.
         w.TabControl1()->setCurrentIndex(1);
         elegir(w.lvSesiones(), 0);
         QTest::mouseClick(w.bForzarCierre(), Qt::LeftButton);
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    seguridad_.pedidos.clear();
    MensajesGuionados mensajes;
    // Both answers are Yes, so if a question were asked in spite of the refusal, the write would
    // go ahead and the checks on the tables would notice it.
    mensajes.responder(vb::Yes).responder(vb::Yes);
    frmVWEBConexionesPendientes w(punto_);
    w.show();
    c.accion(w);
    EXPECT_EQ(seguridad_.pedidos, std::vector<qint32>{535});
    EXPECT_TRUE(mensajes.preguntas().empty());
    EXPECT_EQ(estado(), QStringList({"A|<null>|0|<null>", "B|P1|0|<null>", "C|<null>|0|<null>"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT idSesion FROM PuntosSesiones")), QStringList({"s1"}));
  }
}

TEST_P(VentanaConexiones, LimpiarListadoPreguntaPrimero) {
  // No goes first because it leaves the three connections in place for the Yes that follows.
  for (int respuesta : {int(vb::No), int(vb::Yes)}) {
    SCOPED_TRACE(respuesta);
    MensajesGuionados mensajes;
    mensajes.responder(respuesta);
    frmVWEBConexionesPendientes w(punto_);
    w.show();
    QTest::mouseClick(w.PushButton2(), Qt::LeftButton);
    ASSERT_GE(mensajes.preguntas().size(), 1u);
    // The mask 0xF keeps the bits that choose the buttons, so the icon and the default button are
    // not compared.
    EXPECT_EQ(mensajes.preguntas()[0].estilo & 0xF, int(vb::YesNo));
    if (respuesta == vb::No) {
      EXPECT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(w.lvConexiones()->model()->rowCount(), 3);
      EXPECT_EQ(estado().size(), 3);
    } else {
      ASSERT_EQ(mensajes.preguntas().size(), 2u);
      EXPECT_EQ(mensajes.ultima().texto,
                QStringLiteral("Las conexiones sin punto asignado fueron quitadas de esta lista"));
      EXPECT_EQ(mensajes.ultima().estilo & 0x70, int(vb::Information));
      // Only B stays, unchanged, because it holds P1; A and C had no point and are deleted.
      EXPECT_EQ(estado(), QStringList({"B|P1|0|<null>"}));
      // The list was refreshed before the message.
      EXPECT_EQ(w.lvConexiones()->model()->rowCount(), 1);
    }
  }
}

TEST_P(VentanaConexiones, CierreForzadoOlvidaLaSesion) {
  sesion("s1", "P1", nullptr);
  sesion("s2", "P1", nullptr);
  sesion("s3", "P2", nullptr);
  // The No case comes first because it must leave the three sessions that the Yes case starts
  // from.
  for (int respuesta : {int(vb::No), int(vb::Yes)}) {
    SCOPED_TRACE(respuesta);
    MensajesGuionados mensajes;
    mensajes.responder(respuesta);
    frmVWEBConexionesPendientes w(punto_);
    w.show();
    w.TabControl1()->setCurrentIndex(1);
    // Three sessions give two rows, because the list has one row per point and s1 and s2 both
    // belong to P1.
    ASSERT_EQ(w.lvSesiones()->model()->rowCount(), 2);
    EXPECT_FALSE(w.bForzarCierre()->isEnabled());
    const QRect r = w.lvSesiones()->visualRect(w.lvSesiones()->model()->index(0, 0));
    // Item views receive the mouse in their viewport, so the click is sent there, at the centre of
    // the first row.
    QTest::mouseClick(w.lvSesiones()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w.SesionSeleccionada(), QStringLiteral("_P1"));
    EXPECT_TRUE(w.bForzarCierre()->isEnabled());
    // Showing the tab has already loaded the sessions, so the refresh is measured from here and
    // not from zero.
    const int antes = w.RecargasSesiones();
    QTest::mouseClick(w.bForzarCierre(), Qt::LeftButton);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Seguro desea cerrar esta sesión?"));
    // Refreshed either way.
    EXPECT_EQ(w.RecargasSesiones(), antes + 1);
    if (respuesta == vb::No) {
      EXPECT_EQ(filas(QStringLiteral("SELECT idSesion FROM PuntosSesiones ORDER BY idSesion")),
                QStringList({"s1", "s2", "s3"}));
      // After a No the refresh finds P1 still open, so it is chosen again and the button stays
      // enabled.
      EXPECT_EQ(w.SesionSeleccionada(), QStringLiteral("_P1"));
      EXPECT_TRUE(w.bForzarCierre()->isEnabled());
    } else {
      // Every row of the point went; the refresh forgot the session.
      EXPECT_EQ(filas(QStringLiteral("SELECT idSesion FROM PuntosSesiones")), QStringList({"s3"}));
      EXPECT_EQ(w.lvSesiones()->model()->rowCount(), 1);
      EXPECT_EQ(w.SesionSeleccionada(), QString());
      EXPECT_FALSE(w.bForzarCierre()->isEnabled());
    }
  }
}

TEST_P(VentanaConexiones, HistorialDeUnaConexionSinPunto) {
  MensajesGuionados mensajes;
  frmVWEBConexionesPendientes w(punto_);
  w.show();
  // Row 0 is connection A, the newest, which has no point and so no history to show.
  const QRect r = w.lvConexiones()->visualRect(w.lvConexiones()->model()->index(0, 0));
  // A double click comes after the press of its first click.
  QTest::mouseClick(w.lvConexiones()->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(w.lvConexiones()->viewport(), Qt::LeftButton, {}, r.center());
  // Exactly one message, so the single click sent first raised none.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Esta conexión aun no se encuentra asignada a un punto VelmoraWeb"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("No se puede mostrar historial"));
}

TEST(VentanaConexionesSinBase, ElComandoAbreLaVentanaRegistrada) {
  // Registers the openers, so the calls below reach them and not the notice for an unregistered
  // window.
  basVWEBVentanas::Instalar();
  MensajesGuionados mensajes;
  // Without the application's database the opener does nothing, and the
  // "not available" notice of an unregistered window is not shown.
  VentanasServidorWeb::ConexionesPendientes(nullptr);
  // The same for the items pending for the points, which the window opens.
  VentanasServidorWeb::EntregaItems(nullptr);
  // Other messages are allowed, and so is none at all; only the notice is ruled out.
  for (const auto& p : mensajes.preguntas()) EXPECT_FALSE(p.texto.contains(QStringLiteral("no está disponible")));
}

// Instantiates the TEST_P cases above; without an instantiation GoogleTest does not run them.
VELMORA_EN_CADA_MOTOR(VentanaConexiones);

}  // namespace
