/*
 * Makes and checks argon2id hashes through libsodium. Calcular and Verificar first go through
 * iniciarSodium, and a failed start gives an empty hash or a failed check instead of an exception.
 * New hashes take their cost from two process-wide limits; checking reads the cost from the stored
 * text.
 */
#include "seguridad/HashClave.h"

#include <sodium.h>

#include <atomic>

namespace {

bool iniciarSodium() {
  // The static runs sodium_init once per process; it returns 1 when already started, so only a
  // negative value is a failure.
  static const bool ok = sodium_init() >= 0;
  return ok;
}

std::atomic<unsigned long long> g_operaciones{crypto_pwhash_OPSLIMIT_INTERACTIVE};
std::atomic<std::size_t> g_memoria{crypto_pwhash_MEMLIMIT_INTERACTIVE};

}  // namespace

HashClave::Limites HashClave::LimitesPredeterminados() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

HashClave::Limites HashClave::LimitesMinimos() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

HashClave::Limites HashClave::LimitesActuales() { return {g_operaciones.load(), g_memoria.load()}; }

void HashClave::EstablecerLimites(const Limites& limites) {
  // Below libsodium's floor the hash cannot be made at all.
  g_operaciones = limites.operaciones < crypto_pwhash_OPSLIMIT_MIN ? crypto_pwhash_OPSLIMIT_MIN : limites.operaciones;
  g_memoria = limites.memoria < crypto_pwhash_MEMLIMIT_MIN ? crypto_pwhash_MEMLIMIT_MIN : limites.memoria;
}

QString HashClave::Calcular(const QByteArray& secreto) {
  if (!iniciarSodium()) return QString();
  char salida[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(salida, secreto.constData(), static_cast<unsigned long long>(secreto.size()),
                            g_operaciones.load(), g_memoria.load(), crypto_pwhash_ALG_ARGON2ID13) != 0)
    return QString();
  return QString::fromLatin1(salida);
}

bool HashClave::Verificar(const QString& guardado, const QByteArray& secreto) {
  if (!iniciarSodium() || !EsHash(guardado)) return false;
  const QByteArray h = guardado.toLatin1();
  if (h.size() >= crypto_pwhash_STRBYTES) return false;
  return crypto_pwhash_str_verify(h.constData(), secreto.constData(),
                                  static_cast<unsigned long long>(secreto.size())) == 0;
}

// The size limit counts the closing zero byte, so a stored text may have at most
// crypto_pwhash_STRBYTES - 1 characters.
bool HashClave::EsHash(const QString& guardado) {
  return guardado.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) &&
         guardado.size() < crypto_pwhash_STRBYTES;
}

void HashClave::Borrar(QByteArray& secreto) {
  // Wiped before clear, which would only drop the buffer; unlike memset, sodium_memzero is not
  // optimised away.
  if (!secreto.isEmpty()) sodium_memzero(secreto.data(), static_cast<size_t>(secreto.size()));
  secreto.clear();
}
