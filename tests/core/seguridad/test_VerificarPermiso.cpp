// The permission check on both engines: the administrators' group, direct
// and delegated grants, supervisor authorisation through the login dialog
// and the activation offer with the password of DEF.
#include "cinta/ReglasCinta.h"
#include "cinta/TablaCinta.h"
#include "comandos/EstadoComandos.h"
#include "PruebaSeguridad.h"

namespace {

const QString kTituloOferta = QStringLiteral("Activar nuevo permiso");

// The tests rely on this small map of grants: CAJA holds 100 in the main module, 101 for the group
// of points SUC2 and 5 in EXTRA; it takes 200 from B, and B takes 300 from C; JEFES holds 400 and
// SINNADA nothing. The session is that of CAJERO, of CAJA.
class Permisos : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* g : {"CAJA", "JEFES", "B", "C", "SINNADA"}) grupo(QString::fromLatin1(g));
    usuario(QStringLiteral("ADM"), QStringLiteral("ADMIN"), QStringLiteral("adm"));
    usuario(QStringLiteral("CAJERO"), QStringLiteral("CAJA"), QStringLiteral("caj"));
    usuario(QStringLiteral("SUPER"), QStringLiteral("JEFES"), QStringLiteral("sup"));
    usuario(QStringLiteral("OTRO"), QStringLiteral("SINNADA"), QStringLiteral("otro"));
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerClave(QStringLiteral("DEF"), QStringLiteral("maestra")));
    conceder(QStringLiteral("CAJA"), 100);
    conceder(QStringLiteral("CAJA"), 101, QStringLiteral("VELMORA"), QStringLiteral("SUC2"));
    conceder(QStringLiteral("CAJA"), 5, QStringLiteral("EXTRA"));
    delegar(QStringLiteral("CAJA"), QStringLiteral("B"));
    conceder(QStringLiteral("B"), 200);
    // A second step of delegation, there to prove that it is not followed: CAJA gets 200 from B
    // but not 300 from C.
    delegar(QStringLiteral("B"), QStringLiteral("C"));
    conceder(QStringLiteral("C"), 300);
    conceder(QStringLiteral("JEFES"), 400);
    UsuarioActual::establecer(QStringLiteral("CAJERO"));
  }

  // Calls the form of VerificarPermiso that takes user and supervisor by reference, on local
  // copies, so that tests can pass constants. The supervisor is copied back when asked for; the
  // user written back is dropped. The final false leaves offers allowed.
  bool verificar(int permiso, const QString& usuarioPedido = QStringLiteral("CAJERO"), const QString& modulo = {},
                 bool avisar = false, bool autenticar = false, QString* supervisado = nullptr) {
    QString u = usuarioPedido;
    QString s = supervisado ? *supervisado : QString();
    const bool r = seguridad_->VerificarPermiso(permiso, u, modulo, avisar, autenticar, s, false);
    if (supervisado) *supervisado = s;
    return r;
  }
  // Counts by title, since other messages, such as the one for a wrong password of DEF, land in
  // the same list.
  int ofertas() const {
    int n = 0;
    for (const auto& p : mensajes_.preguntas()) n += p.titulo == kTituloOferta ? 1 : 0;
    return n;
  }
};

