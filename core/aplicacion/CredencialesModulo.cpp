/*
 * Packs a module's four credential words into one enciphered text and takes such a text apart
 * again.
 */
#include "aplicacion/CredencialesModulo.h"

#include "cifrado/clsEncriptor.h"

QString CredencialesModulo::Construir(const Partes& p) {
  const QChar b(QLatin1Char(' '));
  // A blank inside one of the first three words would make Leer split it there and shift the rest.
  return clsEncriptor().Encrypt(p.clave + b + p.usuario + b + p.compania + b + p.contrasena);
}

std::optional<CredencialesModulo::Partes> CredencialesModulo::Leer(const QString& credenciales) {
  QString cifrado = credenciales;
  bool exito = false;
  const QString claro = clsEncriptor().Decrypt(cifrado, exito);
  if (claro.isEmpty() || !exito) return std::nullopt;

  Partes p;
  QString* palabras[] = {&p.clave, &p.usuario, &p.compania};
  qsizetype desde = 0;
  for (QString* palabra : palabras) {
    const qsizetype blanco = claro.indexOf(QLatin1Char(' '), desde);
    if (blanco < 0) return std::nullopt;
    *palabra = claro.mid(desde, blanco - desde);
    // Two blanks in a row make an empty word.
    if (palabra->isEmpty()) return std::nullopt;
    // For "K ana 01 mi clave" desde goes 2, 6, 9, and the password "mi clave" starts at 9.
    desde = blanco + 1;
  }
  p.contrasena = claro.mid(desde);
  if (p.contrasena.isEmpty()) return std::nullopt;
  return p;
}
