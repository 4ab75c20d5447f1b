// What the credentials window does to one user's row, on both engines: the
// password, the PIN the system draws, the card read and the fingerprints,
// each guarded by the old password when the opener asks for it.
#include "ServicioPrestado.h"
#include "IdentificacionGuionada.h"
#include "PruebaSeguridad.h"

#include <functional>

#include "errores/ErrorVB.h"
#include "seguridad/BioHuellas.h"
#include "seguridad/EdicionCredenciales.h"
#include "ServiciosCompania.h"

namespace {

using Resultado = EdicionCredenciales::Resultado;
using Validacion = EdicionCredenciales::Validacion;
using Comprobacion = CredencialesUsuario::Comprobacion;

// Descripcion is the field that matters here: the fingerprint test expects it to reach the
// enrolment as nombreFiscal.
class CompaniaFija : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("EMP01");
    d.Descripcion = QStringLiteral("COMERCIAL EJEMPLO, C.A.");
    return d;
  }
};

// Builds a card reading; a track that is left out stays empty, as when the reader could not obtain
// it.
DatosMSR lectura(const char* cuenta, const char* track2 = "", const char* track1 = "") {
  DatosMSR d;
  d.NumeroCuenta = QString::fromLatin1(cuenta);
  d.Track2 = QString::fromLatin1(track2);
  d.Track1 = QString::fromLatin1(track1);
  return d;
}

// The three users cover the starting points: ANA has a known password, LUIS has one that serves as
// "somebody else's password", and NUEVO has none.
class EdicionDeCredenciales : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    // The base SetUp may skip or fail, and that ends only the base function; the users must not be
    // inserted in that case.
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("CAJA"));
    usuario(QStringLiteral("ANA"), QStringLiteral("CAJA"), QStringLiteral("Clave1"));
    usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"), QStringLiteral("luis"));
    usuario(QStringLiteral("NUEVO"), QStringLiteral("CAJA"));
  }
  void TearDown() override {
    // The lent company object is a local of a test body and no longer exists here, so its
    // registration must go before the rest is torn down.
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaSeguridad::TearDown();
  }
  // The window's logic for a user, as the opener prepares it.
  std::unique_ptr<EdicionCredenciales> edicion(const QString& usuario, bool requiereAnterior) {
    // Works on the fixture's Seguridad, so changes made through the window's logic can be checked
    // at once through seguridad_->Credenciales() and plain SQL.
    auto e = std::make_unique<EdicionCredenciales>(*seguridad_);
    e->RequiereAnterior(requiereAnterior);
    // EstablecerUsuario is given a modifiable copy, because the parameter is const.
    QString u = usuario;
    e->EstablecerUsuario(u);
    return e;
  }
  // Every credential column of a user, to see that nothing moved.
  QStringList fila(const QString& id) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Contrasena, UtilizaPin, Pin, PinResumen, MSRID, BioHuella FROM Usuarios "
                                      "WHERE idUsuario = '%1'")
                           .arg(id)));
    QStringList r;
    // A missing user gives an empty list, which differs from a user whose six columns are all
    // NULL.
    if (!q.next()) return r;
    // NULL is written as a marker so that a change between NULL and empty text shows in a
    // comparison. The limit of 6 must follow the number of columns in the SELECT.
    for (int i = 0; i < 6; ++i) r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
    return r;
  }
  // Returns the QVariant itself, so that callers can ask isNull() before converting.
  QVariant columna(const QString& col, const QString& id) {
    return valor(QStringLiteral("SELECT %1 FROM Usuarios WHERE idUsuario = '%2'").arg(col, id));
  }
  bool vio(const QString& texto) {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto == texto) return true;
    return false;
  }
};