TEST_P(Permisos, SinPreguntarElPermisoSaleDeLasConcesionesDelGrupo) {
  struct Caso {
    const char* nombre;
    const char* usuario;
    int permiso;
    const char* modulo;
    bool esperado;
  };
  // The administrator passes with a number and a module that nobody was granted, so his rights do
  // not come from grants. Number 5 is held in EXTRA and refused in VELMORA: a right is the pair of
  // module and number. An empty module means VELMORA.
  const Caso casos[] = {
      {"administrador, permiso sin arbol", "ADM", 987654, "CUALQUIERA", true},
      {"concesion directa", "CAJERO", 100, "VELMORA", true},
      {"modulo vacio es el principal", "CAJERO", 100, "", true},
      {"otro grupo de puntos no cuenta", "CAJERO", 101, "VELMORA", false},
      {"permiso de un modulo de extension", "CAJERO", 5, "EXTRA", true},
      {"el mismo numero en el modulo principal", "CAJERO", 5, "VELMORA", false},
      {"delegado directo", "CAJERO", 200, "", true},
      {"delegado del delegado no cuenta", "CAJERO", 300, "", false},
      {"el delegado tiene lo suyo", "OTRO", 300, "", false},
      {"sin concesion", "OTRO", 100, "", false},
      {"usuario desconocido", "NADIE", 100, "", false},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(verificar(k.permiso, QString::fromLatin1(k.usuario), QString::fromLatin1(k.modulo)), k.esperado)
        << k.nombre;
  // With both flags false a refusal is silent, with neither an offer nor a dialog.
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(ventanas_.loginsMostrados.empty());
}

TEST_P(Permisos, UnUsuarioVacioEsElDeLaSesionYVuelveEnLaVariable) {
  QString u;
  QString s;
  EXPECT_TRUE(seguridad_->VerificarPermiso(100, u, QString(), false, false, s, false));
  EXPECT_EQ(u, QStringLiteral("CAJERO"));
}

TEST_P(Permisos, ElAdministradorSeRespondeDeLaCacheSinConsultar) {
  EXPECT_TRUE(verificar(1, QStringLiteral("ADM")));
  db_.Conexion(QSqlDatabase());  // any further query would fail
  // What is cached is that ADM is an administrator, not the answer for permission 1: another
  // number in another module is answered too, without a connection.
  EXPECT_TRUE(verificar(2, QStringLiteral("ADM"), QStringLiteral("REPORTES")));
  db_.Conexion(db());
  // The cache answers until a new login dialog empties it.
  sql(QStringLiteral("UPDATE Usuarios SET idGrupo = 'CAJA' WHERE idUsuario = 'ADM'"));
  EXPECT_TRUE(verificar(3, QStringLiteral("ADM")));
  // Creating the object is enough to empty the cache; nobody has to log in with it. ADM is by now
  // in CAJA, which lacks 3.
  LoginUsuario nuevo(*seguridad_, true);
  EXPECT_FALSE(verificar(3, QStringLiteral("ADM")));
}

TEST_P(Permisos, UnaConsultaFallidaNoDaDerechosNiQuedaEnLaCache) {
  db_.Conexion(QSqlDatabase());
  // A query that fails is a refusal, even for the administrator and for the 100 that CAJERO holds.
  EXPECT_FALSE(verificar(1, QStringLiteral("ADM")));
  EXPECT_FALSE(verificar(100, QStringLiteral("CAJERO")));
  db_.Conexion(db());
  // Had the failure been cached as "not an administrator", ADM would stay locked out after the
  // connection came back.
  EXPECT_TRUE(verificar(1, QStringLiteral("ADM")));
}

struct CasoSupervisor {
  const char* nombre;
  std::vector<IntentoLogin> intentos;  // the supervisor's tries in the dialog
  bool respuestaOferta;                // the answer when the offer is made
  bool esperado;
  const char* supervisado;             // what comes back in UsuarioSupervisado
  int ofertas;
  const char* usuarioDeLaOferta;       // whose id the offer names
};

TEST_P(Permisos, UnSupervisorAutorizaSinCambiarLaSesion) {
  // Each row is one dialog with its list of tries; when the list runs out, the supervisor has
  // given up. If he logs in but lacks the right, the offer names him; if nobody logged in, or it
  // was DEF, it names the session's user.
  const std::vector<CasoSupervisor> casos = {
      {"autoriza", {{"super", "SUP"}}, false, true, "super", 0, ""},
      {"tras una contrasena errada", {{"SUPER", "mala"}, {"SUPER", "sup"}}, false, true, "SUPER", 0, ""},
      {"sin el permiso: la oferta es para el", {{"OTRO", "otro"}}, false, false, "OTRO", 1, "OTRO"},
      {"contrasena errada y se rinde", {{"SUPER", "mala"}}, false, false, "", 1, "CAJERO"},
      {"cancela", {}, false, false, "", 1, "CAJERO"},
      {"DEF nunca autoriza una accion", {{"DEF", "maestra"}}, false, false, "DEF", 1, "CAJERO"},
  };
  for (const CasoSupervisor& k : casos) {
    mensajes_.limpiar();
    ventanas_.dialogos.push_back(k.intentos);
    // Scripts exactly as many answers as offers are expected, so a question beyond them shows in
    // sinGuion, which must stay 0.
    for (int i = 0; i < k.ofertas; ++i) mensajes_.responder(k.respuestaOferta ? vb::Yes : vb::No);
    // A value that no row expects back, to prove that the variable is overwritten each time, and
    // emptied when the dialog is cancelled.
    QString supervisado = QStringLiteral("previo");
    // The failing rows bring an offer though avisar is false: a failed authorisation is enough for
    // it.
    EXPECT_EQ(verificar(400, QString(), QString(), false, true, &supervisado), k.esperado) << k.nombre;
    EXPECT_EQ(supervisado, QString::fromLatin1(k.supervisado)) << k.nombre;
    EXPECT_EQ(ofertas(), k.ofertas) << k.nombre;
    if (k.ofertas > 0) {
      EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("El usuario %1 no tiene acceso")
                                                           .arg(QString::fromLatin1(k.usuarioDeLaOferta))))
          << k.nombre << ": " << mensajes_.ultima().texto.toStdString();
      EXPECT_EQ(mensajes_.ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
    }
    EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("CAJERO")) << k.nombre;
    // true opens the dialog in its authenticate-only form, which is why the session can stay with
    // CAJERO.
    EXPECT_EQ(ventanas_.loginsMostrados.back(), true) << k.nombre;
    EXPECT_EQ(mensajes_.sinGuion(), 0) << k.nombre;
  }
  // The session user's own status is asked again after the supervisor's.
  EXPECT_FALSE(verificar(400));
}

