// The log-in on both engines: who gets in by password, PIN, card or
// fingerprint, what the session keeps, and how a new database starts.
#include <QSqlQuery>

#include <functional>

#include "PruebaSeguridad.h"
#include "seguridad/GrupoSinPermisos.h"
#include "eventos/RegistroEventosEnMemoria.h"

namespace {

using Resultado = LoginUsuario::Resultado;

const QString kAlterados =
    QStringLiteral("Datos de seguridad del Usuario alterados, acceso no permitido al sistema.");

// ANA is stored in capitals and Beto in mixed case, so a test can tell an id put in capitals from
// one left as stored. FUERA has no access. Tests add their own tables, grants and further users.
class Login : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    // GoogleTest's skip and fatal failure only leave the function they happen in, so the base
    // set-up can return here with nothing prepared. Without this check the lines below would still
    // run.
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("CAJA"));
    usuario(QStringLiteral("ANA"), QStringLiteral("CAJA"), QStringLiteral("Clave Ana"));
    usuario(QStringLiteral("Beto"), QStringLiteral("CAJA"), QStringLiteral("beto"));
    // The last argument takes the access away. FUERA still gets a right password, PIN and card, so
    // a refusal can come only from the missing access, not from a wrong credential.
    usuario(QStringLiteral("FUERA"), QStringLiteral("CAJA"), QStringLiteral("fuera"), false);
    // The PINs and cards are asserted, not expected: without them the rows that look for
    // NoEncontrado would pass for the wrong reason.
    ASSERT_EQ(seguridad_->Credenciales().EstablecerPin(QStringLiteral("Beto"), QStringLiteral("12345")),
              CredencialesUsuario::ResultadoPin::Guardado);
    ASSERT_EQ(seguridad_->Credenciales().EstablecerPin(QStringLiteral("FUERA"), QStringLiteral("54321")),
              CredencialesUsuario::ResultadoPin::Guardado);
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("FUERA"), QStringLiteral("T-FUERA")));
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("Beto"), QStringLiteral("T-BETO")));
  }
  QVariant ultimoAcceso(const QString& id) {
    return valor(QStringLiteral("SELECT UltimoAcceso FROM Usuarios WHERE idUsuario = '%1'").arg(id));
  }
};

// Letter case counts neither in the id nor in the password, and the session gets the id in
// capitals: Beto typed as beto with BETO enters, and the session holds BETO. Return value and
// session are checked together for each row.
TEST_P(Login, PorContrasena) {
  struct Caso {
    const char* nombre;
    const char* usuario;
    const char* clave;
    bool entra;
    const char* sesion;
  };
  const Caso casos[] = {
      {"correcta", "ANA", "Clave Ana", true, "ANA"},
      {"en mayusculas", "ANA", "CLAVE ANA", true, "ANA"},
      {"usuario en minusculas queda en mayusculas", "beto", "BETO", true, "BETO"},
      {"errada", "ANA", "Clave Ann", false, ""},
      {"vacia", "ANA", "", false, ""},
      {"usuario sin acceso", "FUERA", "fuera", false, ""},
      {"usuario desconocido", "NADIE", "x", false, ""},
      {"DEF sin contrasena todavia", "DEF", "", false, ""},
  };
  for (const Caso& k : casos) {
    // The session is shared by the rows. Without this, the BETO left by the third row would still
    // be there when the refused fourth row expects nobody.
    UsuarioActual::establecer(QString());
    LoginUsuario login(*seguridad_, false);
    EXPECT_EQ(login.ValidarUsuario(QString::fromLatin1(k.usuario), QString::fromLatin1(k.clave)), k.entra) << k.nombre;
    EXPECT_EQ(UsuarioActual::nombre(), QString::fromLatin1(k.sesion)) << k.nombre;
  }
  // Refusals here give false and no message. ANA has two refused tries, below the five in a row
  // that bring a wait and its message.
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Only a password log-in stamps the last access.
  EXPECT_FALSE(ultimoAcceso(QStringLiteral("ANA")).isNull());
  EXPECT_TRUE(ultimoAcceso(QStringLiteral("FUERA")).isNull());
}

