// The permission grant on the password of DEF, from the activation offer
// through the real window, on both engines: what is written, and that the
// user is never asked anything while the grant's transaction is open.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "AyudaModal.h"
#include "PruebaSeguridad.h"
#include "seguridad/ui/VentanasSeguridadQt.h"
#include "seguridad/ui/frmNuevoPermiso.h"

namespace {

// Scripted prompts that also note whether a transaction was open when each
// question came up.
class MensajesConTransaccion : public MensajesGuionados {
 public:
  explicit MensajesConTransaccion(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    // The level is noted before the base class takes its scripted answer, so it shows the state in
    // which the user would have been kept waiting.
    nivelesTransaccion.push_back(db_.NivelTransaccion());
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  // Looks through every question since the last limpiar(), so a message is found even when others
  // followed it. The match is exact, on the whole text.
  bool vio(const QString& texto) const {
    for (const auto& p : preguntas())
      if (p.texto == texto) return true;
    return false;
  }
  // One entry per MsgBox call, in order; 0 means no transaction was open. The table test empties
  // it separately from the recorded questions.
  std::vector<int> nivelesTransaccion;

 private:
  clsDB& db_;
};

const QString kClaveIncorrecta =
    QStringLiteral("La contraseña del usuario DEF es incorrecta. No se concederá el permiso");

class ConcesionDePermiso : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be checked
    // here before the fixture is used.
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("CAJA"));
    usuario(QStringLiteral("CAJERO"), QStringLiteral("CAJA"), QStringLiteral("caj"));
    // Stored with a capital on purpose: the tests below type "MAESTRA" and "maestra" and expect
    // both to be taken.
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerClave(QStringLiteral("DEF"), QStringLiteral("Maestra")));
    sql(QStringLiteral("INSERT INTO DetalleArbol (idModulo, idCategoria, Padre, Nombre) VALUES "
                       "('VELMORA', 10, 0, 'Ventas'), ('VELMORA', 777, 10, 'Anular venta')"));
    UsuarioActual::establecer(QStringLiteral("CAJERO"));
    qt_ = std::make_unique<VentanasSeguridadQt>(*seguridad_);
    // Only a raw pointer is handed over; qt_ keeps the ownership.
    seguridad_->EstablecerVentanas(qt_.get());
    dialogos_ = std::make_unique<MensajesConTransaccion>(db_);
  }
  void TearDown() override {
    // googletest runs TearDown even when SetUp stopped early, hence the null check on seguridad_.
    // The order matters: the prompts refer to db_ and go before the base teardown, and the windows
    // are detached from seguridad_ before qt_ destroys them.
    dialogos_.reset();
    if (seguridad_) seguridad_->EstablecerVentanas(nullptr);
    qt_.reset();
    PruebaSeguridad::TearDown();
  }
  // The check of an action that tells the user when it is refused.
  bool verificar(qint32 permiso) {
    QString u = QStringLiteral("CAJERO");
    QString supervisor;
    return seguridad_->VerificarPermiso(permiso, u, QString(), true, false, supervisor, false);
  }
  // Counts only a row with the exact group, module and client group, so a grant written under any
  // other key reads as 0.
  int concesiones(qint32 permiso) {
    return entero(QStringLiteral("SELECT COUNT(*) FROM Permisos WHERE idGrupo = 'CAJA' AND Permiso = %1 AND "
                                 "idModulo = 'VELMORA' AND GrupoCliente = 'DEF'")
                      .arg(permiso));
  }

  std::unique_ptr<VentanasSeguridadQt> qt_;
  std::unique_ptr<MensajesConTransaccion> dialogos_;
};

