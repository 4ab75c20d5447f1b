// How passwords, PINs and cards are kept and checked, on both engines:
// nothing stored gives the secret back, and a PIN or a card belongs to one
// user only.
#include <QRegularExpression>

#include "PruebaSeguridad.h"
#include "cifrado/SecretosInstalacion.h"

namespace {

using Comprobacion = CredencialesUsuario::Comprobacion;
using ResultadoPin = CredencialesUsuario::ResultadoPin;

class Credenciales : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    // A skip or a fatal failure inside the base SetUp returns from that function alone, so without
    // this check the inserts below would run with no usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("CAJA"));
    usuario(QStringLiteral("ANA"), QStringLiteral("CAJA"));
    // Both users start without a password, PIN or card; the tests rely on this, for example to see
    // SinClave for LUIS.
    usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"));
  }
  CredencialesUsuario& c() { return seguridad_->Credenciales(); }
  // Returns a NULL column as an empty string. Tests that must tell NULL from empty call valor()
  // and ask the QVariant instead.
  QString columna(const QString& col, const QString& id) {
    return valor(QStringLiteral("SELECT %1 FROM Usuarios WHERE idUsuario = '%2'").arg(col, id)).toString();
  }
};

TEST_P(Credenciales, LaContrasenaSeGuardaComoHashQueNoLaContieneYSeComparaSinMayusculas) {
  ASSERT_TRUE(c().EstablecerClave(QStringLiteral("ana"), QStringLiteral("Secreta1")));
  const QString guardada = columna(QStringLiteral("Contrasena"), QStringLiteral("ANA"));
  // The prefix names the hash scheme inside the stored text itself, and ComprobarClave reports a
  // value without that form as Alterada.
  EXPECT_TRUE(guardada.startsWith(QStringLiteral("$argon2id$"))) << guardada.toStdString();
  EXPECT_FALSE(guardada.contains(QStringLiteral("Secreta1"), Qt::CaseInsensitive));

  struct Caso {
    const char* usuario;
    const char* clave;
    Comprobacion esperado;
  };
  // Letter case and outer spaces do not count: "SECRETA1" and "  secreta1 " both match "Secreta1".
  // An unknown user gets the same Incorrecta as a wrong password, while SinClave is the answer for
  // an existing user who has none.
  const Caso casos[] = {
      {"ANA", "Secreta1", Comprobacion::Correcta},   {"ana", "SECRETA1", Comprobacion::Correcta},
      {"ANA", "  secreta1 ", Comprobacion::Correcta}, {"ANA", "Secreta2", Comprobacion::Incorrecta},
      {"ANA", "", Comprobacion::Incorrecta},          {"NADIE", "Secreta1", Comprobacion::Incorrecta},
      {"LUIS", "Secreta1", Comprobacion::SinClave},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(c().ComprobarClave(QString::fromUtf8(k.usuario), QString::fromUtf8(k.clave)), k.esperado)
        << k.usuario << " / " << k.clave;

  // Two users with the same password keep different hashes (salted).
  ASSERT_TRUE(c().EstablecerClave(QStringLiteral("LUIS"), QStringLiteral("Secreta1")));
  EXPECT_NE(columna(QStringLiteral("Contrasena"), QStringLiteral("LUIS")), guardada);
}

TEST_P(Credenciales, UnHashCopiadoDeOtroUsuarioOAlteradoNoDaAcceso) {
  ASSERT_TRUE(c().EstablecerClave(QStringLiteral("ANA"), QStringLiteral("clave")));
  // The inner SELECT is wrapped in a derived table because some engines refuse to read, in a plain
  // subquery, the table being updated.
  sql(QStringLiteral("UPDATE Usuarios SET Contrasena = (SELECT Contrasena FROM (SELECT Contrasena FROM Usuarios "
                     "WHERE idUsuario = 'ANA') X) WHERE idUsuario = 'LUIS'"));
  EXPECT_EQ(c().ComprobarClave(QStringLiteral("LUIS"), QStringLiteral("clave")), Comprobacion::Incorrecta);
  // ANA's own row still opens, so the refusal for LUIS comes from the hash being tied to its user
  // and not from a damaged value.
  EXPECT_EQ(c().ComprobarClave(QStringLiteral("ANA"), QStringLiteral("clave")), Comprobacion::Correcta);

  // A value the program never writes: an old reversible cipher, plain text.
  sql(QStringLiteral("UPDATE Usuarios SET Contrasena = 'claveLUIS' WHERE idUsuario = 'LUIS'"));
  // The copied hash above was well formed and gave Incorrecta; text that is no hash at all gives
  // Alterada, which lets the caller warn about the stored data.
  EXPECT_EQ(c().ComprobarClave(QStringLiteral("LUIS"), QStringLiteral("clave")), Comprobacion::Alterada);

  // A user without access is refused whatever he types.
  sql(QStringLiteral("UPDATE Usuarios SET PermitirAcceso = 0 WHERE idUsuario = 'ANA'"));
  // ANA's hash and password still agree here, so PermitirAcceso alone causes the refusal.
  EXPECT_EQ(c().ComprobarClave(QStringLiteral("ANA"), QStringLiteral("clave")), Comprobacion::Incorrecta);
}

TEST_P(Credenciales, NoSeGuardaUnaContrasenaVaciaNiParaUnUsuarioQueNoExiste) {
  // A password of spaces is treated as empty. The second call fails because there is no row to
  // update, and a failure must not be reported as a saved password.
  EXPECT_FALSE(c().EstablecerClave(QStringLiteral("ANA"), QStringLiteral("   ")));
  EXPECT_FALSE(c().EstablecerClave(QStringLiteral("NADIE"), QStringLiteral("clave")));
  // Asks the QVariant, since NULL is what marks a user without a password.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Contrasena FROM Usuarios WHERE idUsuario = 'ANA'")).isNull());
}

TEST_P(Credenciales, SoloCincoDigitosSonUnPin) {
  // "00000" has five digits and is still refused, and " 1234" has five characters but one is a
  // space. "01234" below is accepted, so a PIN must be handled as text: as a number it would lose
  // its leading zero.
  for (const char* pin : {"1234", "123456", "12a45", "00000", "", " 1234"})
    EXPECT_EQ(c().EstablecerPin(QStringLiteral("ANA"), QString::fromLatin1(pin)), ResultadoPin::NoValido) << pin;
  EXPECT_EQ(c().EstablecerPin(QStringLiteral("ANA"), QStringLiteral("01234")), ResultadoPin::Guardado);
}

TEST_P(Credenciales, UnPinPerteneceAUnSoloUsuarioYElIndiceRechazaElRepetido) {
  ASSERT_EQ(c().EstablecerPin(QStringLiteral("ANA"), QStringLiteral("24680")), ResultadoPin::Guardado);
  EXPECT_EQ(c().EstablecerPin(QStringLiteral("LUIS"), QStringLiteral("24680")), ResultadoPin::Repetido);
  // The refused PIN must leave LUIS's row as it was, with the flag still off.
  EXPECT_EQ(entero(QStringLiteral("SELECT UtilizaPin FROM Usuarios WHERE idUsuario = 'LUIS'")), 0);

  // Neither stored value gives the PIN back.
  const QString hash = columna(QStringLiteral("Pin"), QStringLiteral("ANA"));
  // The salted hash differs at every save, so it cannot be searched. This keyed digest is the same
  // for the same PIN, which lets a lookup find the row and a unique index refuse a repeat.
  const QString resumen = columna(QStringLiteral("PinResumen"), QStringLiteral("ANA"));
  EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
  EXPECT_FALSE(hash.contains(QStringLiteral("24680")));
  EXPECT_EQ(resumen.size(), 64);
  EXPECT_FALSE(resumen.contains(QStringLiteral("24680")));

  // A write that skips the service is refused by the database itself.
  QSqlQuery q(db());
  // Run on a plain query because failure is the expected result here.
  EXPECT_FALSE(q.exec(QStringLiteral("UPDATE Usuarios SET PinResumen = '%1' WHERE idUsuario = 'LUIS'").arg(resumen)));

  QString id, vendedor;
  ASSERT_TRUE(c().BuscarUsuarioPorPin(QStringLiteral("24680"), id, vendedor));
  EXPECT_EQ(id, QStringLiteral("ANA"));
  EXPECT_FALSE(c().BuscarUsuarioPorPin(QStringLiteral("24681"), id, vendedor));

  // Removing it frees the PIN for someone else.
  ASSERT_TRUE(c().QuitarPin(QStringLiteral("ANA")));
  // Removing a PIN must clear the digest as well as the hash, or the unique index would go on
  // refusing this PIN to LUIS further down.
  EXPECT_TRUE(valor(QStringLiteral("SELECT PinResumen FROM Usuarios WHERE idUsuario = 'ANA'")).isNull());
  EXPECT_FALSE(c().BuscarUsuarioPorPin(QStringLiteral("24680"), id, vendedor));
  EXPECT_EQ(c().EstablecerPin(QStringLiteral("LUIS"), QStringLiteral("24680")), ResultadoPin::Guardado);
}

TEST_P(Credenciales, UnPinCuyoHashNoEsDelUsuarioNoIdentificaANadie) {
  ASSERT_EQ(c().EstablecerPin(QStringLiteral("ANA"), QStringLiteral("13579")), ResultadoPin::Guardado);
  ASSERT_EQ(c().EstablecerPin(QStringLiteral("LUIS"), QStringLiteral("97531")), ResultadoPin::Guardado);
  // LUIS's digest moved onto ANA's row: the digest finds ANA, her hash refuses.
  const QString resumenLuis = columna(QStringLiteral("PinResumen"), QStringLiteral("LUIS"));
  // The digest has to leave LUIS's row first: the unique index would refuse it on two rows at
  // once.
  sql(QStringLiteral("UPDATE Usuarios SET PinResumen = NULL WHERE idUsuario = 'LUIS'"));
  sql(QStringLiteral("UPDATE Usuarios SET PinResumen = '%1' WHERE idUsuario = 'ANA'").arg(resumenLuis));
  QString id, vendedor;
  EXPECT_FALSE(c().BuscarUsuarioPorPin(QStringLiteral("97531"), id, vendedor));
  // A refused lookup must not leave the id of the row found by the digest in the output, where a
  // caller could take it for an identified user.
  EXPECT_TRUE(id.isEmpty());
}

TEST_P(Credenciales, UnPinGeneradoEsNuevoYDeCincoCifras) {
  ASSERT_EQ(c().EstablecerPin(QStringLiteral("LUIS"), QStringLiteral("55555")), ResultadoPin::Guardado);
  // GenerarPin both draws and stores the PIN: the lookup below finds ANA by it with no call to
  // EstablecerPin.
  const QString pin = c().GenerarPin(QStringLiteral("ANA"));
  ASSERT_TRUE(CredencialesUsuario::PinValido(pin)) << pin.toStdString();
  EXPECT_NE(pin, QStringLiteral("55555"));
  // A floor of 11111 means a drawn PIN has no leading zero, although a PIN such as "01234" may be
  // set by hand.
  EXPECT_GE(pin.toInt(), 11111);
  QString id, vendedor;
  ASSERT_TRUE(c().BuscarUsuarioPorPin(pin, id, vendedor));
  EXPECT_EQ(id, QStringLiteral("ANA"));
  EXPECT_TRUE(c().HayUsuariosConPin());
}

TEST_P(Credenciales, UnaTarjetaPasaAlUltimoUsuarioQueLaRecibeYSoloSuResumenSeGuarda) {
  ASSERT_TRUE(c().EstablecerTarjeta(QStringLiteral("ANA"), QStringLiteral("4000123412341234")));
  EXPECT_TRUE(c().TieneTarjeta(QStringLiteral("ANA")));
  ASSERT_TRUE(c().EstablecerTarjeta(QStringLiteral("LUIS"), QStringLiteral("4000123412341234")));
  // Unlike a PIN, which is refused as Repetido when taken, a card moves: giving it to LUIS removes
  // it from ANA.
  EXPECT_FALSE(c().TieneTarjeta(QStringLiteral("ANA")));
  // What is kept is a keyed digest, hexadecimal digits that give no part of
  // the card's number back (any four of them may come up in a digest by
  // chance: a stretch of eight may not).
  const QString tarjeta = QStringLiteral("4000123412341234");
  const QString guardada = columna(QStringLiteral("MSRID"), QStringLiteral("LUIS"));
  // The value is two parts of kLargoBusquedaTarjeta characters: the first serves to find the card
  // and the second ties it to its user.
  EXPECT_EQ(guardada.size(), 2 * CredencialesUsuario::kLargoBusquedaTarjeta);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-fA-F]+$")).match(guardada).hasMatch()) << guardada.toStdString();
  // Slides a window of eight over the sixteen digits, from i = 0 to i = 8, nine stretches in all.
  for (qsizetype i = 0; i + 8 <= tarjeta.size(); ++i)
    EXPECT_FALSE(guardada.contains(tarjeta.mid(i, 8))) << tarjeta.mid(i, 8).toStdString();

  QString id, vendedor;
  ASSERT_TRUE(c().BuscarUsuarioPorTarjeta(QStringLiteral("4000123412341234"), id, vendedor));
  EXPECT_EQ(id, QStringLiteral("LUIS"));
  EXPECT_FALSE(c().BuscarUsuarioPorTarjeta(QStringLiteral("4000123412341235"), id, vendedor));

  QSqlQuery q(db());
  // ANA has no card at this point, so the unique index on MSRID is what refuses the copy.
  EXPECT_FALSE(q.exec(QStringLiteral("UPDATE Usuarios SET MSRID = '%1' WHERE idUsuario = 'ANA'").arg(guardada)));

  // An empty read removes the user's card.
  ASSERT_TRUE(c().EstablecerTarjeta(QStringLiteral("LUIS"), QString()));
  EXPECT_FALSE(c().TieneTarjeta(QStringLiteral("LUIS")));
}