TEST_P(Login, UnaContrasenaGuardadaQueElProgramaNoEscribioSeDenuncia) {
  // Puts a readable text where the program keeps its own form of the password. It begins with the
  // right password and ends with the id, and still the log-in must refuse it.
  sql(QStringLiteral("UPDATE Usuarios SET Contrasena = 'Clave AnaANA' WHERE idUsuario = 'ANA'"));
  LoginUsuario login(*seguridad_, false);
  EXPECT_FALSE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("Clave Ana")));
  ASSERT_EQ(mensajes_.preguntas().size(), 1U);
  EXPECT_EQ(mensajes_.ultima().texto, kAlterados);
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Critical);
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
}

// PIN, card and fingerprint leave the id in the session as it is stored, Beto and not BETO, unlike
// the password log-in.
TEST_P(Login, PorPinTarjetaOHuellaElUsuarioQuedaComoEstaGuardado) {
  struct Caso {
    const char* nombre;
    std::function<Resultado(LoginUsuario&)> identificar;
    Resultado esperado;
    const char* sesion;
  };
  // A user without access gives the same NoEncontrado as an unknown PIN or card, so the caller
  // can't tell them apart. The fingerprint rows pass the user's id, not finger data, and so cover
  // what follows once the finger is recognised.
  const std::vector<Caso> casos = {
      {"pin", [](LoginUsuario& l) { return l.BuscarUsuarioPorPin(QStringLiteral("12345")); }, Resultado::Identificado,
       "Beto"},
      {"pin errado", [](LoginUsuario& l) { return l.BuscarUsuarioPorPin(QStringLiteral("12346")); },
       Resultado::NoEncontrado, ""},
      {"pin de un usuario sin acceso", [](LoginUsuario& l) { return l.BuscarUsuarioPorPin(QStringLiteral("54321")); },
       Resultado::NoEncontrado, ""},
      {"tarjeta", [](LoginUsuario& l) { return l.IngresarConTarjeta(QStringLiteral("T-BETO")); },
       Resultado::Identificado, "Beto"},
      {"tarjeta de un usuario sin acceso",
       [](LoginUsuario& l) { return l.IngresarConTarjeta(QStringLiteral("T-FUERA")); }, Resultado::NoEncontrado, ""},
      {"tarjeta desconocida", [](LoginUsuario& l) { return l.IngresarConTarjeta(QStringLiteral("T-OTRA")); },
       Resultado::NoEncontrado, ""},
      {"huella", [](LoginUsuario& l) { return l.IngresarConHuella(QStringLiteral("Beto")); }, Resultado::Identificado,
       "Beto"},
      {"huella de un usuario sin acceso", [](LoginUsuario& l) { return l.IngresarConHuella(QStringLiteral("FUERA")); },
       Resultado::NoEncontrado, ""},
  };
  for (const Caso& k : casos) {
    UsuarioActual::establecer(QString());
    LoginUsuario login(*seguridad_, false);
    EXPECT_EQ(k.identificar(login), k.esperado) << k.nombre;
    EXPECT_EQ(UsuarioActual::nombre(), QString::fromLatin1(k.sesion)) << k.nombre;
  }
  EXPECT_TRUE(ultimoAcceso(QStringLiteral("Beto")).isNull());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// The second constructor argument, true here, makes the log-in a mere check of identity: the
// methods answer as usual and UsuarioIdentificado gives the user, but session, assigned seller and
// last access stay as they were.
TEST_P(Login, SoloAutenticarIdentificaSinTocarLaSesion) {
  UsuarioActual::establecer(QStringLiteral("CAJERO"));
  VendedorAsignado::establecer(QStringLiteral("V9"));
  LoginUsuario login(*seguridad_, true);
  EXPECT_TRUE(login.ValidarUsuario(QStringLiteral("ana"), QStringLiteral("clave ana")));
  // In this mode the id comes back as typed, ana, not in capitals as a password log-in leaves it
  // in the session.
  EXPECT_EQ(login.UsuarioIdentificado(), QStringLiteral("ana"));
  EXPECT_EQ(login.IngresarConHuella(QStringLiteral("Beto")), Resultado::Identificado);
  EXPECT_EQ(login.UsuarioIdentificado(), QStringLiteral("Beto"));
  EXPECT_EQ(login.BuscarUsuarioPorPin(QStringLiteral("12345")), Resultado::Identificado);
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("CAJERO"));
  EXPECT_EQ(VendedorAsignado::codigo(), QStringLiteral("V9"));
  EXPECT_TRUE(ultimoAcceso(QStringLiteral("ANA")).isNull());
}

