#pragma once
// A seal certificate (CSD) made by the test, as the tax authority issues
// them: self-signed here, a serial that spells 20 ASCII digits, the holder's
// "RFC / CURP" in the subject's unique identifier, and the private key as a
// DER PKCS#8 file encrypted with a password. Made in memory only.
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

struct CSDDePrueba {
  QByteArray cer;      // DER certificate
  QByteArray key;      // DER PKCS#8, encrypted with clave
  QByteArray llaveDer;  // the same key unencrypted, to look for it on disk
  QString clave;
  QString numero;  // the 20 digits
  EVP_PKEY* pkey = nullptr;

  // A new key, kept for the whole run (certificates and fixtures share it)
  // and freed at its end.
  static EVP_PKEY* llaveRSA() {
    static std::vector<std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>> llaves;
    llaves.emplace_back(EVP_RSA_gen(2048), &EVP_PKEY_free);
    return llaves.back().get();
  }

  // pkey is shared by the caller and kept alive by it.
  static CSDDePrueba Crear(EVP_PKEY* pkey, const QString& rfc, const QString& clave,
                           const QString& numero = QStringLiteral("30001000000300023708"),
                           EVP_PKEY* firmante = nullptr) {
    CSDDePrueba c;
    c.clave = clave;
    c.numero = numero;
    c.pkey = pkey;
    X509* x = X509_new();
    X509_set_version(x, 2);
    const QByteArray digitos = numero.toLatin1();
    BIGNUM* bn = BN_bin2bn(reinterpret_cast<const unsigned char*>(digitos.constData()),
                           static_cast<int>(digitos.size()), nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(x));
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 86400L * 365);
    X509_set_pubkey(x, pkey);
    X509_NAME* n = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("EMPRESA DE PRUEBA"),
                               -1, -1, 0);
    if (!rfc.isEmpty()) {
      const QByteArray id = (rfc + QStringLiteral(" / XXXX000000XXXXXX00")).toUtf8();
      X509_NAME_add_entry_by_NID(n, NID_x500UniqueIdentifier, MBSTRING_UTF8,
                                 reinterpret_cast<const unsigned char*>(id.constData()), -1, -1, 0);
    }
    X509_set_issuer_name(x, n);
    X509_sign(x, firmante ? firmante : pkey, EVP_sha256());
    c.cer = der([&](BIO* b) { return i2d_X509_bio(b, x); });
    X509_free(x);
    const QByteArray pw = clave.toUtf8();
    c.key = der([&](BIO* b) {
      return i2d_PKCS8PrivateKey_bio(b, pkey, EVP_des_ede3_cbc(), const_cast<char*>(pw.constData()),
                                     static_cast<int>(pw.size()), nullptr, nullptr);
    });
    c.llaveDer = der([&](BIO* b) { return i2d_PKCS8PrivateKey_bio(b, pkey, nullptr, nullptr, 0, nullptr, nullptr); });
    return c;
  }

  // RSA-SHA1 of data verifies against the certificate's public key.
  static bool Verifica(const QByteArray& cerDer, const QByteArray& datos, const QByteArray& firmaBase64) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(cerDer.constData());
    X509* x = d2i_X509(nullptr, &p, static_cast<long>(cerDer.size()));
    if (!x) return false;
    EVP_PKEY* pub = X509_get_pubkey(x);
    const QByteArray firma = QByteArray::fromBase64(firmaBase64);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, pub) == 1 &&
                    EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(firma.constData()),
                                     static_cast<size_t>(firma.size()),
                                     reinterpret_cast<const unsigned char*>(datos.constData()),
                                     static_cast<size_t>(datos.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(pub);
    X509_free(x);
    return ok;
  }

 private:
  template <class F>
  static QByteArray der(F escribir) {
    BIO* b = BIO_new(BIO_s_mem());
    escribir(b);
    char* datos = nullptr;
    const long n = BIO_get_mem_data(b, &datos);
    QByteArray r(datos, static_cast<qsizetype>(n));
    BIO_free(b);
    return r;
  }
};