TEST_P(Permisos, EnDesarrolloDEFAutorizaComoCualquierOtro) {
  // With this setting on, the DEF row refused in the test above is accepted, and no offer follows.
  seguridad_->EnEntornoDesarrollo(true);
  ventanas_.dialogos.push_back({{"DEF", "maestra"}});
  QString supervisado;
  EXPECT_TRUE(verificar(400, QString(), QString(), false, true, &supervisado));
  EXPECT_EQ(supervisado, QStringLiteral("DEF"));
  EXPECT_EQ(ofertas(), 0);
}

TEST_P(Permisos, LaAutorizacionRespetaElModulo) {
  ventanas_.dialogos.push_back({{"CAJERO", "caj"}});
  mensajes_.responder(vb::No);
  // CAJERO holds 5 of EXTRA, not 5 of the main module.
  EXPECT_FALSE(verificar(5, QStringLiteral("OTRO"), QStringLiteral("VELMORA"), false, true));
  EXPECT_EQ(ofertas(), 1);
}

TEST_P(Permisos, LaFormaPublicadaDiceBajoQuienSeEjerceElDerecho) {
  QString autorizado = QStringLiteral("x");
  // This form takes the two flags in the other order: first the one that opens the supervisor's
  // dialog, then the one that offers the grant. The calls below show it: true, false brings the
  // dialog and false, true the offer. Both are bool, so the compiler does not notice a swap.
  EXPECT_TRUE(seguridad_->VerificarPermiso(100, QString(), QString(), false, false, &autorizado));
  EXPECT_EQ(autorizado, QStringLiteral("CAJERO"));
  ventanas_.dialogos.push_back({{"SUPER", "sup"}});
  EXPECT_TRUE(seguridad_->VerificarPermiso(400, QString(), QString(), true, false, &autorizado));
  EXPECT_EQ(autorizado, QStringLiteral("SUPER"));
  mensajes_.responder(vb::No);
  EXPECT_FALSE(seguridad_->VerificarPermiso(999, QString(), QString(), false, true, &autorizado));
  // A refusal empties the variable; otherwise SUPER, left by the call before, would seem to have
  // authorised 999.
  EXPECT_TRUE(autorizado.isEmpty());
}

