/*
 * Stores and checks the three ways a user identifies himself: password, PIN and magnetic card.
 * Passwords and PINs go through HashClave, with the user's code mixed into the hashed bytes; PINs
 * and cards also get a keyed digest that serves to find a row without knowing the user. A look-up
 * by PIN or card therefore has two steps: the digest selects candidates, then a value bound to the
 * candidate's own code confirms him. Storing and checking share the same builders of hashed
 * material, so both sides must change together.
 */
#include "seguridad/CredencialesUsuario.h"

#include <sodium.h>

#include "cifrado/SecretosInstalacion.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "seguridad/HashClave.h"

namespace {

// Between the code and the secret: a code never holds it, so "AB"+"C..."
// and "A"+"BC..." never hash alike.
constexpr char16_t kSeparador = 0x1F;

// The WHERE clauses and the hashed material both use this form, so " ana " and "ANA" reach the
// same row and give the same hash. Changing it would make stored passwords, PINs and cards stop
// matching.
QString codigoNormalizado(const QString& usuario) { return usuario.trimmed().toUpper(); }

QString donde(const clsSQLSyntaxEngine& s, const QString& usuario) {
  return QStringLiteral(" WHERE idUsuario = ") + s.Strg(codigoNormalizado(usuario), false);
}

}  // namespace

// --------------------------------------------------------------- passwords

QByteArray CredencialesUsuario::MaterialClave(const QString& usuario, const QString& clave) {
  // User " ana " with password " Sol9 " gives "ANA", 0x1F, "sol9" in UTF-8.
  return (codigoNormalizado(usuario) + QChar(kSeparador) + clave.trimmed().toLower()).toUtf8();
}

CredencialesUsuario::Comprobacion CredencialesUsuario::CompararClave(const QString& usuario, const QVariant& guardada,
                                                                     const QString& clave) {
  const QString hash = guardada.isNull() ? QString() : guardada.toString();
  if (hash.trimmed().isEmpty()) return Comprobacion::SinClave;
  // Tested before verifying, so that a value that is no hash is reported as Alterada and not as a
  // wrong password.
  if (!HashClave::EsHash(hash)) return Comprobacion::Alterada;
  QByteArray material = MaterialClave(usuario, clave);
  const bool ok = HashClave::Verificar(hash, material);
  HashClave::Borrar(material);
  return ok ? Comprobacion::Correcta : Comprobacion::Incorrecta;
}

QString CredencialesUsuario::TextoLongitudMaximaClave() {
  return QStringLiteral("(hasta %1 caracteres)").arg(kLongitudMaximaClave);
}

bool CredencialesUsuario::LongitudClaveValida(const QString& clave) {
  // The length is measured after trimming, as MaterialClave trims too: twenty characters with
  // blanks around them are accepted, twenty-one are not.
  const QString c = clave.trimmed();
  return !c.isEmpty() && c.size() <= kLongitudMaximaClave;
}

bool CredencialesUsuario::EstablecerClave(const QString& usuario, const QString& clave) {
  if (codigoNormalizado(usuario).isEmpty() || !LongitudClaveValida(clave)) return false;
  QByteArray material = MaterialClave(usuario, clave);
  const QString hash = HashClave::Calcular(material);
  HashClave::Borrar(material);
  if (hash.isEmpty()) return false;
  // An UPDATE for an unknown user runs without error and changes no row, so success also needs a
  // row count above zero.
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Usuarios SET Contrasena = ?") + donde(db_.Sintaxis(), usuario),
                            &filas, {hash}))
    return false;
  return filas > 0;
}

CredencialesUsuario::Comprobacion CredencialesUsuario::ComprobarClave(const QString& usuario, const QString& clave) {
  // A blank code, an unknown user, one without access and a failed query all give Incorrecta; the
  // caller cannot tell them apart.
  if (codigoNormalizado(usuario).isEmpty()) return Comprobacion::Incorrecta;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Contrasena FROM Usuarios") + donde(s, usuario) +
                           QStringLiteral(" AND PermitirAcceso = ") + s.sTrue()) ||
      rs.Eof())
    return Comprobacion::Incorrecta;
  return CompararClave(usuario, rs.Valor(QStringLiteral("Contrasena")), clave);
}

bool CredencialesUsuario::TieneClave(const QString& usuario, bool* exito) {
  clsRecordset rs;
  const bool abierto = db_.AbrirRs(rs, QStringLiteral("SELECT Contrasena FROM Usuarios") + donde(db_.Sintaxis(), usuario));
  // A false result alone may mean no password or a failed query; exito separates the two.
  if (exito) *exito = abierto;
  return abierto && !rs.Eof() && !rs.Texto(QStringLiteral("Contrasena")).trimmed().isEmpty();
}

// -------------------------------------------------------------------- PINs

bool CredencialesUsuario::PinValido(const QString& pin) {
  if (pin.size() != kDigitosPin) return false;
  // Compared with the ASCII digits because QChar's own digit test accepts other scripts too, and
  // ResumenPin converts the PIN to Latin-1.
  for (const QChar c : pin)
    if (c < u'0' || c > u'9') return false;
  return pin != QStringLiteral("00000");
}