TEST_P(EdicionDeCredenciales, LaContrasenaCambiaSoloConConfirmacionIgualYAnteriorCorrecta) {
  struct Caso {
    const char* nombre;
    bool requiereAnterior;
    const char* anterior;
    const char* nueva;
    const char* confirmacion;
    Validacion esperado;
    const char* queda;  // the password that opens afterwards
  };
  // The confirmation is compared exactly, so "Nueva1" and "nueva1" do not match, even though a
  // saved password is later checked without regard to case. With nothing written at all, the
  // answer is Aceptada and the old password is not demanded: the window may be closed without
  // changes.
  const Caso casos[] = {
      {"cambio con la anterior", true, "Clave1", "Nueva1", "Nueva1", Validacion::Aceptada, "Nueva1"},
      {"anterior en otras letras", true, "CLAVE1", "Nueva1", "Nueva1", Validacion::Aceptada, "Nueva1"},
      {"anterior errada", true, "otra", "Nueva1", "Nueva1", Validacion::AnteriorIncorrecta, "Clave1"},
      {"anterior vacia", true, "", "Nueva1", "Nueva1", Validacion::AnteriorIncorrecta, "Clave1"},
      {"la anterior de otro usuario", true, "luis", "Nueva1", "Nueva1", Validacion::AnteriorIncorrecta, "Clave1"},
      {"nada escrito", true, "", "", "", Validacion::Aceptada, "Clave1"},
      {"desde la ficha sin anterior", false, "", "Nueva1", "Nueva1", Validacion::Aceptada, "Nueva1"},
      {"difieren en mayusculas", true, "Clave1", "Nueva1", "nueva1", Validacion::NoCoinciden, "Clave1"},
      {"nueva vacia", true, "Clave1", "", "Nueva1", Validacion::NoCoinciden, "Clave1"},
      {"confirmacion vacia", true, "Clave1", "Nueva1", "", Validacion::NoCoinciden, "Clave1"},
  };
  for (const Caso& k : casos) {
    // Each case starts again from "Clave1", since an earlier one may have left "Nueva1" in place.
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerClave(QStringLiteral("ANA"), QStringLiteral("Clave1")));
    // Must be read after the reset: each save salts the hash anew, so a value kept from an earlier
    // case would differ even for the same password.
    const QString antes = columna(QStringLiteral("Contrasena"), QStringLiteral("ANA")).toString();
    mensajes_.limpiar();
    auto e = edicion(QStringLiteral("ana"), k.requiereAnterior);
    const Validacion v =
        e->ValidarCambios(QString::fromUtf8(k.anterior), QString::fromUtf8(k.nueva), QString::fromUtf8(k.confirmacion));
    EXPECT_EQ(v, k.esperado) << k.nombre;
    // Aceptada alone does not mean there is something to save: the case with nothing written is
    // accepted, but no change was requested, and it must go to the branch that compares the stored
    // hash.
    if (v == Validacion::Aceptada && e->CambioClaveSolicitado()) {
      EXPECT_TRUE(e->GuardarContrasena(QString::fromUtf8(k.nueva))) << k.nombre;
      ASSERT_FALSE(mensajes_.preguntas().empty()) << k.nombre;
      // One's own password, or another user's from the card: told whose.
      EXPECT_EQ(mensajes_.ultima().texto, k.requiereAnterior ? QStringLiteral("Se ha cambiado su contraseña")
                                                             : QStringLiteral("Se cambió la contraseña de ANA"))
          << k.nombre;
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Credenciales del Usuario ANA")) << k.nombre;
    } else {
      // Comparing the hash text is stricter than checking the password: saving the same password
      // again would also show up here.
      EXPECT_EQ(columna(QStringLiteral("Contrasena"), QStringLiteral("ANA")).toString(), antes) << k.nombre;
    }
    // Closes each case by opening with the password that should be valid now, whether the change
    // was made or refused.
    EXPECT_EQ(seguridad_->Credenciales().ComprobarClave(QStringLiteral("ANA"), QString::fromUtf8(k.queda)),
              Comprobacion::Correcta)
        << k.nombre;
  }
}