// Every refused try goes to the system log with the user and how many came
// in a row; the password typed never does, and a success starts the count
// again. The tries themselves are not limited.
TEST_P(Login, LosIntentosFallidosQuedanEnElRegistroDelSistema) {
  // The log is not handed to LoginUsuario; being alive is enough for it to collect entries, so it
  // must exist before the first try.
  RegistroEventosEnMemoria registro;
  // Ten minutes pass between tries: no wait stands in the way here.
  qint64 reloj = 0;
  // Each reading moves the clock 600000 ms on, far beyond the waits of a few seconds that these
  // failures bring. The clock is set for the class, not for one object, and the lambda holds reloj
  // by reference, so the last line of the test takes it away before reloj is gone.
  LoginUsuario::EstablecerReloj([&reloj] { return reloj += 600000; });
  LoginUsuario login(*seguridad_, false);
  ASSERT_TRUE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("Clave Ana")));
  EXPECT_TRUE(registro.entradas().empty());
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("adivina")));
  EXPECT_FALSE(login.ValidarUsuario(QStringLiteral("NADIE"), QStringLiteral("x")));
  EXPECT_FALSE(login.ValidarUsuario(QStringLiteral("FUERA"), QStringLiteral("fuera")));
  // 7 of ANA, 1 of NADIE and 1 of FUERA; the success at the start wrote nothing. The index checks
  // below count on this order.
  ASSERT_EQ(registro.entradas().size(), 9u);
  for (const EntradaEvento& e : registro.entradas()) {
    EXPECT_EQ(e.tipo, EntradaEvento::Advertencia);
    ASSERT_EQ(e.textos.size(), 1);
    EXPECT_TRUE(e.textos[0].startsWith(QStringLiteral("Inicio de sesión fallido del usuario \""))) << e.textos[0].toStdString();
    EXPECT_FALSE(e.textos[0].contains(QStringLiteral("adivina")));
  }
  EXPECT_FALSE(registro.entradas()[0].textos[0].contains(QStringLiteral("seguidos")));
  EXPECT_TRUE(registro.entradas()[6].textos[0].endsWith(QStringLiteral("Intentos fallidos seguidos de este usuario: 7.")));
  EXPECT_TRUE(registro.entradas()[7].textos[0].contains(QStringLiteral("\"NADIE\"")));
  // The seventh wrong try did not stop the right one.
  EXPECT_TRUE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("Clave Ana")));
  // The success just before set the count back to zero, so this is a first failure again and its
  // text carries no count.
  EXPECT_FALSE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("otra")));
  ASSERT_EQ(registro.entradas().size(), 10u);
  EXPECT_FALSE(registro.entradas().back().textos[0].contains(QStringLiteral("seguidos")));
  // A wrong PIN and a supervisor's wrong password are logged too.
  EXPECT_EQ(login.BuscarUsuarioPorPin(QStringLiteral("99999")), Resultado::NoEncontrado);
  // An object made only to authenticate words its failures as a refused authorisation, so the log
  // tells them from failed log-ins.
  LoginUsuario autorizacion(*seguridad_, true);
  EXPECT_FALSE(autorizacion.ValidarUsuario(QStringLiteral("Beto"), QStringLiteral("nope")));
  ASSERT_EQ(registro.entradas().size(), 12u);
  EXPECT_TRUE(registro.entradas()[10].textos[0].startsWith(QStringLiteral("Inicio de sesión fallido con un PIN incorrecto")));
  EXPECT_TRUE(registro.entradas()[11].textos[0].startsWith(QStringLiteral("Autorización fallida del usuario \"Beto\"")));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  LoginUsuario::EstablecerReloj({});
}

