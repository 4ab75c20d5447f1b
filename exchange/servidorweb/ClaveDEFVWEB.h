#pragma once
#include <QString>

class clsDB;
class clsEncriptor;

// The password of the default user "DEF" that the exchange service hands to
// every point at its next transmission. It lives in the database variable
// "PWDD" in the form the service reads: the password in lower case followed
// by "DEF", enciphered with the common reversible cipher (the peers' format,
// so it must stay as it is). Passwords are therefore case-insensitive.
class ClaveDEFVWEB {
 public:
  static constexpr qint32 kPermiso = 26150;
  static constexpr int kLongitudMinima = 5;
  static constexpr const char* kVariable = "PWDD";

  // What the check of the two entries found; the first failing rule wins.
  enum class Validacion { Aceptada, NoCoinciden, Corta };

  // The entries compared ignoring case, then the length of the first.
  static Validacion ValidarClaves(const QString& clave, const QString& repetida);
  // The balloon text for a refusal; empty for Aceptada.
  static QString TextoAviso(Validacion v);
  static QString TextoExito() { return QStringLiteral("Nueva contraseña DEF establecida con éxito"); }

  // The clear text that is enciphered: lower case first, then the user name.
  static QString TextoACifrar(const QString& clave) { return clave.toLower() + QStringLiteral("DEF"); }
  // Writes the variable (type 0, long value 0) in one upsert; false when the
  // database refused it (it has told the user).
  static bool Guardar(clsDB& db, const QString& clave);
};