TEST_P(Credenciales, UnValorDeTarjetaCopiadoOMovidoAOtroUsuarioNoLoIdentifica) {
  usuario(QStringLiteral("PEDRO"), QStringLiteral("CAJA"));
  ASSERT_TRUE(c().EstablecerTarjeta(QStringLiteral("LUIS"), QStringLiteral("4000123412341234")));
  ASSERT_TRUE(c().EstablecerTarjeta(QStringLiteral("PEDRO"), QStringLiteral("5500000000000004")));
  const QString deLuis = columna(QStringLiteral("MSRID"), QStringLiteral("LUIS"));
  // The splice further down cuts both values at kLargoBusquedaTarjeta, so it makes sense only if
  // the stored value has exactly two such halves.
  ASSERT_EQ(deLuis.size(), 2 * CredencialesUsuario::kLargoBusquedaTarjeta);

  // A verbatim copy is refused by the unique index; moved, it lands.
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec(QStringLiteral("UPDATE Usuarios SET MSRID = '%1' WHERE idUsuario = 'ANA'").arg(deLuis)));
  sql(QStringLiteral("UPDATE Usuarios SET MSRID = NULL WHERE idUsuario = 'LUIS'"));
  sql(QStringLiteral("UPDATE Usuarios SET MSRID = '%1' WHERE idUsuario = 'ANA'").arg(deLuis));
  // The other half swapped in from another user's value does not bind it either.
  const QString dePedro = columna(QStringLiteral("MSRID"), QStringLiteral("PEDRO"));
  // PEDRO's row now has the search half of LUIS's card and its own second half. The unique index
  // lets it in because the whole value differs from the one now on ANA's row.
  sql(QStringLiteral("UPDATE Usuarios SET MSRID = '%1' WHERE idUsuario = 'PEDRO'")
          .arg(deLuis.left(CredencialesUsuario::kLargoBusquedaTarjeta) +
               dePedro.mid(CredencialesUsuario::kLargoBusquedaTarjeta)));

  QString id, vendedor;
  // Starts as true to prove that the call resets it: a card that identifies nobody is an ordinary
  // negative answer, not a database error.
  bool error = true;
  EXPECT_FALSE(c().BuscarUsuarioPorTarjeta(QStringLiteral("4000123412341234"), id, vendedor, &error));
  EXPECT_FALSE(error);
  EXPECT_TRUE(id.isEmpty());
  // Given again through the program, the card works for its new user.
  ASSERT_TRUE(c().EstablecerTarjeta(QStringLiteral("ANA"), QStringLiteral("4000123412341234")));
  ASSERT_TRUE(c().BuscarUsuarioPorTarjeta(QStringLiteral("4000123412341234"), id, vendedor, &error));
  EXPECT_EQ(id, QStringLiteral("ANA"));
  // Giving a card away clears the other rows that hold its search half, even when the rest of
  // their value differs, so the spliced row of PEDRO is emptied.
  EXPECT_TRUE(columna(QStringLiteral("MSRID"), QStringLiteral("PEDRO")).isEmpty());
}