TEST_P(Permisos, LaOfertaAceptadaConLaClaveDeDEFConcedeYDejaUnEvento) {
  sql(QStringLiteral("INSERT INTO DetalleArbol (idModulo, idCategoria, Padre, Nombre) VALUES "
                     "('VELMORA', 10, 0, 'Ventas'), ('VELMORA', 777, 10, 'Anular venta')"));
  mensajes_.responder(vb::Yes);
  ventanas_.clavesDEF.push_back(QStringLiteral("MAESTRA"));  // letter case does not count
  // The result is true at once: after the grant the same call checks again and finds the right, so
  // the action goes on without a second try.
  EXPECT_TRUE(verificar(777, QString(), QString(), true, false));
  EXPECT_EQ(ofertas(), 1);
  EXPECT_EQ(mensajes_.preguntas().size(), 1U);
  ASSERT_EQ(ventanas_.textosPermiso.size(), 1U);
  EXPECT_EQ(ventanas_.textosPermiso[0],
            QStringLiteral("Favor introduzca la contraseña del usuario DEF para conceder el siguiente permiso "
                           "permanente al grupo CAJA:\r\n\r\n \\\\ VELMORA \\ Ventas \\ Anular venta"));
  // The call passed an empty module, and the row holds VELMORA. The right goes to the group of the
  // refused user, for the group of points DEF.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Permisos WHERE idGrupo = 'CAJA' AND Permiso = 777 AND "
                                  "idModulo = 'VELMORA' AND GrupoCliente = 'DEF'")),
            1);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT NombreCorto, Tipo, RealizadoPor, AutorizadoPor, CodigoRegistroNumerico, "
                                    "CodigoRegistroCadena, Descripcion FROM Eventos")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), Seguridad::kEventoPermisoConcedido);
  EXPECT_EQ(q.value(1).toInt(), Seguridad::kTipoEventoPermisoConcedido);
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("CAJERO"));
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(q.value(4).toInt(), 777);
  EXPECT_EQ(q.value(5).toString(), QStringLiteral("VELMORA"));
  EXPECT_TRUE(q.value(6).toString().contains(QStringLiteral("CAJA")));
  EXPECT_FALSE(q.next());
  // From now on the group holds it without asking.
  EXPECT_TRUE(verificar(777));
}

TEST_P(Permisos, SinLaClaveCorrectaDeDEFNadaSeConcedeNiSeRegistra) {
  struct Caso {
    const char* nombre;
    int respuesta;
    // nullopt is a window closed without a password. In the first row the window is not even
    // reached, since the offer was declined.
    std::optional<QString> clave;
    bool mensajeClave;
  };
  const Caso casos[] = {
      {"rechaza la oferta", vb::No, std::nullopt, false},
      {"cancela la ventana", vb::Yes, std::nullopt, false},
      {"clave errada", vb::Yes, QStringLiteral("otra"), true},
      {"la clave de otro usuario", vb::Yes, QStringLiteral("caj"), true},
  };
  for (const Caso& k : casos) {
    mensajes_.limpiar();
    mensajes_.responder(k.respuesta);
    // Drops an entry that an earlier row left unused, as the first one does by not opening the
    // window; otherwise the next row would take it.
    ventanas_.clavesDEF.clear();
    ventanas_.clavesDEF.push_back(k.clave);
    EXPECT_FALSE(verificar(888, QString(), QString(), true, false)) << k.nombre;
    EXPECT_EQ(ofertas(), 1) << k.nombre;  // the re-check never offers again
    bool vioMensaje = false;
    for (const auto& p : mensajes_.preguntas())
      vioMensaje = vioMensaje || p.texto == QStringLiteral("La contraseña del usuario DEF es incorrecta. No se "
                                                           "concederá el permiso");
    EXPECT_EQ(vioMensaje, k.mensajeClave) << k.nombre;
  }
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Permisos WHERE Permiso = 888")), 0);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Eventos")), 0);
}

// DEF asked to authorise is offered to grant the right for good: declining
// refuses the action and grants nothing, accepting grants it, and the
// session holds it at once without asking again.
TEST_P(Permisos, DEFConcedeParaSiempreYLaSesionNoVuelveAPreguntar) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool concedido;  // the group holds it afterwards
  };
  const Caso casos[] = {{"no concede", vb::No, false}, {"para siempre", vb::Yes, true}};
  // Raised before use, so the rows ask for 901 and 902. With one number for both, the outcome of
  // one row could decide the other.
  int permiso = 900;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ++permiso;
    mensajes_.limpiar();
    ventanas_.loginsMostrados.clear();
    ventanas_.dialogos.push_back({{"def", "maestra"}});
    mensajes_.responder(k.respuesta);
    // DEF gives the password twice: in the dialog to identify himself, and again in the window
    // that grants.
    if (k.concedido) ventanas_.clavesDEF.push_back(QStringLiteral("maestra"));
    QString autorizado;
    EXPECT_EQ(seguridad_->VerificarPermiso(permiso, QString(), QString(), true, true, &autorizado), k.concedido);
    EXPECT_EQ(ofertas(), 1);
    EXPECT_EQ(mensajes_.sinGuion(), 0);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Permisos WHERE idGrupo = 'CAJA' AND Permiso = %1")
                         .arg(permiso)),
              k.concedido ? 1 : 0);
    // The next time the same action is asked for.
    mensajes_.limpiar();
    ventanas_.loginsMostrados.clear();
    // After a No the second round asks all over, so it needs a cancelled dialog and an answer.
    // After a grant nothing is scripted, because nothing may be asked.
    if (!k.concedido) ventanas_.dialogos.push_back({});
    if (!k.concedido) mensajes_.responder(vb::No);
    EXPECT_EQ(seguridad_->VerificarPermiso(permiso, QString(), QString(), true, true, &autorizado), k.concedido);
    EXPECT_EQ(ventanas_.loginsMostrados.empty(), k.concedido);
    EXPECT_EQ(mensajes_.preguntas().empty(), k.concedido);
  }
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("CAJERO"));
}