QByteArray CredencialesUsuario::MaterialPin(const QString& usuario, const QString& pin, const QString& resumen) {
  return (codigoNormalizado(usuario) + QChar(kSeparador) + pin + QChar(kSeparador) + resumen).toUtf8();
}

QString CredencialesUsuario::ResumenPin(const QString& pin) {
  return SecretosInstalacion::resumenConClave(pin.toLatin1(), kResumenPin);
}

bool CredencialesUsuario::resumenTomado(const QString& columna, const QString& resumen, bool& error) {
  clsRecordset rs;
  // The column name becomes part of the statement, so callers must pass a fixed name; the digest
  // is bound as a parameter.
  error = !db_.AbrirRsParam(rs, QStringLiteral("SELECT idUsuario FROM Usuarios WHERE ") + columna + QStringLiteral(" = ?"),
                            {resumen});
  return !error && !rs.Eof();
}

CredencialesUsuario::ResultadoPin CredencialesUsuario::EstablecerPin(const QString& usuario, const QString& pin) {
  if (!PinValido(pin) || codigoNormalizado(usuario).isEmpty()) return ResultadoPin::NoValido;
  const QString resumen = ResumenPin(pin);
  if (resumen.isEmpty()) return ResultadoPin::Error;
  bool error = false;
  // The user's own row counts as well, so setting the PIN he already has returns Repetido.
  if (resumenTomado(QStringLiteral("PinResumen"), resumen, error)) return ResultadoPin::Repetido;
  // resumenTomado also returns false when its query fails, so error must be looked at before the
  // PIN is taken as free.
  if (error) return ResultadoPin::Error;

  QByteArray material = MaterialPin(usuario, pin, resumen);
  const QString hash = HashClave::Calcular(material);
  HashClave::Borrar(material);
  if (hash.isEmpty()) return ResultadoPin::Error;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 filas = 0;
  // Another workstation may have taken the PIN since the look-up: then the
  // unique index refuses the statement, and that is no error to show.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Usuarios SET UtilizaPin = ") + s.sTrue() +
                                QStringLiteral(", Pin = ?, PinResumen = ?") + donde(s, usuario),
                            &filas, {hash, resumen}, {.avisarError = false})) {
    // This second look-up decides why the statement failed: the digest now present means Repetido.
    // If the look-up fails too, it returns false and the result is Error.
    bool error2 = false;
    return resumenTomado(QStringLiteral("PinResumen"), resumen, error2) ? ResultadoPin::Repetido
                                                                         : ResultadoPin::Error;
  }
  return filas > 0 ? ResultadoPin::Guardado : ResultadoPin::Error;
}

QString CredencialesUsuario::GenerarPin(const QString& usuario) {
  if (sodium_init() < 0) return QString();
  // The bound of randombytes_uniform is exclusive: 88889 gives 0 to 88888, hence 11111 to 99999
  // after the addition.
  for (int i = 0; i < kMaximoSorteos; ++i) {
    // 11111 to 99999: never a PIN with a leading zero, never 00000.
    const quint32 n = 11111 + randombytes_uniform(99999 - 11111 + 1);
    const QString pin = QString::number(n);
    switch (EstablecerPin(usuario, pin)) {
      case ResultadoPin::Guardado:
        return pin;
      case ResultadoPin::Repetido:
        // Continues the for loop with another draw; a failure of the other kinds ends it, since a
        // new number would not cure a blank user or a database error.
        continue;
      case ResultadoPin::NoValido:
      case ResultadoPin::Error:
        return QString();
    }
  }
  return QString();
}

bool CredencialesUsuario::QuitarPin(const QString& usuario) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The digest is cleared along with the hash; left behind, it would keep resumenTomado reporting
  // the PIN as taken.
  return db_.EjecutarSQL(QStringLiteral("UPDATE Usuarios SET UtilizaPin = ") + s.sFalse() +
                         QStringLiteral(", Pin = NULL, PinResumen = NULL") + donde(s, usuario));
}

bool CredencialesUsuario::BuscarUsuarioPorPin(const QString& pin, QString& idUsuario, QString& vendedor, bool* error) {
  // The outputs are reset first, so after a false return the caller never sees a user from an
  // earlier call. An invalid PIN is simply not found and leaves *error false.
  if (error) *error = false;
  idUsuario.clear();
  vendedor.clear();
  if (!PinValido(pin)) return false;
  const QString resumen = ResumenPin(pin);
  if (resumen.isEmpty()) {
    if (error) *error = true;
    return false;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idUsuario, AsignarVendedor, Pin FROM Usuarios WHERE UtilizaPin = ") +
                            s.sTrue() + QStringLiteral(" AND PermitirAcceso = ") + s.sTrue() +
                            QStringLiteral(" AND PinResumen = ?"),
                        {resumen}, {.avisarError = false})) {
    if (error) *error = true;
    return false;
  }
  if (rs.Eof()) return false;
  const QString id = rs.Texto(QStringLiteral("idUsuario"));
  // The digest finds the row; the user's own hash proves the PIN is his.
  QByteArray material = MaterialPin(id, pin, resumen);
  const bool suyo = HashClave::Verificar(rs.Texto(QStringLiteral("Pin")), material);
  HashClave::Borrar(material);
  if (!suyo) return false;
  idUsuario = id;
  vendedor = rs.Texto(QStringLiteral("AsignarVendedor")).trimmed();
  return true;
}