// Each refused try is also a business event, where the owner reviews what
// happened at his stations: the id typed and the count in a row, never the
// password; a right password is no event.
TEST_P(Login, CadaIntentoFallidoEsTambienUnEventoDelNegocio) {
  RegistroEventosEnMemoria registro;
  qint64 reloj = 0;
  LoginUsuario::EstablecerReloj([&reloj] { return reloj += 600000; });
  LoginUsuario login(*seguridad_, false);
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(login.ValidarUsuario(QStringLiteral("ana"), QStringLiteral("adivina")));
  EXPECT_EQ(login.BuscarUsuarioPorPin(QStringLiteral("99999")), Resultado::NoEncontrado);
  LoginUsuario autorizacion(*seguridad_, true);
  EXPECT_FALSE(autorizacion.ValidarUsuario(QStringLiteral("Beto"), QStringLiteral("nope")));
  EXPECT_TRUE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("Clave Ana")));
  LoginUsuario::EstablecerReloj({});

  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Tipo, NombreCorto, CodigoRegistroCadena, CodigoRegistroNumerico, "
                                    "PeligrosidadEvento, Descripcion FROM Eventos ORDER BY idEvento")));
  QStringList filas;
  while (q.next()) {
    EXPECT_FALSE(q.value(5).toString().contains(QStringLiteral("adivina")));
    EXPECT_FALSE(q.value(5).toString().contains(QStringLiteral("nope")));
    filas << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString()}
                 .join(u'|');
  }
  // Each line is type, short name, id, count in a row and gravity. ANA's count runs from 1 to 6,
  // and the gravity turns from 0 to 1 at 5. The wrong PIN names no user, so its id is empty, and
  // Beto's count is his own, from 1.
  EXPECT_EQ(filas, (QStringList{QStringLiteral("54|LOGF|ANA|1|0"), QStringLiteral("54|LOGF|ANA|2|0"),
                                QStringLiteral("54|LOGF|ANA|3|0"), QStringLiteral("54|LOGF|ANA|4|0"),
                                // From the fifth in a row the user must wait: a graver event.
                                QStringLiteral("54|LOGF|ANA|5|1"), QStringLiteral("54|LOGF|ANA|6|1"),
                                QStringLiteral("54|LOGF||1|0"), QStringLiteral("54|LOGF|BETO|1|0")}));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Eventos WHERE Descripcion LIKE 'Autorización fallida%'")), 1);
  // The system log got the same tries.
  EXPECT_EQ(registro.entradas().size(), 8u);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// From the fifth wrong password in a row the user waits before the next
// try, twice as long each time; a try too early is refused unchecked, even
// with the right password, and other users are not held up.
TEST_P(Login, TrasCincoFallosSeguidosHayQueEsperarCadaVezMas) {
  RegistroEventosEnMemoria registro;
  // Unlike the clock of the two tests before, this one stands still until the test moves it, so a
  // wait's edge can be hit to the millisecond.
  qint64 reloj = 1000000;
  LoginUsuario::EstablecerReloj([&reloj] { return reloj; });
  LoginUsuario login(*seguridad_, false);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("adivina")));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_FALSE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("adivina")));  // the fifth: wait 1 s
  EXPECT_FALSE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("Clave Ana")));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.preguntas()[0].texto.contains(QStringLiteral("Espere 1 segundo antes")));
  EXPECT_EQ(registro.entradas().size(), 5u);  // the refused try was not checked
  EXPECT_TRUE(login.ValidarUsuario(QStringLiteral("Beto"), QStringLiteral("beto")));

  // avance is the milliseconds added before the try. mensajes is the running total of messages,
  // already 1 from the refusal above, so a row that adds none repeats the number before it.
  struct Paso {
    qint64 avance;
    const char* clave;
    bool aceptada;
    int mensajes;
  } pasos[] = {
      {1000, "adivina", false, 1},   // the sixth failure: wait 2 s
      {1999, "Clave Ana", false, 2},  // one millisecond early
      {1, "adivina", false, 2},       // the seventh: wait 4 s
      {4000, "Clave Ana", true, 2},   // the right one, in time: the count starts again
      {0, "adivina", false, 2},
  };
  for (const Paso& p : pasos) {
    // Traced from 1000000: at 1001000 the wait of 1 s is just over, so the try is checked, fails
    // and brings 2 s. At 1002999 one millisecond is lacking: the try is refused with a message and
    // does not lengthen the wait. At 1003000 a checked failure brings 4 s, and at 1007000 the
    // right password enters. The last failure, at that same instant, is a first one again.
    reloj += p.avance;
    EXPECT_EQ(login.ValidarUsuario(QStringLiteral("ANA"), QString::fromUtf8(p.clave)), p.aceptada) << p.clave;
    EXPECT_EQ(mensajes_.preguntas().size(), static_cast<size_t>(p.mensajes)) << p.clave;
  }
  // That refusal came with 1 ms left of the 2 s, and the message says 1 second, not 0: the time
  // left is rounded up.
  EXPECT_TRUE(mensajes_.preguntas()[1].texto.contains(QStringLiteral("Espere 1 segundo")));
  LoginUsuario::EstablecerReloj({});
}