// A right the group holds already (granted a moment ago, or by another
// station) is granted again without an error and without a second row.
TEST_P(Permisos, ConcederLoQueElGrupoYaTieneNoEsUnError) {
  conceder(QStringLiteral("CAJA"), 20018);
  mensajes_.limpiar();
  // Called directly, because through VerificarPermiso a right already held passes the check and
  // the grant would not be reached.
  EXPECT_EQ(seguridad_->ConcederPermisoConClaveDEF(QStringLiteral("CAJERO"), 20018, QString(), QStringLiteral("maestra")),
            Seguridad::ResultadoConcesion::Concedido);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Permisos WHERE idGrupo = 'CAJA' AND Permiso = 20018")), 1);
  // The password still counts.
  EXPECT_EQ(seguridad_->ConcederPermisoConClaveDEF(QStringLiteral("CAJERO"), 20018, QString(), QStringLiteral("mala")),
            Seguridad::ResultadoConcesion::ClaveIncorrecta);
}

TEST_P(Permisos, DEFSinContrasenaTodaviaNoConcedeNada) {
  // Undoes the password set in SetUp. With none stored, whatever is typed in the window must fail
  // to match.
  sql(QStringLiteral("UPDATE Usuarios SET Contrasena = NULL WHERE idUsuario = 'DEF'"));
  mensajes_.responder(vb::Yes);
  ventanas_.clavesDEF.push_back(QStringLiteral("cualquiera"));
  EXPECT_FALSE(verificar(888, QString(), QString(), true, false));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Permisos WHERE Permiso = 888")), 0);
}

TEST_P(Permisos, UnUsuarioSinGrupoNoVeLaVentanaDeConcesion) {
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, idGrupo) VALUES ('SUELTO', NULL)"));
  mensajes_.responder(vb::Yes);
  EXPECT_FALSE(verificar(100, QStringLiteral("SUELTO"), QString(), true, false));
  // A grant needs a group and SUELTO has none: the offer is accepted, but there is nothing to
  // grant to, so the window stays closed.
  EXPECT_TRUE(ventanas_.textosPermiso.empty());
}

TEST_P(Permisos, ElModoDeActivacionOfreceAunqueNadieLoPida) {
  // The mode is set through a static call, not on seguridad_, so each test that turns it on turns
  // it off again at the end; left on, silent checks would go on making offers.
  EstadoComandos::establecerModoActivacionPermisos(true);
  EXPECT_FALSE(verificar(888));  // unattended answer: No
  EXPECT_EQ(ofertas(), 1);
  // Suppressed for the re-check form.
  QString u = QStringLiteral("CAJERO"), s;
  // The last argument wins over both the mode and the request to offer made in the same call.
  EXPECT_FALSE(seguridad_->VerificarPermiso(888, u, QString(), true, false, s, true));
  EXPECT_EQ(ofertas(), 1);
  EstadoComandos::establecerModoActivacionPermisos(false);
  EXPECT_FALSE(verificar(888));
  EXPECT_EQ(ofertas(), 1);
}