TEST_P(ConcesionDePermiso, SoloLaClaveDeDEFConcedeYDejaElPermisoYSuEvento) {
  // An empty enLaVentana means the window must not open at all. concede fixes the result of the
  // check, the permission rows and the new events together.
  struct Caso {
    const char* nombre;
    int respuestaOferta;
    std::function<void(frmNuevoPermiso*)> enLaVentana;
    bool concede;
    bool avisaClave;
  };
  const auto teclear = [](const char* clave) {
    return [clave](frmNuevoPermiso* w) {
      QTest::keyClicks(w->txtContrasena(), QString::fromUtf8(clave));
      QTest::mouseClick(w->bAceptar(), Qt::LeftButton);
    };
  };
  // "caj" is the right password of CAJERO, the user being checked, and must still be refused: only
  // DEF's counts. The granting case stays last because the checks after the loop rely on its
  // permission number.
  const Caso casos[] = {
      {"rechaza la oferta", vb::No, nullptr, false, false},
      {"cancela la ventana", vb::Yes, [](frmNuevoPermiso* w) { QTest::keyClick(w, Qt::Key_Escape); }, false, false},
      {"acepta vacia y cancela", vb::Yes,
       [](frmNuevoPermiso* w) {
         // Accepting an empty box leaves the window open, so the script must then cancel it to let
         // the modal call return.
         QTest::mouseClick(w->bAceptar(), Qt::LeftButton);
         EXPECT_TRUE(w->isVisible());
         QTest::mouseClick(w->bCancelar(), Qt::LeftButton);
       },
       false, false},
      {"clave errada", vb::Yes, teclear("otra"), false, true},
      {"clave de otro usuario", vb::Yes, teclear("caj"), false, true},
      {"clave de DEF en otras letras", vb::Yes, teclear("MAESTRA"), true, false},
  };
  // Raised before use, so the six cases take 801 to 806 and no case can find a permission granted
  // by an earlier one. After the loop it holds 806, the only one granted.
  qint32 permiso = 800;
  for (const Caso& k : casos) {
    ++permiso;
    dialogos_->limpiar();
    dialogos_->nivelesTransaccion.clear();
    dialogos_->responder(k.respuestaOferta);
    bool vista = false;
    QString solicitud;
    // Set up before verificar(), which does not return while the modal window is up. The lambda
    // writes to locals of this iteration, which outlive that call.
    auto guia = alAbrir<frmNuevoPermiso>([&](frmNuevoPermiso* w) {
      vista = true;
      solicitud = w->lbTitulo()->text();
      if (k.enLaVentana) k.enLaVentana(w);
    });
    // Events are compared as a difference, so rows already in the table do not count against the
    // case.
    const int eventosAntes = entero(QStringLiteral("SELECT COUNT(*) FROM Eventos"));
    EXPECT_EQ(verificar(permiso), k.concede) << k.nombre;
    EXPECT_EQ(vista, k.enLaVentana != nullptr) << k.nombre;
    if (vista) {
      EXPECT_TRUE(solicitud.startsWith(QStringLiteral("Favor introduzca la contraseña del usuario DEF para conceder "
                                                       "el siguiente permiso permanente al grupo CAJA:")))
          << k.nombre;
    }
    EXPECT_EQ(concesiones(permiso), k.concede ? 1 : 0) << k.nombre;
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Eventos")) - eventosAntes, k.concede ? 1 : 0) << k.nombre;
    EXPECT_EQ(dialogos_->vio(kClaveIncorrecta), k.avisaClave) << k.nombre;
    // Covers the offer as well as any warning after it: each must come up with no transaction
    // open.
    for (int nivel : dialogos_->nivelesTransaccion) EXPECT_EQ(nivel, 0) << k.nombre;
  }

  // Reads the whole table without a filter: the five refused cases must have left nothing, so the
  // single row belongs to 806.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Tipo, NombreCorto, AutorizadoPor, CodigoRegistroNumerico, RealizadoPor FROM "
                                    "Eventos")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), Seguridad::kTipoEventoPermisoConcedido);
  EXPECT_EQ(q.value(1).toString(), Seguridad::kEventoPermisoConcedido);
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(q.value(3).toInt(), permiso);
  EXPECT_EQ(q.value(4).toString(), QStringLiteral("CAJERO"));
  EXPECT_FALSE(q.next());
  // Granted for good: no offer the next time.
  dialogos_->limpiar();
  // No answer is scripted here; the stored permission alone must settle the check.
  EXPECT_TRUE(verificar(permiso));
  EXPECT_TRUE(dialogos_->preguntas().empty());
}