TEST_P(Login, ElVendedorAsignadoDebeEstarActivo) {
  // The test counts on this table holding V1 as an active seller and V2 as an inactive one.
  tablaPersonal();
  sql(QStringLiteral("UPDATE Usuarios SET AsignarVendedor = 'V1' WHERE idUsuario = 'ANA'"));
  sql(QStringLiteral("UPDATE Usuarios SET AsignarVendedor = 'V2' WHERE idUsuario = 'Beto'"));
  {
    LoginUsuario login(*seguridad_, false);
    EXPECT_TRUE(login.ValidarUsuario(QStringLiteral("ANA"), QStringLiteral("Clave Ana")));
    EXPECT_EQ(VendedorAsignado::codigo(), QStringLiteral("V1"));
    EXPECT_EQ(seguridad_->VendedorAsignado(), QStringLiteral("V1"));
  }
  UsuarioActual::establecer(QString());
  LoginUsuario login(*seguridad_, false);
  // The PIN is right, so the answer is not NoEncontrado but a result of its own, and a message
  // tells the user why.
  EXPECT_EQ(login.BuscarUsuarioPorPin(QStringLiteral("12345")), Resultado::VendedorInactivo);
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
  // ANA's log-in had left V1 here; it must not live on after a refused log-in.
  EXPECT_TRUE(VendedorAsignado::codigo().isEmpty());
  ASSERT_EQ(mensajes_.preguntas().size(), 1U);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Esta cuenta de usuario está relacionada con un vendedor no "
                                                     "activo. No puede iniciar sesión."));
}

TEST_P(Login, UnaBaseNuevaSinCompaniasEntraComoDEFSinDialogo) {
  tablaCompanias(false);
  EXPECT_TRUE(seguridad_->IniciarSesionUsuario());
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("DEF"));
  EXPECT_TRUE(ventanas_.loginsMostrados.empty());
}

TEST_P(Login, ConContrasenaDEFOConCompaniasSeMuestraElDialogo) {
  struct Caso {
    const char* nombre;
    bool conCompania;
    bool defConClave;
  };
  // Each row breaks one of the two conditions for entering as DEF without a dialog: no company,
  // and no password for DEF. Keep the order, since the password set in the second row stays.
  const Caso casos[] = {{"con compania", true, false}, {"DEF ya tiene contrasena", false, true}};
  tablaCompanias(false);
  for (const Caso& k : casos) {
    // Blanks the company left by the first row, so that in the second the password of DEF is the
    // only reason for the dialog. The table must exist by now, hence the call before the loop.
    sql(QStringLiteral("UPDATE Companias SET Descripcion = NULL"));
    tablaCompanias(k.conCompania);
    if (k.defConClave) {
      ASSERT_TRUE(seguridad_->EstablecerClaveUsuario(QStringLiteral("DEF"), QStringLiteral("m")));
    }
    UsuarioActual::establecer(QString());
    ventanas_.loginsMostrados.clear();
    ventanas_.dialogos.push_back({{"ana", "clave ana"}});
    EXPECT_TRUE(seguridad_->IniciarSesionUsuario()) << k.nombre;
    // One dialog, opened with false: a real log-in, not the authenticate-only form, which the
    // supervisor tests see as true.
    EXPECT_EQ(ventanas_.loginsMostrados, std::vector<bool>{false}) << k.nombre;
    EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("ANA")) << k.nombre;
  }
  // A cancelled dialog leaves nobody logged in.
  UsuarioActual::establecer(QString());
  // No dialog is scripted, which works as a cancelled one. DEF has had a password since the loop,
  // so he can't enter without it either.
  EXPECT_FALSE(seguridad_->IniciarSesionUsuario());
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
}

