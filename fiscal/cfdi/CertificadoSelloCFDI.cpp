/*
 * Opens a seal certificate with its private key through OpenSSL and signs the original chain with
 * them. Abrir has to succeed before Sellar gives anything: it loads both files, checks that they
 * belong together, takes the number and the RFC from the certificate, and only then stores the
 * handles in d_. The password passes through ClaveSegura, which darClave reads when OpenSSL asks
 * for it. Datos owns the OpenSSL handles and frees them on any way out.
 */
#include "cfdi/CertificadoSelloCFDI.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstring>

namespace {

struct BorrarBIO {
  void operator()(BIO* b) const { BIO_free(b); }
};
using BIOPtr = std::unique_ptr<BIO, BorrarBIO>;

// The BIO reads the caller's bytes in place without copying them, so the array must outlive it.
BIOPtr memoria(const QByteArray& datos) {
  return BIOPtr(BIO_new_mem_buf(datos.constData(), static_cast<int>(datos.size())));
}

// The password in a buffer that is wiped once the key is open.
class ClaveSegura {
 public:
  explicit ClaveSegura(const QString& clave) : b_(clave.toUtf8()) {}
  // OPENSSL_cleanse is used because a plain memset on a buffer about to be freed may be optimized
  // away. It wipes this UTF-8 copy, not the caller's QString.
  ~ClaveSegura() { OPENSSL_cleanse(b_.data(), static_cast<size_t>(b_.size())); }
  char* datos() { return b_.data(); }
  int largo() const { return static_cast<int>(b_.size()); }

 private:
  QByteArray b_;
};

// OpenSSL's password callback; u is the ClaveSegura handed to the read call. It returns the number
// of bytes written, with no terminator, and a password longer than the buffer is refused with -1
// instead of being cut.
int darClave(char* buf, int size, int, void* u) {
  auto* c = static_cast<ClaveSegura*>(u);
  if (c->largo() > size) return -1;
  std::memcpy(buf, c->datos(), static_cast<size_t>(c->largo()));
  return c->largo();
}

// DER certificates and keys are ASN.1 sequences, whose tag byte is 0x30; PEM is text and is tried
// for anything else.
bool pareceDer(const QByteArray& b) { return !b.isEmpty() && static_cast<unsigned char>(b[0]) == 0x30; }

}  // namespace

struct CertificadoSelloCFDI::Datos {
  X509* certificado = nullptr;
  EVP_PKEY* llave = nullptr;
  // Both free functions accept null, so a half-opened object is released correctly when Abrir
  // returns early.
  ~Datos() {
    X509_free(certificado);
    EVP_PKEY_free(llave);
  }
};

// The special members are defined here because unique_ptr needs the complete Datos to destroy it,
// and the header only declares that type.
CertificadoSelloCFDI::CertificadoSelloCFDI() = default;
CertificadoSelloCFDI::~CertificadoSelloCFDI() = default;
CertificadoSelloCFDI::CertificadoSelloCFDI(CertificadoSelloCFDI&&) noexcept = default;
CertificadoSelloCFDI& CertificadoSelloCFDI::operator=(CertificadoSelloCFDI&&) noexcept = default;

bool CertificadoSelloCFDI::Abierto() const { return d_ && d_->llave && d_->certificado; }

QString CertificadoSelloCFDI::RFCDeIdentificador(const QString& identificador) {
  // "abc010101ab1 / XXXX" gives "ABC010101AB1"; without a slash the whole text is taken.
  return identificador.section(u'/', 0, 0).trimmed().toUpper();
}

