#pragma once
#include <QString>

#include <functional>

class Seguridad;

// What the login dialog does once a user has shown who he is, by password,
// PIN, magnetic card or fingerprint. Only users allowed to use the system
// ("PermitirAcceso") are accepted by any means.
//
// In session mode an identification makes the user the session user and
// his staff member the assigned seller (refused when that seller is not
// active); in authenticate-only mode (a supervisor authorising one action)
// nothing of the session changes and only the identified id is kept.
class LoginUsuario {
 public:
  enum class Resultado {
    Identificado,
    NoEncontrado,     // wrong or unknown credential; nothing shown
    ErrorConexion,    // the database could not be asked; the user was told
    VendedorInactivo  // identified, but his seller is not active; told
  };

  // Creating one empties the administrator cache: every log-in and every
  // authorisation asks the database again.
  LoginUsuario(Seguridad& seguridad, bool soloAutenticar);

  bool SoloAutenticar() const { return soloAutenticar_; }
  void SoloAutenticar(bool v) { soloAutenticar_ = v; }

  // The password check (the dialog trims both texts first). The stored
  // password is compared without regard to case. A refusal is written to
  // the system log and to the business event log (as is a wrong PIN), with
  // the count of this user's failures in a row at this station. From the
  // fifth failure in a row on, the user (or the PIN box) must wait before
  // the next try, 1 second after the fifth, doubling up to 5 minutes: the
  // dialog holds its button for that long, and a try before then is refused
  // with a message and not checked.
  bool ValidarUsuario(const QString& Usuario, const QString& Clave);
  Resultado BuscarUsuarioPorPin(const QString& Pin);
  Resultado IngresarConTarjeta(const QString& Identificador);
  Resultado IngresarConHuella(const QString& idUsuario);

  // The id of the user identified last, as the user box shows it.
  const QString& UsuarioIdentificado() const { return identificado_; }

  // Whether the PIN button is offered.
  bool HayUsuariosConPin();
  // The user id the last password log-in left for the next dialog.
  QString UltimoUsuario() const;
  void RecordarUltimoUsuario(const QString& usuario);

  // The clock of the waits, in milliseconds; empty goes back to the
  // system's. For the tests.
  static void EstablecerReloj(std::function<qint64()> reloj);
  // Forgets every failure count at once, as a station starting afresh has none.
  static void OlvidarTodosLosFallos();
  // How long, in milliseconds, the user (or the PIN box) must still wait
  // before the next try; 0 when he may try now.
  static qint64 EsperaRestante(const QString& usuario, bool porPin);
  static constexpr int kFallosSinEspera = 4;
  // The business event of a failed log-in or authorisation.
  static constexpr qint32 kTipoEventoAccesoFallido = 54;
  static const QString kEventoAccesoFallido;  // "LOGF"

 private:
  bool comprobarClave(const QString& Usuario, const QString& Clave);
  void RegistrarFallo(const QString& usuario, bool porPin);
  // False, after telling the user, while the user's wait is not over.
  static bool PuedeIntentar(const QString& usuario, bool porPin);
  static void OlvidarFallos(const QString& usuario);
  bool entrar(const QString& id, const QString& vendedor);
  // What follows a look-up by PIN or card: the user found (or not, or the
  // database could not be asked) is identified and, unless only
  // authenticating, enters the session.
  Resultado trasBuscar(bool hallado, bool error, const QString& id, const QString& vendedor);
  bool VerificarVendedorActivo();

  Seguridad& seguridad_;
  bool soloAutenticar_;
  QString identificado_;
  bool claveAceptada_ = false;
};