TEST_P(EdicionDeCredenciales, UnUsuarioSinContrasenaRecibeLaPrimeraSoloSinPedirLaAnterior) {
  // NUEVO has no password, so no old one can be right, and an empty field does not pass as a match
  // for "none". The first password has to come from an opener that does not ask for the old one.
  auto propia = edicion(QStringLiteral("NUEVO"), true);
  EXPECT_EQ(propia->ValidarCambios(QString(), QStringLiteral("primera"), QStringLiteral("primera")),
            Validacion::AnteriorIncorrecta);
  EXPECT_TRUE(columna(QStringLiteral("Contrasena"), QStringLiteral("NUEVO")).isNull());

  auto ficha = edicion(QStringLiteral("NUEVO"), false);
  ASSERT_EQ(ficha->ValidarCambios(QString(), QStringLiteral("primera"), QStringLiteral("primera")),
            Validacion::Aceptada);
  EXPECT_TRUE(ficha->GuardarContrasena(QStringLiteral("primera")));
  // Checked in capitals, because the saved password ignores letter case.
  EXPECT_EQ(seguridad_->Credenciales().ComprobarClave(QStringLiteral("NUEVO"), QStringLiteral("PRIMERA")),
            Comprobacion::Correcta);
}

TEST_P(EdicionDeCredenciales, UnaContrasenaGuardadaAlteradaAvisaYNoDejaCambiar) {
  // The text is no hash, so the old password cannot be verified against it, not even with the
  // right "Clave1". Both the password change and the PIN draw must stop at that check.
  sql(QStringLiteral("UPDATE Usuarios SET Contrasena = 'Clave1ANA' WHERE idUsuario = 'ANA'"));
  auto e = edicion(QStringLiteral("ANA"), true);
  QString pin;
  EXPECT_EQ(e->ValidarCambios(QStringLiteral("Clave1"), QStringLiteral("N"), QStringLiteral("N")),
            Validacion::AnteriorIncorrecta);
  EXPECT_EQ(e->GenerarPin(QStringLiteral("Clave1"), pin), Resultado::AnteriorIncorrecta);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Datos de seguridad del Usuario alterados, acceso no permitido al sistema."));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Critical);
  // The altered value is left as found; refusing must not repair or clear it.
  EXPECT_EQ(columna(QStringLiteral("Contrasena"), QStringLiteral("ANA")).toString(), QStringLiteral("Clave1ANA"));
  EXPECT_EQ(columna(QStringLiteral("UtilizaPin"), QStringLiteral("ANA")).toInt(), 0);
}

