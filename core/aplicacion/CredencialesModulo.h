#pragma once
#include <QString>

#include <optional>

// The credentials text a module hands to the module connector to open a
// session on its own: enciphered with the program's text cipher, its clear
// form is four words separated by single blanks: the connector's credential
// key, the user id, the company code and the user's own password. The
// password is the rest of the text after the third blank, so it may hold
// blanks itself; the other three words may not be empty.
class CredencialesModulo {
 public:
  struct Partes {
    QString clave;
    QString usuario;
    QString compania;
    QString contrasena;
  };

  // The enciphered text for these words.
  static QString Construir(const Partes& partes);
  // The words of an enciphered text; nothing when it does not decipher or
  // does not have the four words.
  static std::optional<Partes> Leer(const QString& credenciales);
};