bool CredencialesUsuario::HayUsuariosConPin() {
  return db_.HayRegistrosSQL(
      db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT UtilizaPin FROM Usuarios WHERE UtilizaPin = ") +
                                                db_.Sintaxis().sTrue()));
}

// ------------------------------------------------------------------- cards

QString CredencialesUsuario::BusquedaTarjeta(const QString& identificador) {
  // Depends on the card alone, not on the user, which is what lets a card be searched for before
  // its owner is known.
  return SecretosInstalacion::resumenConClave(identificador.trimmed().toUtf8(), kResumenTarjeta)
      .left(kLargoBusquedaTarjeta);
}

QString CredencialesUsuario::ResumenTarjeta(const QString& usuario, const QString& identificador) {
  const QString busqueda = BusquedaTarjeta(identificador);
  const QString vinculo = SecretosInstalacion::resumenConClave(
      (codigoNormalizado(usuario) + QChar(kSeparador) + identificador.trimmed()).toUtf8(), kVinculoTarjeta);
  // A digest that came back short or empty yields an empty result and never a partial value; a
  // complete one has 32 + 32 = 64 characters.
  if (busqueda.size() != kLargoBusquedaTarjeta || vinculo.size() < kLargoBusquedaTarjeta) return {};
  return busqueda + vinculo.left(kLargoBusquedaTarjeta);
}

bool CredencialesUsuario::EstablecerTarjeta(const QString& usuario, const QString& identificador) {
  if (identificador.trimmed().isEmpty()) return QuitarTarjeta(usuario);
  const QString resumen = ResumenTarjeta(usuario, identificador);
  // Must precede the pattern below: with an empty search half the pattern would be "%" and the
  // first UPDATE would strip every other user's card.
  if (resumen.isEmpty() || codigoNormalizado(usuario).isEmpty()) return false;
  const QString codigo = db_.Sintaxis().Strg(codigoNormalizado(usuario), false);
  // Hexadecimal digits only: the pattern matches its own prefix and nothing else.
  const QString patron = BusquedaTarjeta(identificador) + QLatin1Char('%');
  if (!db_.vBeginTrans()) return false;
  // The card is taken from other users first and then assigned. The first UPDATE may change no
  // row, so its count is not asked for; the second must change one, otherwise the rollback gives
  // the card back to its previous holder.
  qint32 filas = 0;
  const bool ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE Usuarios SET MSRID = NULL WHERE idUsuario <> ") +
                                           codigo + QStringLiteral(" AND MSRID LIKE ?"),
                                       nullptr, {patron}) &&
                  db_.EjecutarSQLParam(QStringLiteral("UPDATE Usuarios SET MSRID = ? WHERE idUsuario = ") + codigo,
                                       &filas, {resumen}) &&
                  filas > 0;
  if (!ok) {
    db_.vRollBackTrans();
    return false;
  }
  return db_.vCommitTrans();
}

bool CredencialesUsuario::QuitarTarjeta(const QString& usuario) {
  return db_.EjecutarSQL(QStringLiteral("UPDATE Usuarios SET MSRID = NULL") + donde(db_.Sintaxis(), usuario));
}

bool CredencialesUsuario::TieneTarjeta(const QString& usuario) {
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idUsuario FROM Usuarios") + donde(db_.Sintaxis(), usuario) +
                             QStringLiteral(" AND MSRID IS NOT NULL"));
}

bool CredencialesUsuario::BuscarUsuarioPorTarjeta(const QString& identificador, QString& idUsuario, QString& vendedor,
                                                  bool* error) {
  if (error) *error = false;
  idUsuario.clear();
  vendedor.clear();
  if (identificador.trimmed().isEmpty()) return false;
  const QString busqueda = BusquedaTarjeta(identificador);
  // An incomplete digest is an error, not an unknown card; searched as it is, an empty one would
  // match every row that has a card.
  if (busqueda.size() != kLargoBusquedaTarjeta) {
    if (error) *error = true;
    return false;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idUsuario, AsignarVendedor, MSRID FROM Usuarios WHERE MSRID LIKE ?") +
                            QStringLiteral(" AND PermitirAcceso = ") + s.sTrue(),
                        {busqueda + QLatin1Char('%')}, {.avisarError = false})) {
    if (error) *error = true;
    return false;
  }
  // Only the row the card was given to holds the value bound to its own
  // code: one copied or moved there from another user's row is refused.
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString id = rs.Texto(QStringLiteral("idUsuario"));
    // The whole value is recomputed with this row's code. A mismatch moves on to the next row,
    // because several rows can share the search half.
    if (rs.Texto(QStringLiteral("MSRID")) != ResumenTarjeta(id, identificador)) continue;
    idUsuario = id;
    vendedor = rs.Texto(QStringLiteral("AsignarVendedor")).trimmed();
    return true;
  }
  return false;
}