TEST_P(EdicionDeCredenciales, ElPinLoDibujaElSistemaNadieMasLoTieneYSePuedeQuitar) {
  auto ana = edicion(QStringLiteral("ANA"), false);
  auto luis = edicion(QStringLiteral("LUIS"), false);
  QString pinAna, pinLuis;
  // The empty old password is accepted because this window was opened without asking for it.
  ASSERT_EQ(ana->GenerarPin(QString(), pinAna), Resultado::Hecho);
  ASSERT_EQ(luis->GenerarPin(QString(), pinLuis), Resultado::Hecho);
  for (const QString& pin : {pinAna, pinLuis}) {
    EXPECT_TRUE(CredencialesUsuario::PinValido(pin)) << pin.toStdString();
    EXPECT_GE(pin.toInt(), 11111);
  }
  EXPECT_NE(pinAna, pinLuis);
  EXPECT_EQ(columna(QStringLiteral("UtilizaPin"), QStringLiteral("ANA")).toInt(), 1);
  EXPECT_FALSE(columna(QStringLiteral("Pin"), QStringLiteral("ANA")).toString().contains(pinAna));
  QString id, vendedor;
  // Looking each PIN up proves that it was stored for its own user, not just returned to the
  // window.
  ASSERT_TRUE(seguridad_->Credenciales().BuscarUsuarioPorPin(pinAna, id, vendedor));
  EXPECT_EQ(id, QStringLiteral("ANA"));
  ASSERT_TRUE(seguridad_->Credenciales().BuscarUsuarioPorPin(pinLuis, id, vendedor));
  EXPECT_EQ(id, QStringLiteral("LUIS"));

  // A new draw replaces the user's PIN.
  QString otro;
  ASSERT_EQ(ana->GenerarPin(QString(), otro), Resultado::Hecho);
  EXPECT_NE(otro, pinAna);
  // The previous PIN must stop identifying ANA as soon as the new one is stored, or she would have
  // two.
  EXPECT_FALSE(seguridad_->Credenciales().BuscarUsuarioPorPin(pinAna, id, vendedor));

  ASSERT_EQ(ana->EliminarPin(QString()), Resultado::Hecho);
  EXPECT_EQ(columna(QStringLiteral("UtilizaPin"), QStringLiteral("ANA")).toInt(), 0);
  EXPECT_TRUE(columna(QStringLiteral("Pin"), QStringLiteral("ANA")).isNull());
  // The lookup uses otro, the PIN in force until EliminarPin; pinAna had already been replaced.
  EXPECT_FALSE(seguridad_->Credenciales().BuscarUsuarioPorPin(otro, id, vendedor));
  // Drawing and removing a PIN show no message; the result and the returned PIN are all the window
  // gets.
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(EdicionDeCredenciales, UnaTarjetaPasaDeUnUsuarioAOtroEnUnaSolaTransaccion) {
  auto luis = edicion(QStringLiteral("LUIS"), false);
  ASSERT_EQ(luis->GuardarLecturaTarjeta(lectura("4000123412341234")), Resultado::Hecho);
  EXPECT_TRUE(luis->TieneTarjeta());

  // Opened while LUIS still has the card, so the later TieneTarjeta() shows that the object
  // follows its own save and not just what it read on opening.
  auto ana = edicion(QStringLiteral("ANA"), false);
  EXPECT_FALSE(ana->TieneTarjeta());
  ASSERT_EQ(ana->GuardarLecturaTarjeta(lectura("4000123412341234")), Resultado::Hecho);
  EXPECT_TRUE(ana->TieneTarjeta());
  EXPECT_TRUE(columna(QStringLiteral("MSRID"), QStringLiteral("LUIS")).isNull());
  // ResumenTarjeta gives the same value for the same user and card, so the expected column can be
  // computed. The user is part of it: the value LUIS had for this card was a different one.
  EXPECT_EQ(columna(QStringLiteral("MSRID"), QStringLiteral("ANA")).toString(),
            CredencialesUsuario::ResumenTarjeta(QStringLiteral("ANA"), QStringLiteral("4000123412341234")));
  // Opened again, the window shows the card without loading it.
  EXPECT_TRUE(edicion(QStringLiteral("ANA"), false)->TieneTarjeta());

  // Given to a user that is not there: the card stays where it was.
  auto nadie = edicion(QStringLiteral("NADIE"), false);
  // No row exists for NADIE, so the save fails. The card had to be taken from ANA to be given
  // away, and the transaction must undo that step too: her value is checked right after the
  // message.
  EXPECT_EQ(nadie->GuardarLecturaTarjeta(lectura("4000123412341234")), Resultado::Fallo);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error al guardar la información de la tarjeta en la base de datos"));
  EXPECT_EQ(columna(QStringLiteral("MSRID"), QStringLiteral("ANA")).toString(),
            CredencialesUsuario::ResumenTarjeta(QStringLiteral("ANA"), QStringLiteral("4000123412341234")));
}

TEST_P(EdicionDeCredenciales, LaTarjetaSeIdentificaPorCuentaPistaDosOPistaUno) {
  struct Caso {
    DatosMSR datos;
    const char* guardado;  // nullptr: no card
  };
  // The first non-empty source wins, in the order account, track two, track one. A reading with
  // all three empty removes the card and still counts as Hecho.
  const Caso casos[] = {
      {lectura("CUENTA", "PISTA2", "PISTA1"), "CUENTA"},
      {lectura("", "PISTA2", "PISTA1"), "PISTA2"},
      {lectura("", "", "PISTA1"), "PISTA1"},
      {lectura("", "", ""), nullptr},
  };
  auto ana = edicion(QStringLiteral("ANA"), false);
  for (const Caso& k : casos) {
    // Puts a known card in place before each case, so the empty reading has something to remove
    // and the others have something to replace.
    ASSERT_EQ(ana->GuardarLecturaTarjeta(lectura("PREVIA")), Resultado::Hecho);
    ASSERT_EQ(ana->GuardarLecturaTarjeta(k.datos), Resultado::Hecho);
    const QVariant msrid = columna(QStringLiteral("MSRID"), QStringLiteral("ANA"));
    if (k.guardado) {
      EXPECT_EQ(msrid.toString(), CredencialesUsuario::ResumenTarjeta(QStringLiteral("ANA"), QString::fromLatin1(k.guardado))) << k.guardado;
      EXPECT_TRUE(ana->TieneTarjeta());
    } else {
      EXPECT_TRUE(msrid.isNull());
      EXPECT_FALSE(ana->TieneTarjeta());
    }
  }
}

TEST_P(EdicionDeCredenciales, CadaMedioEsperaLaContrasenaAnteriorCuandoSePide) {
  IdentificacionGuionada identificacion;
  // Brings the five actions to one signature, action on the window plus old password, so that the
  // same checks run over all of them.
  struct Medio {
    const char* nombre;
    std::function<Resultado(EdicionCredenciales&, const QString&)> accion;
  };
  // The order matters in the second loop, where all five succeed on the same row: the PIN drawn
  // first is the one deleted next, and the card read third is the one removed fourth.
  const Medio medios[] = {
      {"generar PIN", [](EdicionCredenciales& e, const QString& a) { QString p; return e.GenerarPin(a, p); }},
      {"eliminar PIN", [](EdicionCredenciales& e, const QString& a) { return e.EliminarPin(a); }},
      {"leer tarjeta", [](EdicionCredenciales& e, const QString& a) { return e.LeerTarjeta(a, nullptr); }},
      {"quitar tarjeta", [](EdicionCredenciales& e, const QString& a) { return e.QuitarTarjeta(a); }},
      {"registrar huellas", [](EdicionCredenciales& e, const QString& a) { return e.RegistrarHuellas(a); }},
  };
  // ANA has a PIN and a card, so that removing them would show.
  ASSERT_EQ(seguridad_->Credenciales().EstablecerPin(QStringLiteral("ANA"), QStringLiteral("24680")),
            CredencialesUsuario::ResultadoPin::Guardado);
  ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("ANA"), QStringLiteral("PREVIA")));

  auto e = edicion(QStringLiteral("ANA"), true);
  // Taken after the PIN and the card are set, so this is the state that every refused action must
  // leave untouched.
  const QStringList antes = fila(QStringLiteral("ANA"));
  for (const Medio& m : medios) {
    // Covers an empty, a wrong and another user's password; "luis" does open LUIS's account, but
    // it must not open ANA's credentials.
    for (const char* anterior : {"", "otra", "luis"}) {
      // A card and a finished enrolment are waiting in the script, so an action that got past the
      // password check would have something to store and the row would change.
      identificacion.lecturas.push_back(std::optional<DatosMSR>(lectura("NUEVA")));
      identificacion.enrolamientos.push_back({true, true, QStringLiteral("H-1")});
      EXPECT_EQ(m.accion(*e, QString::fromLatin1(anterior)), Resultado::AnteriorIncorrecta)
          << m.nombre << " / " << anterior;
      EXPECT_EQ(fila(QStringLiteral("ANA")), antes) << m.nombre << " / " << anterior;
      // Neither the reader nor the fingerprint window were even opened.
      EXPECT_EQ(identificacion.lecturas.size(), 1U) << m.nombre;
      EXPECT_EQ(identificacion.lectoresCreados, 0) << m.nombre;
      // Emptied on each turn so that the count of one waiting reading holds for the next action.
      identificacion.lecturas.clear();
      identificacion.enrolamientos.clear();
    }
  }

  // With the old password (in any letter case) each goes through.
  for (const Medio& m : medios) {
    identificacion.lecturas.push_back(std::optional<DatosMSR>(lectura("NUEVA")));
    identificacion.enrolamientos.push_back({true, true, QStringLiteral("H-1")});
    // Read again for each action, because the previous one has already changed the row.
    const QStringList previa = fila(QStringLiteral("ANA"));
    EXPECT_EQ(m.accion(*e, QStringLiteral("CLAVE1")), Resultado::Hecho) << m.nombre;
    // Hecho must come with a real change in the row, so an action that reports success without
    // writing fails here.
    EXPECT_NE(fila(QStringLiteral("ANA")), previa) << m.nombre;
  }

  // Opened from the users card, nothing is asked.
  auto ficha = edicion(QStringLiteral("LUIS"), false);
  QString pin;
  EXPECT_EQ(ficha->GenerarPin(QString(), pin), Resultado::Hecho);
}

