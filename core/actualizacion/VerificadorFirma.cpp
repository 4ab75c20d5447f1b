/*
 * Checks and creates detached Ed25519 signatures with libsodium, and reads and writes the files
 * that hold them. VerificarArchivo loads the whole package into memory and leaves the decision to
 * VerificarDatos. EscribirArchivoFirma stores base64, which LeerArchivoFirma turns back into the
 * raw bytes through LeerFirma.
 */
#include "actualizacion/VerificadorFirma.h"

#include <QFile>
#include <QSaveFile>

#include <sodium.h>

namespace {
// sodium_init returns 1 when the library is already initialised and a negative value on failure,
// so calling this before each operation is fine.
bool iniciarSodium() { return sodium_init() >= 0; }

const unsigned char* bytes(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }
}  // namespace

VerificadorFirma::Resultado VerificadorFirma::VerificarDatos(const QByteArray& datos, const QByteArray& firma,
                                                             const QByteArray& clavePublica) {
  // libsodium takes bare pointers and reads fixed lengths, so the sizes of key and signature must
  // be checked before the call. The key comes first: a bad key is reported even when the signature
  // is missing too.
  if (clavePublica.size() != kBytesClavePublica || !iniciarSodium()) return Resultado::ClaveInvalida;
  if (firma.isEmpty()) return Resultado::SinFirma;
  if (firma.size() != kBytesFirma) return Resultado::Invalida;
  const int r = crypto_sign_verify_detached(bytes(firma), bytes(datos), static_cast<unsigned long long>(datos.size()),
                                            bytes(clavePublica));
  return r == 0 ? Resultado::Valida : Resultado::Invalida;
}

VerificadorFirma::Resultado VerificadorFirma::VerificarArchivo(const QString& ruta, const QByteArray& firma,
                                                               const QByteArray& clavePublica) {
  // Tested again here so that a bad key or a missing signature is reported without reading the
  // package.
  if (clavePublica.size() != kBytesClavePublica) return Resultado::ClaveInvalida;
  if (firma.isEmpty()) return Resultado::SinFirma;
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return Resultado::ArchivoIlegible;
  const QByteArray datos = f.readAll();
  // A read that breaks off halfway must count as unreadable, not as an altered package.
  if (f.error() != QFileDevice::NoError) return Resultado::ArchivoIlegible;
  return VerificarDatos(datos, firma, clavePublica);
}

QByteArray VerificadorFirma::LeerFirma(const QByteArray& guardada) {
  const QByteArray texto = guardada.trimmed();
  if (texto.isEmpty()) return {};
  // The size is taken before trimming, because a raw signature may begin or end with a byte that
  // looks like a blank.
  if (guardada.size() == kBytesFirma) return guardada;
  // Strict decoding rejects foreign characters instead of skipping them. A 64-byte signature takes
  // 88 base64 characters, well within the 256 bytes LeerArchivoFirma reads.
  const auto r = QByteArray::fromBase64Encoding(texto, QByteArray::AbortOnBase64DecodingErrors);
  if (r && r.decoded.size() == kBytesFirma) return r.decoded;
  return guardada;
}

QByteArray VerificadorFirma::LeerArchivoFirma(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // A signature is a few dozen bytes; a bigger file is not one.
  return LeerFirma(f.read(4 * kBytesFirma));
}

QString VerificadorFirma::FirmaComoTexto(const QByteArray& firma) { return QString::fromLatin1(firma.toBase64()); }

bool VerificadorFirma::EscribirArchivoFirma(const QString& ruta, const QByteArray& firma) {
  // QSaveFile writes to a temporary file and replaces the target only in commit(), which also
  // reports earlier write errors; a failure leaves the old signature in place.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(firma.toBase64());
  return f.commit();
}

bool VerificadorFirma::GenerarParClaves(QByteArray& publica, QByteArray& secreta) {
  if (!iniciarSodium()) return false;
  publica.resize(kBytesClavePublica);
  secreta.resize(kBytesClaveSecreta);
  return crypto_sign_keypair(reinterpret_cast<unsigned char*>(publica.data()),
                             reinterpret_cast<unsigned char*>(secreta.data())) == 0;
}

QByteArray VerificadorFirma::Firmar(const QByteArray& datos, const QByteArray& claveSecreta) {
  if (claveSecreta.size() != kBytesClaveSecreta || !iniciarSodium()) return {};
  QByteArray firma(kBytesFirma, '\0');
  if (crypto_sign_detached(reinterpret_cast<unsigned char*>(firma.data()), nullptr, bytes(datos),
                           static_cast<unsigned long long>(datos.size()), bytes(claveSecreta)) != 0)
    return {};
  return firma;
}