// In the activation mode a window's silent checks offer each right once: a
// declined right is not offered again by the next silent check of it (of
// that user and module), but an action that asks for it offers it again,
// and a new run of the mode starts afresh.
TEST_P(Permisos, ElModoDeActivacionNoVuelveAOfrecerLoDeclinado) {
  EstadoComandos::establecerModoActivacionPermisos(true);
  EXPECT_FALSE(verificar(888));
  EXPECT_FALSE(verificar(888));
  EXPECT_EQ(ofertas(), 1);
  EXPECT_FALSE(verificar(888, QStringLiteral("OTRO")));
  EXPECT_FALSE(verificar(888, QStringLiteral("CAJERO"), QStringLiteral("EXTRA")));
  // One for CAJERO in the main module, one for OTRO and one for CAJERO in EXTRA; the repeated
  // check added none.
  EXPECT_EQ(ofertas(), 3);
  EXPECT_FALSE(verificar(888, QStringLiteral("CAJERO"), QString(), true));
  EXPECT_EQ(ofertas(), 4);
  // Granted in an offer, it is held: nothing more to offer.
  mensajes_.responder(vb::Yes);
  ventanas_.clavesDEF.push_back(QStringLiteral("maestra"));
  EXPECT_TRUE(verificar(889));
  EXPECT_TRUE(verificar(889));
  EXPECT_EQ(ofertas(), 5);
  EstadoComandos::establecerModoActivacionPermisos(false);
  EstadoComandos::establecerModoActivacionPermisos(true);
  EXPECT_FALSE(verificar(888));
  EXPECT_EQ(ofertas(), 6);
  EstadoComandos::establecerModoActivacionPermisos(false);
}

// A right the tree does not hold is still named in the offer and in the
// new-permission window: by its ribbon caption when it is a command.
TEST_P(Permisos, LaOfertaNombraElPermisoAunqueElArbolNoLoTenga) {
  // A tree that lacks the command (an older database's).
  sql(QStringLiteral("DELETE FROM DetalleArbol WHERE idCategoria = 20001"));
  sql(QStringLiteral("INSERT INTO DetalleArbol (idModulo, idCategoria, Padre, Nombre) VALUES "
                     "('VELMORA', 777, 0, 'Del arbol')"));
  const QString clientes = ReglasCinta::TituloComando(20001);
  // Without a caption the expected name would be little more than the number in brackets, and the
  // row would prove nothing.
  ASSERT_FALSE(clientes.isEmpty());
  // The tree gives the name if it can, then the ribbon's caption, and at last the number alone.
  // The captions serve the main module: 20001 of EXTRA is named by its number.
  const struct {
    qint32 permiso;
    const char* modulo;
    QString nombre;
  } casos[] = {
      {777, "", QStringLiteral(" \\\\ VELMORA \\ Del arbol")},
      {20001, "", QStringLiteral(" \\\\ VELMORA \\ ") + clientes + QStringLiteral(" (permiso 20001)")},
      {888, "", QStringLiteral(" \\\\ VELMORA \\ Permiso 888")},
      {20001, "EXTRA", QStringLiteral(" \\\\ EXTRA \\ Permiso 20001")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.permiso);
    mensajes_.limpiar();
    ventanas_.textosPermiso.clear();
    // The Yes leads to the password window, where nothing is scripted, so it counts as cancelled.
    // Thus its text can be read while the right stays refused.
    mensajes_.responder(vb::Yes);
    EXPECT_FALSE(verificar(c.permiso, QStringLiteral("CAJERO"), QString::fromLatin1(c.modulo), true, false));
    ASSERT_EQ(ofertas(), 1);
    EXPECT_EQ(mensajes_.preguntas().front().texto,
              QStringLiteral("El usuario CAJERO no tiene acceso al siguiente permiso:\r\n\r\n") + c.nombre +
                  QStringLiteral("\r\n\r\n¿Desea activar este permiso para este usuario y su grupo?"));
    ASSERT_EQ(ventanas_.textosPermiso.size(), 1u);
    EXPECT_TRUE(ventanas_.textosPermiso.front().endsWith(QStringLiteral("\r\n\r\n") + c.nombre));
  }
}