TEST_P(EdicionDeCredenciales, LasHuellasQuedanSelladasParaElUsuarioQueLasRegistro) {
  CompaniaFija compania;
  PrestarServicio<ServiciosCompania>(&compania);
  IdentificacionGuionada identificacion;
  // The first flag tells whether the library connects and the second whether the user finishes the
  // enrolment; the entries further down set one of them to false. The text is the record handed
  // back.
  identificacion.enrolamientos.push_back({true, true, QStringLiteral("H-17")});
  identificacion.enrolamientos.push_back({true, true, QStringLiteral("H-99")});

  auto e = edicion(QStringLiteral("ANA"), false);
  ASSERT_EQ(e->RegistrarHuellas(QString()), Resultado::Hecho);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Huellas guardadas con éxito"));
  // The enrolment shows the company's registered name, taken from the lent service.
  EXPECT_EQ(identificacion.nombreFiscal, QStringLiteral("COMERCIAL EJEMPLO, C.A."));
  const QString guardada = columna(QStringLiteral("BioHuella"), QStringLiteral("ANA")).toString();
  EXPECT_FALSE(guardada.contains(QStringLiteral("H-17")));
  EXPECT_FALSE(guardada.contains(QStringLiteral("ANA")));
  // The user's id takes part in the sealing, but its letter case does not: sealed for "ANA", the
  // record opens for "ana".
  EXPECT_EQ(BioHuellas::DescifrarHuella(QStringLiteral("ana"), guardada), QStringLiteral("H-17"));

  // Enrolling again in the same window goes into the same record.
  ASSERT_EQ(e->RegistrarHuellas(QString()), Resultado::Hecho);
  ASSERT_EQ(identificacion.enrolados.size(), 2U);
  EXPECT_EQ(identificacion.enrolados[0], std::make_pair(QStringLiteral("USUARIO"), QString()));
  // The first enrolment started with an empty record and the second was given "H-17", the one just
  // stored, so the user's fingerprints are extended rather than begun again.
  EXPECT_EQ(identificacion.enrolados[1], std::make_pair(QStringLiteral("USUARIO"), QStringLiteral("H-17")));

  // An enrolment the user did not finish, or a library that cannot
  // connect, stores nothing.
  auto luis = edicion(QStringLiteral("LUIS"), false);
  identificacion.enrolamientos.push_back({true, false, QStringLiteral("H-5")});
  identificacion.enrolamientos.push_back({false, true, QStringLiteral("H-6")});
  // Neither case is reported as Fallo: an unfinished enrolment and a library that does not connect
  // both give SinCambio. LUIS had no fingerprints, so his column must still be NULL.
  EXPECT_EQ(luis->RegistrarHuellas(QString()), Resultado::SinCambio);
  EXPECT_EQ(luis->RegistrarHuellas(QString()), Resultado::SinCambio);
  EXPECT_TRUE(columna(QStringLiteral("BioHuella"), QStringLiteral("LUIS")).isNull());
}