// The password typed is the right one, yet the user gets the same message as for a wrong one.
TEST_P(ConcesionDePermiso, UnDEFSinAccesoNoConcedeNiConSuClave) {
  sql(QStringLiteral("UPDATE Usuarios SET PermitirAcceso = 0 WHERE idUsuario = 'DEF'"));
  dialogos_->responder(vb::Yes);
  auto guia = alAbrir<frmNuevoPermiso>([](frmNuevoPermiso* w) {
    QTest::keyClicks(w->txtContrasena(), QStringLiteral("Maestra"));
    QTest::mouseClick(w->bAceptar(), Qt::LeftButton);
  });
  EXPECT_FALSE(verificar(777));
  EXPECT_EQ(concesiones(777), 0);
  EXPECT_TRUE(dialogos_->vio(kClaveIncorrecta));
}

TEST_P(ConcesionDePermiso, UnaConcesionQueNoPuedeDejarSuEventoNoQueda) {
  // Without the event log the grant cannot leave its trace: neither is kept.
  sql(QStringLiteral("DROP TABLE Eventos"));
  dialogos_->responder(vb::Yes);
  // Read straight after the click: the window closes on Accept even though the grant then fails,
  // instead of staying open as it does for an empty password.
  bool cerrada = false;
  auto guia = alAbrir<frmNuevoPermiso>([&](frmNuevoPermiso* w) {
    QTest::keyClicks(w->txtContrasena(), QStringLiteral("maestra"));
    QTest::mouseClick(w->bAceptar(), Qt::LeftButton);
    cerrada = !w->isVisible();
  });
  EXPECT_FALSE(verificar(777));
  EXPECT_TRUE(cerrada);
  EXPECT_EQ(concesiones(777), 0);
  EXPECT_TRUE(dialogos_->vio(QStringLiteral("No se pudo conceder el permiso en la base de datos; no se ha realizado "
                                            "ningún cambio.")));
  // The failure message is among these questions, so the transaction must already be undone when
  // the user is told.
  for (int nivel : dialogos_->nivelesTransaccion) EXPECT_EQ(nivel, 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(ConcesionDePermiso, UnUsuarioSinGrupoNoVeLaVentana) {
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, idGrupo) VALUES ('SUELTO', NULL)"));
  // Prepared directly and never shown, so no modal script is needed. The same window must still
  // prepare properly after two refusals, one for a user whose group is NULL and one for a user
  // that does not exist.
  frmNuevoPermiso w(*seguridad_);
  EXPECT_FALSE(w.PrepararForm(QStringLiteral("SUELTO"), 777, QStringLiteral("VELMORA")));
  EXPECT_FALSE(w.PrepararForm(QStringLiteral("NADIE"), 777, QStringLiteral("VELMORA")));
  ASSERT_TRUE(w.PrepararForm(QStringLiteral("CAJERO"), 777, QStringLiteral("VELMORA")));
  EXPECT_EQ(w.lbTitulo()->text(),
            QStringLiteral("Favor introduzca la contraseña del usuario DEF para conceder el siguiente permiso "
                           "permanente al grupo CAJA:\r\n\r\n \\\\ VELMORA \\ Ventas \\ Anular venta"));
  EXPECT_EQ(w.txtContrasena()->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(w.bAceptar()->isDefault());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Conceder Nuevo Permiso"));
}

// The TEST_P bodies above run only through an instantiation such as this one.
VELMORA_EN_CADA_MOTOR(ConcesionDePermiso);

}  // namespace
