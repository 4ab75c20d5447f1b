/*
 * Holds a certificate with its matching private key in OpenSSL objects and signs with them. Abrir
 * parses both and publishes them in d_ only as a checked pair; CertificadoDer and Firmar answer
 * empty while d_ is null. Datos owns the two handles and frees them.
 */
#include "cfdi/CSDTimbrado.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

// Both free functions accept null, so a half-filled pair from a failed Abrir is released
// correctly.
struct CSDTimbrado::Datos {
  X509* certificado = nullptr;
  EVP_PKEY* llave = nullptr;
  ~Datos() {
    X509_free(certificado);
    EVP_PKEY_free(llave);
  }
};

namespace {
// The memory BIO reads the caller's buffer without copying it, so the bytes must outlive this
// object.
struct Bio {
  BIO* b;
  explicit Bio(const QByteArray& datos) : b(BIO_new_mem_buf(datos.constData(), static_cast<int>(datos.size()))) {}
  ~Bio() { BIO_free(b); }
};

X509* LeerCertificado(const QByteArray& datos) {
  if (datos.contains("-----BEGIN")) {
    Bio b(datos);
    return PEM_read_bio_X509(b.b, nullptr, nullptr, nullptr);
  }
  const unsigned char* p = reinterpret_cast<const unsigned char*>(datos.constData());
  // d2i_X509 moves the pointer it is given, hence the local p.
  return d2i_X509(nullptr, &p, static_cast<long>(datos.size()));
}

int DarClave(char* buffer, int tamano, int, void* u) {
  const QByteArray& clave = *static_cast<const QByteArray*>(u);
  // A password longer than the buffer fails outright rather than being cut short. The returned
  // length delimits it; no terminator is added.
  if (clave.size() > tamano) return -1;
  memcpy(buffer, clave.constData(), static_cast<size_t>(clave.size()));
  return static_cast<int>(clave.size());
}

EVP_PKEY* LeerLlave(const QByteArray& datos, QByteArray clave) {
  Bio b(datos);
  EVP_PKEY* k = datos.contains("-----BEGIN") ? PEM_read_bio_PrivateKey(b.b, nullptr, DarClave, &clave)
                                             : d2i_PKCS8PrivateKey_bio(b.b, nullptr, DarClave, &clave);
  // Wipes this function's copy of the password once the key has been read.
  clave.fill('\0');
  return k;
}
}  // namespace

CSDTimbrado::CSDTimbrado() = default;
// Defined here because unique_ptr needs the complete Datos to delete it.
CSDTimbrado::~CSDTimbrado() = default;

bool CSDTimbrado::Abrir(const QByteArray& certificado, const QByteArray& llave, const QString& clave) {
  // Dropped first, so a failed Abrir also closes the pair opened before.
  d_.reset();
  auto d = std::make_unique<Datos>();
  d->certificado = LeerCertificado(certificado);
  if (!d->certificado || clave.isEmpty()) return false;
  d->llave = LeerLlave(llave, clave.toUtf8());
  if (!d->llave || X509_check_private_key(d->certificado, d->llave) != 1) return false;
  d_ = std::move(d);
  return true;
}

bool CSDTimbrado::Abierto() const { return d_ != nullptr; }

QByteArray CSDTimbrado::CertificadoDer() const {
  if (!d_) return {};
  // Starting from null makes i2d_X509 allocate the buffer, which is released after the copy.
  unsigned char* p = nullptr;
  const int n = i2d_X509(d_->certificado, &p);
  if (n <= 0) return {};
  QByteArray r(reinterpret_cast<const char*>(p), n);
  OPENSSL_free(p);
  return r;
}

QByteArray CSDTimbrado::Firmar(const QByteArray& datos) const {
  if (!d_) return {};
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  QByteArray firma;
  size_t largo = 0;
  // The first EVP_DigestSign, without a buffer, only gives the largest signature size (256 bytes
  // for a 2048-bit RSA key); the second signs and sets the real length.
  if (EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, d_->llave) == 1 &&
      EVP_DigestSign(ctx, nullptr, &largo, reinterpret_cast<const unsigned char*>(datos.constData()),
                     static_cast<size_t>(datos.size())) == 1) {
    firma.resize(static_cast<qsizetype>(largo));
    if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(firma.data()), &largo,
                       reinterpret_cast<const unsigned char*>(datos.constData()),
                       static_cast<size_t>(datos.size())) == 1)
      firma.resize(static_cast<qsizetype>(largo));
    else
      firma.clear();
  }
  EVP_MD_CTX_free(ctx);
  return firma;
}