TEST_P(Credenciales, UnaTarjetaDeUnUsuarioSinAccesoNoLoIdentifica) {
  ASSERT_TRUE(c().EstablecerTarjeta(QStringLiteral("LUIS"), QStringLiteral("4000123412341234")));
  // The stored card value is left intact, so the flag alone must stop the lookup.
  sql(QStringLiteral("UPDATE Usuarios SET PermitirAcceso = 0 WHERE idUsuario = 'LUIS'"));
  QString id, vendedor;
  EXPECT_FALSE(c().BuscarUsuarioPorTarjeta(QStringLiteral("4000123412341234"), id, vendedor));
}

TEST_P(Credenciales, LosResumenesDependenDeLaClaveDeInstalacionYDelProposito) {
  // The second argument separates the uses: the same "24680" digested as a PIN and as a card gives
  // different values, so a digest from one column means nothing in the other.
  const QString a = SecretosInstalacion::resumenConClave("24680", CredencialesUsuario::kResumenPin);
  EXPECT_EQ(a, SecretosInstalacion::resumenConClave("24680", CredencialesUsuario::kResumenPin));
  EXPECT_NE(a, SecretosInstalacion::resumenConClave("24680", CredencialesUsuario::kResumenTarjeta));
  EXPECT_NE(a, SecretosInstalacion::resumenConClave("24681", CredencialesUsuario::kResumenPin));
  // Another installation (another key file) digests the same PIN otherwise.
  EntornoTemporal otra;
  // Same text and purpose as the first call, so only the key can make the difference. This comes
  // last because the new environment is in force from its declaration to the end of the test.
  EXPECT_NE(a, SecretosInstalacion::resumenConClave("24680", CredencialesUsuario::kResumenPin));
}

VELMORA_EN_CADA_MOTOR(Credenciales);

}  // namespace
