#pragma once
#include <QByteArray>
#include <QString>

#include <cstddef>

// The slow salted hash (argon2id) every stored password and PIN is kept as.
// The stored text carries its own salt and cost, so a hash made under other
// limits still verifies; nothing can be worked back from it.
class HashClave {
 public:
  // Cost of new hashes. The program uses libsodium's interactive limits; the
  // test suite lowers them so that a run stays fast.
  struct Limites {
    unsigned long long operaciones;
    std::size_t memoria;
  };
  static Limites LimitesPredeterminados();
  static Limites LimitesMinimos();
  static Limites LimitesActuales();
  static void EstablecerLimites(const Limites& limites);

  // The hash of the secret; empty when it could not be made (out of memory).
  static QString Calcular(const QByteArray& secreto);
  // True when the secret gives the stored hash.
  static bool Verificar(const QString& guardado, const QByteArray& secreto);
  // True when the text has the form of a stored hash (a value without that
  // form was not written by the program).
  static bool EsHash(const QString& guardado);

  // Clears a buffer that held a secret.
  static void Borrar(QByteArray& secreto);
};