// The tree a new database ships with names what a cashier is refused: the
// permission's path and what it allows, for the rights of the windows and
// for every button of the ribbon.
TEST_P(Permisos, LaOfertaDeUnaBaseNuevaNombraYDescribeElPermiso) {
  const struct {
    qint32 permiso;
    const char* modulo;
    // Path, line break and description as they must appear, read as UTF-8 because of the accents.
    // The offer must match it in full and the window must end with it.
    const char* nombre;
  } casos[] = {
      {404, "", " \\\\ VELMORA \\ Punto de venta y documentos de venta \\ Ver la lista de ventas recientes\r\n"
                "Permite ver en el punto de venta la lista de las ventas del período."},
      {26073, "", " \\\\ VELMORA \\ Inventario \\ Configurar \\ Unidades\r\nPermite configurar las distintas "
                  "presentaciones que pueda tener un artículo (Unidad, caja, bultos, etc)."},
      {20032, "", " \\\\ VELMORA \\ Inventario \\ Fichas \\ Precios de Venta \\ Modificar\r\nPermite agregar y "
                  "modificar registros en esta ficha."},
      {20051, "SEGURIDAD", " \\\\ SEGURIDAD \\ Permisos de Grupos\r\nPermite configurar los Permisos asociados a los "
                           "Grupos Velmora"},
      // The right the till asks before validating a return.
      {458, "", " \\\\ VELMORA \\ Punto de venta y documentos de venta \\ Validar devoluciones\r\nPermite "
                "validar en el punto de venta una devolución de mercancía."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.permiso);
    mensajes_.limpiar();
    ventanas_.textosPermiso.clear();
    mensajes_.responder(vb::Yes);
    EXPECT_FALSE(verificar(c.permiso, QStringLiteral("CAJERO"), QString::fromLatin1(c.modulo), true, false));
    ASSERT_EQ(ofertas(), 1);
    EXPECT_EQ(mensajes_.preguntas().front().texto,
              QStringLiteral("El usuario CAJERO no tiene acceso al siguiente permiso:\r\n\r\n") +
                  QString::fromUtf8(c.nombre) +
                  QStringLiteral("\r\n\r\n¿Desea activar este permiso para este usuario y su grupo?"));
    ASSERT_EQ(ventanas_.textosPermiso.size(), 1u);
    EXPECT_TRUE(ventanas_.textosPermiso.front().endsWith(QString::fromUtf8(c.nombre)));
  }
  // No button of the ribbon is left to be named by its number.
  for (const TablaCinta::Pestana& p : TablaCinta::pestanas())
    for (const TablaCinta::Grupo& g : p.grupos)
      for (const TablaCinta::Boton& b : g.botones) {
        // Buttons that ask for no right, or have no command number above zero, have nothing to
        // name.
        if (!b.verificarPermiso || b.comando <= 0) continue;
        EXPECT_FALSE(seguridad_->RutaPermiso(b.comando, QStringLiteral("VELMORA")).isEmpty()) << b.comando;
      }
}

TEST_P(Permisos, LaRutaMuestraLosCincoNivelesMasCercanos) {
  // Six levels in a chain, one more than is shown, and a node 2 in another module, so that a
  // search by number alone would mix the two trees.
  sql(QStringLiteral("INSERT INTO DetalleArbol (idModulo, idCategoria, Padre, Nombre) VALUES "
                     "('VELMORA', 1, 0, 'N1'), ('VELMORA', 2, 1, 'N2'), ('VELMORA', 3, 2, 'N3'), "
                     "('VELMORA', 4, 3, 'N4'), ('VELMORA', 5, 4, 'N5'), ('VELMORA', 6, 5, 'N6'), "
                     "('EXTRA', 2, 0, 'Otro arbol')"));
  // Node 6 climbs through its parents 5, 4, 3 and 2 and stops at five names, so N1, the far end,
  // is dropped; the path is then written from the top down.
  EXPECT_EQ(seguridad_->RutaPermiso(6, QStringLiteral("VELMORA")),
            QStringLiteral(" \\\\ VELMORA \\ N2 \\ N3 \\ N4 \\ N5 \\ N6"));
  EXPECT_EQ(seguridad_->RutaPermiso(2, QStringLiteral("VELMORA")), QStringLiteral(" \\\\ VELMORA \\ N1 \\ N2"));
  EXPECT_EQ(seguridad_->RutaPermiso(2, QStringLiteral("EXTRA")), QStringLiteral(" \\\\ EXTRA \\ Otro arbol"));
  // An unknown permission gives an empty path; the name by number, "Permiso 888" in the offers
  // above, is not added here.
  EXPECT_TRUE(seguridad_->RutaPermiso(99, QStringLiteral("VELMORA")).isEmpty());
}

VELMORA_EN_CADA_MOTOR(Permisos);

}  // namespace