// A user whose group holds no right yet would find every option disabled
// with no word why: the log-in tells him, and where rights are given. A
// right of the group's own, one it takes from a delegated group, or the
// administrators' group say nothing; a right of another module or of
// another group of points is no right here.
TEST_P(Login, UnGrupoSinPermisosLoDiceAlEntrar) {
  grupo(QStringLiteral("NUEVOS"));
  grupo(QStringLiteral("BASE"));
  conceder(QStringLiteral("BASE"), 20033);
  // With a company present the dialog opens; without one, DEF would enter by himself and NORA
  // would not be asked.
  tablaCompanias(true);
  const struct Caso {
    const char* caso;
    std::function<void()> preparar;
    bool avisa;
  } casos[] = {
      {"a new group, nothing given", [] {}, true},
      {"a right of another module", [&] { conceder(QStringLiteral("NUEVOS"), 20033, QStringLiteral("OTRO")); }, true},
      {"a right of another group of points",
       [&] { conceder(QStringLiteral("NUEVOS"), 20033, QStringLiteral("VELMORA"), QStringLiteral("WEB1")); }, true},
      {"the rights of a delegated group", [&] { delegar(QStringLiteral("NUEVOS"), QStringLiteral("BASE")); }, false},
      {"a right of its own", [&] { conceder(QStringLiteral("NUEVOS"), 20033); }, false},
  };
  usuario(QStringLiteral("NORA"), QStringLiteral("NUEVOS"), QStringLiteral("nora"));
  // Built by the program's own function, so the comparison proves which user, group and product
  // are named; the check for «Permisos de Grupos» below pins part of the wording.
  const QString aviso = GrupoSinPermisos::TextoIngreso(QStringLiteral("NORA"), QStringLiteral("NUEVOS"),
                                                       Seguridad::NombreProducto());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // Takes back what the row before gave. BASE keeps its grant, or the delegated row would have
    // nothing to take from it.
    sql(QStringLiteral("DELETE FROM Permisos WHERE idGrupo = 'NUEVOS'"));
    sql(QStringLiteral("DELETE FROM GruposPermisos"));
    c.preparar();
    UsuarioActual::establecer(QString());
    mensajes_.limpiar();
    ventanas_.dialogos.push_back({{"nora", "nora"}});
    ASSERT_TRUE(seguridad_->IniciarSesionUsuario());
    EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("NORA"));
    if (!c.avisa) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
      continue;
    }
    ASSERT_EQ(mensajes_.preguntas().size(), 1U);
    EXPECT_EQ(mensajes_.ultima().texto, aviso);
    EXPECT_TRUE(aviso.contains(QStringLiteral("«Permisos de Grupos»")));
  }
  // An administrator, and a user in no group.
  usuario(QStringLiteral("JEFA"), QStringLiteral("ADMIN"), QStringLiteral("jefa"));
  usuario(QStringLiteral("SOLO"), QStringLiteral("NUEVOS"), QStringLiteral("solo"));
  sql(QStringLiteral("UPDATE Usuarios SET idGrupo = NULL WHERE idUsuario = 'SOLO'"));
  for (const char* u : {"JEFA", "SOLO"}) {
    SCOPED_TRACE(u);
    UsuarioActual::establecer(QString());
    mensajes_.limpiar();
    const QString clave = QString::fromLatin1(u).toLower();
    ventanas_.dialogos.push_back({{QString::fromLatin1(u), clave}});
    ASSERT_TRUE(seguridad_->IniciarSesionUsuario());
    const bool solo = QLatin1String(u) == QLatin1String("SOLO");
    ASSERT_EQ(mensajes_.preguntas().size(), solo ? 1U : 0U);
    if (solo)
      EXPECT_EQ(mensajes_.ultima().texto,
                GrupoSinPermisos::TextoIngreso(QStringLiteral("SOLO"), QString(), Seguridad::NombreProducto()));
  }
}