TEST_P(EdicionDeCredenciales, SinDispositivosDeIdentificacionSeDiceYNadaCambia) {
  auto e = edicion(QStringLiteral("ANA"), false);
  const QStringList antes = fila(QStringLiteral("ANA"));
  // No scripted identification is set up in this test, so there is no device to open. The card
  // reader answers Fallo and the fingerprints SinCambio, but both must tell the user why.
  EXPECT_EQ(e->LeerTarjeta(QString(), nullptr), Resultado::Fallo);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("El dispositivo lector de bandas magnéticas no está correctamente configurado o bién está "
                           "ocupado por otra aplicación\r\n\r\nFavor verifique la configuración en la pantalla "
                           "Opciones del Sistema en la aplicación Velmora"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se tiene acceso al lector de bandas magnéticas"));
  EXPECT_EQ(e->RegistrarHuellas(QString()), Resultado::SinCambio);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("El registro de huellas dactilares no está disponible en esta instalación."));
  EXPECT_EQ(fila(QStringLiteral("ANA")), antes);
}

TEST_P(EdicionDeCredenciales, UnCuadroNoOfrecidoNoCambiaNadaYSoloHayCuatro) {
  auto e = edicion(QStringLiteral("ANA"), false);
  // The password box is left alone, and the last check finds it still permitted: turning three
  // boxes off does not touch the fourth.
  e->EstablecerPermitir(EdicionCredenciales::kPin, false);
  e->EstablecerPermitir(EdicionCredenciales::kTarjetas, false);
  e->EstablecerPermitir(EdicionCredenciales::kHuellas, false);
  const QStringList antes = fila(QStringLiteral("ANA"));
  QString pin;
  // NoPermitido is decided ahead of any work and without a message, which the empty list of
  // questions below confirms.
  EXPECT_EQ(e->GenerarPin(QString(), pin), Resultado::NoPermitido);
  EXPECT_EQ(e->EliminarPin(QString()), Resultado::NoPermitido);
  EXPECT_EQ(e->GuardarLecturaTarjeta(lectura("X")), Resultado::NoPermitido);
  EXPECT_EQ(e->QuitarTarjeta(QString()), Resultado::NoPermitido);
  EXPECT_EQ(e->RegistrarHuellas(QString()), Resultado::NoPermitido);
  EXPECT_EQ(fila(QStringLiteral("ANA")), antes);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // The four boxes have indexes 0 to 3, so -1 and 4 are the nearest values outside on either side,
  // and both must throw instead of being ignored.
  for (qint32 indice : {-1, 4}) EXPECT_THROW(e->EstablecerPermitir(indice, true), ErrorVB) << indice;
  EXPECT_TRUE(e->Permitido(EdicionCredenciales::kContrasena));
}

