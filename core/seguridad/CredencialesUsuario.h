#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class clsDB;

// How a user's password, PIN and magnetic card are kept in Usuarios and
// checked. None of them can be read back from the database:
// - the password (compared without regard to case, blanks around it
//   ignored) is a slow salted hash of the password together with the user's
//   code, so a stored value copied onto another user does not let him in;
// - the PIN is such a hash too, plus a keyed digest under the installation
//   key (PinResumen) that a unique index keeps to one user;
// - the card's identifier is kept only as keyed digests (MSRID): the first
//   half finds the card, the second binds it to the user's code, so a value
//   copied or moved onto another user's row logs nobody in; a card belongs
//   to one user only.
// Secrets never reach a message, a log or the SQL trace as clear text.
class CredencialesUsuario {
 public:
  enum class Comprobacion {
    Correcta,
    Incorrecta,  // wrong password, unknown user or user without access
    SinClave,    // the user has no usable password yet
    Alterada,    // the stored value was not written by the program
  };
  enum class ResultadoPin { Guardado, Repetido, NoValido, Error };

  static constexpr quint64 kResumenPin = 1;
  static constexpr quint64 kResumenTarjeta = 2;
  static constexpr quint64 kVinculoTarjeta = 3;
  // The hexadecimal digits of each half of MSRID.
  static constexpr int kLargoBusquedaTarjeta = 32;
  static constexpr int kDigitosPin = 5;
  // The longest password a user may be given, on every window that sets
  // one and on the login's box: a password cut by one box and typed whole
  // in another would lock its user out.
  static constexpr int kLongitudMaximaClave = 20;
  // "(hasta 20 caracteres)", said beside every box that takes a password.
  static QString TextoLongitudMaximaClave();
  // The password is not empty and not longer than the maximum.
  static bool LongitudClaveValida(const QString& clave);
  // Draws of a new PIN before giving up (nearly every PIN taken).
  static constexpr int kMaximoSorteos = 2000;

  explicit CredencialesUsuario(clsDB& db) : db_(db) {}

  // --- Passwords.
  // What is hashed: the user's code in capitals, a separator and the trimmed
  // password in small letters.
  static QByteArray MaterialClave(const QString& usuario, const QString& clave);
  static Comprobacion CompararClave(const QString& usuario, const QVariant& guardada, const QString& clave);
  // False for an empty or too long password or a user that does not exist.
  bool EstablecerClave(const QString& usuario, const QString& clave);
  // The password of a user who may log in.
  Comprobacion ComprobarClave(const QString& usuario, const QString& clave);
  // True when the user has a password at all (whatever its form).
  bool TieneClave(const QString& usuario, bool* exito = nullptr);

  // --- PINs: exactly five digits; 00000 stands for no PIN.
  static bool PinValido(const QString& pin);
  // What is hashed: the code, the PIN and its keyed digest, so that even the
  // few PINs there are cannot be tried against a stolen database without
  // the installation key.
  static QByteArray MaterialPin(const QString& usuario, const QString& pin, const QString& resumen);
  static QString ResumenPin(const QString& pin);
  ResultadoPin EstablecerPin(const QString& usuario, const QString& pin);
  // A new PIN drawn at random that nobody (the user included) has, stored
  // for the user; empty when none could be stored.
  QString GenerarPin(const QString& usuario);
  bool QuitarPin(const QString& usuario);
  // The user (allowed in and using a PIN) whose PIN this is. False when
  // there is none; *error when the database could not be asked.
  bool BuscarUsuarioPorPin(const QString& pin, QString& idUsuario, QString& vendedor, bool* error = nullptr);
  // True when some user logs in with a PIN.
  bool HayUsuariosConPin();

  // --- Magnetic cards.
  // The half of MSRID that finds the card.
  static QString BusquedaTarjeta(const QString& identificador);
  // What MSRID holds for this card given to this user; empty without the
  // installation key.
  static QString ResumenTarjeta(const QString& usuario, const QString& identificador);
  // Assigns the card to the user and takes it from whoever had it, in one
  // transaction; an empty identifier removes the user's card.
  bool EstablecerTarjeta(const QString& usuario, const QString& identificador);
  bool QuitarTarjeta(const QString& usuario);
  bool TieneTarjeta(const QString& usuario);
  bool BuscarUsuarioPorTarjeta(const QString& identificador, QString& idUsuario, QString& vendedor,
                               bool* error = nullptr);

 private:
  bool resumenTomado(const QString& columna, const QString& resumen, bool& error);

  clsDB& db_;
};