TEST_P(Login, SiNoSePuedePreguntarPorLasCompaniasNadieEntra) {
  // The companies table cannot be read.
  sql(QStringLiteral("ALTER TABLE Companias RENAME TO CompaniasFuera"));
  // A failed query must not be taken for "no companies", which would let anyone in as DEF without
  // a password.
  EXPECT_FALSE(seguridad_->IniciarSesionUsuario());
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
  EXPECT_TRUE(ventanas_.loginsMostrados.empty());
}

TEST_P(Login, LaAdvertenciaDeDEF) {
  struct Caso {
    const char* nombre;
    const char* usuario;
    bool desarrollo;
    std::optional<int> respuesta;  // nullopt: no question expected
    bool esperado;
  };
  const Caso casos[] = {
      {"otro usuario", "ANA", false, std::nullopt, true},
      {"DEF en desarrollo", "DEF", true, std::nullopt, true},
      {"DEF sigue", "def", false, vb::Yes, true},
      {"DEF no sigue", "DEF", false, vb::No, false},
  };
  for (const Caso& k : casos) {
    mensajes_.limpiar();
    // Setting the user also starts a new log-in for the warning, so the Yes of one row is not
    // carried into the next.
    UsuarioActual::establecer(QString::fromLatin1(k.usuario));
    seguridad_->EnEntornoDesarrollo(k.desarrollo);
    if (k.respuesta) mensajes_.responder(*k.respuesta);
    EXPECT_EQ(seguridad_->ConfirmarUsoUsuarioDEF(), k.esperado) << k.nombre;
    ASSERT_EQ(mensajes_.preguntas().size(), k.respuesta ? 1U : 0U) << k.nombre;
    if (k.respuesta) {
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Advertencia usuario DEF"));
      EXPECT_EQ(mensajes_.ultima().estilo, vb::YesNo | vb::Critical | vb::DefaultButton2);
    }
  }
  // Asked once a log-in: the windows and sale slots opened after a Yes go
  // on without the question; the next log-in asks again.
  mensajes_.limpiar();
  seguridad_->EnEntornoDesarrollo(false);
  UsuarioActual::establecer(QStringLiteral("DEF"));
  mensajes_.responder(vb::Yes);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(seguridad_->ConfirmarUsoUsuarioDEF()) << i;
  EXPECT_EQ(mensajes_.preguntas().size(), 1U);
  // The same name set again counts as a new log-in, though the user has not changed.
  UsuarioActual::establecer(QStringLiteral("DEF"));
  mensajes_.responder(vb::No);
  EXPECT_FALSE(seguridad_->ConfirmarUsoUsuarioDEF());
  EXPECT_EQ(mensajes_.preguntas().size(), 2U);
  // A No is not remembered: the next window asks again.
  mensajes_.responder(vb::Yes);
  EXPECT_TRUE(seguridad_->ConfirmarUsoUsuarioDEF());
  EXPECT_EQ(mensajes_.preguntas().size(), 3U);

  // Unattended, the answer is the default No.
  mensajes_.limpiar();
  seguridad_->EnEntornoDesarrollo(false);
  UsuarioActual::establecer(QStringLiteral("DEF"));
  EXPECT_FALSE(seguridad_->ConfirmarUsoUsuarioDEF());
}

TEST_P(Login, LaContrasenaNuncaSeEntregaParaUnRespaldo) {
  UsuarioActual::establecer(QStringLiteral("ANA"));
  // Going in empty, u stands for the session's user and comes back with his id, and nombre with
  // his name. The caller gets these two, while the returned password is empty.
  QString u;
  QString nombre;
  EXPECT_TRUE(seguridad_->ObtenerClaveUsuario(u, nombre).isEmpty());
  EXPECT_EQ(u, QStringLiteral("ANA"));
  EXPECT_EQ(nombre, QStringLiteral("USUARIO ANA"));
}

// TEST_P only defines the tests; this line creates their runs for each database engine, and
// without it none would run.
VELMORA_EN_CADA_MOTOR(Login);

}  // namespace