bool CertificadoSelloCFDI::Abrir(const QByteArray& certificado, const QByteArray& llave, const QString& clave,
                                 const QString& rfcEsperado, QString& error) {
  // The earlier certificate is dropped first and the new handles stay in a local until the last
  // step, so after a failure Abierto answers false instead of leaving the old seal in use.
  d_.reset();
  noCertificado_.clear();
  certificadoBase64_.clear();
  rfc_.clear();
  auto d = std::make_unique<Datos>();
  ERR_clear_error();
  if (certificado.isEmpty()) {
    error = QStringLiteral("El archivo de certificado CER está vacío.");
    return false;
  }
  {
    BIOPtr b = memoria(certificado);
    d->certificado = pareceDer(certificado) ? d2i_X509_bio(b.get(), nullptr)
                                            : PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr);
  }
  if (!d->certificado) {
    error = QStringLiteral("El archivo de certificado CER no es un certificado válido.");
    return false;
  }
  if (llave.isEmpty()) {
    error = QStringLiteral("El archivo de clave privada KEY está vacío.");
    return false;
  }
  {
    // c must live through the read, since the callback gets its address; the end of this block
    // wipes it.
    ClaveSegura c(clave);
    BIOPtr b = memoria(llave);
    d->llave = pareceDer(llave) ? d2i_PKCS8PrivateKey_bio(b.get(), nullptr, darClave, &c)
                                : PEM_read_bio_PrivateKey(b.get(), nullptr, darClave, &c);
  }
  // OpenSSL's error queue belongs to the thread, so what the failed read left there is removed
  // before it can confuse later calls.
  ERR_clear_error();
  if (!d->llave) {
    error = QStringLiteral("No se pudo abrir el archivo de clave privada KEY: la contraseña no es correcta o el "
                           "archivo no es una clave privada.");
    return false;
  }
  if (X509_check_private_key(d->certificado, d->llave) != 1) {
    ERR_clear_error();
    error = QStringLiteral("La clave privada KEY no corresponde al certificado CER.");
    return false;
  }
  // The tax authority's serials spell the certificate's number in ASCII
  // digits, one byte each.
  const ASN1_INTEGER* serie = X509_get0_serialNumber(d->certificado);
  QString numero;
  // Bytes 0x33 0x30 read as "30". Any byte that is not a digit empties the number, and the length
  // test below then refuses the certificate.
  for (int i = 0; i < serie->length; ++i) {
    const char c = static_cast<char>(serie->data[i]);
    if (c < '0' || c > '9') {
      numero.clear();
      break;
    }
    numero += QLatin1Char(c);
  }
  if (numero.size() != 20) {
    error = QStringLiteral("El certificado CER no tiene un número de certificado de 20 dígitos.");
    return false;
  }
  X509_NAME* sujeto = X509_get_subject_name(d->certificado);
  const int pos = X509_NAME_get_index_by_NID(sujeto, NID_x500UniqueIdentifier, -1);
  // A subject without this identifier leaves rfc_ empty, which is an error only when the caller
  // expects a certain RFC.
  if (pos >= 0) {
    const ASN1_STRING* s = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(sujeto, pos));
    unsigned char* utf8 = nullptr;
    const int n = ASN1_STRING_to_UTF8(&utf8, s);
    if (n > 0) rfc_ = RFCDeIdentificador(QString::fromUtf8(reinterpret_cast<const char*>(utf8), n));
    // The conversion allocates the buffer, so it is freed here; if it failed, utf8 is still null,
    // which OPENSSL_free accepts.
    OPENSSL_free(utf8);
  }
  if (!rfcEsperado.isEmpty() && rfc_ != rfcEsperado.trimmed().toUpper()) {
    error = rfc_.isEmpty() ? QStringLiteral("El certificado CER no indica el RFC de su titular.")
                           : QStringLiteral("El certificado CER es del RFC %1, no del emisor %2.")
                                 .arg(rfc_, rfcEsperado.trimmed().toUpper());
    rfc_.clear();
    return false;
  }
  unsigned char* der = nullptr;
  // With a null output pointer i2d_X509 allocates the buffer itself and returns its length.
  // Encoding again from the parsed certificate gives DER even when the file was PEM.
  const int n = i2d_X509(d->certificado, &der);
  if (n <= 0) {
    error = QStringLiteral("No se pudo leer el certificado CER.");
    return false;
  }
  certificadoBase64_ = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(der), n).toBase64());
  OPENSSL_free(der);
  noCertificado_ = numero;
  d_ = std::move(d);
  return true;
}

QByteArray CertificadoSelloCFDI::Sellar(const QByteArray& cadenaUtf8) const {
  if (!Abierto()) return {};
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  if (!ctx) return {};
  QByteArray firma;
  size_t largo = 0;
  // The first EVP_DigestSign, with no output buffer, only reports the largest size the signature
  // may take.
  if (EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, d_->llave) == 1 &&
      EVP_DigestSign(ctx, nullptr, &largo, reinterpret_cast<const unsigned char*>(cadenaUtf8.constData()),
                     static_cast<size_t>(cadenaUtf8.size())) == 1) {
    firma.resize(static_cast<qsizetype>(largo));
    // The second call signs and sets largo to the real length, so the array is resized again in
    // case it is shorter.
    if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(firma.data()), &largo,
                       reinterpret_cast<const unsigned char*>(cadenaUtf8.constData()),
                       static_cast<size_t>(cadenaUtf8.size())) == 1)
      firma.resize(static_cast<qsizetype>(largo));
    else
      firma.clear();
  }
  EVP_MD_CTX_free(ctx);
  ERR_clear_error();
  return firma.isEmpty() ? QByteArray() : firma.toBase64();
}