TEST_P(EdicionDeCredenciales, UnaHuellaGuardadaSoloSeLeeParaSuUsuarioYEnEstaInstalacion) {
  // Sealed once under the key in force now; the cases vary the user or the stored text, and the
  // end of the test varies the key.
  const QString sellada = BioHuellas::CifrarHuella(QStringLiteral("ANA"), QStringLiteral("H-17"));
  struct Caso {
    const char* usuario;
    QString guardado;
    const char* esperado;
  };
  // "AN" is the start of "ANA" and must not open her record. "ANAH-17", the id and the record
  // simply joined, is no sealed value, and one cut short by two characters is refused whole. In
  // these cases the answer is empty text, not part of the record.
  const Caso casos[] = {
      {"ANA", sellada, "H-17"},           {"ana", sellada, "H-17"},
      {"AN", sellada, ""},                {"LUIS", sellada, ""},
      {"ANA", QString(), ""},             {"ANA", QStringLiteral("ANAH-17"), ""},
      {"ANA", sellada.left(sellada.size() - 2), ""},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(BioHuellas::DescifrarHuella(QString::fromLatin1(k.usuario), k.guardado), QString::fromLatin1(k.esperado))
        << k.usuario << " / " << k.guardado.toStdString();
  // Another installation's key opens nothing.
  EntornoTemporal otra;
  // The user and the sealed text are the ones that opened above, so the key alone decides. The
  // other environment is created last because the cases need the key that sealed the record.
  EXPECT_TRUE(BioHuellas::DescifrarHuella(QStringLiteral("ANA"), sellada).isEmpty());
}

VELMORA_EN_CADA_MOTOR(EdicionDeCredenciales);

}  // namespace
