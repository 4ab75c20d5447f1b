#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, made fresh for a
// test run (nobody trusts it unless the test says so). Header only; the test
// program links OpenSSL::Crypto and Qt6::Network.
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>

class CertificadoDePrueba {
 public:
  QSslCertificate certificado;
  QSslKey clave;

  // `nombres`: the names it is made out to, as a subjectAltName value.
  static CertificadoDePrueba Crear(const char* nombres = "IP:127.0.0.1,DNS:localhost") {
    CertificadoDePrueba c;
    EVP_PKEY* pkey = EVP_RSA_gen(2048);
    X509* x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 86400);
    X509_set_pubkey(x, pkey);
    X509_NAME* nombre = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nombre, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(x, nombre);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    X509_EXTENSION* san =
        X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, const_cast<char*>(nombres));
    X509_add_ext(x, san, -1);
    X509_EXTENSION_free(san);
    X509_sign(x, pkey, EVP_sha256());

    c.certificado = QSslCertificate(Pem([&](BIO* b) { PEM_write_bio_X509(b, x); }), QSsl::Pem);
    c.clave = QSslKey(Pem([&](BIO* b) { PEM_write_bio_PrivateKey(b, pkey, nullptr, nullptr, 0, nullptr, nullptr); }),
                      QSsl::Rsa, QSsl::Pem);
    X509_free(x);
    EVP_PKEY_free(pkey);
    return c;
  }

 private:
  template <class F>
  static QByteArray Pem(F escribir) {
    BIO* b = BIO_new(BIO_s_mem());
    escribir(b);
    char* datos = nullptr;
    const long n = BIO_get_mem_data(b, &datos);
    QByteArray r(datos, static_cast<qsizetype>(n));
    BIO_free(b);
    return r;
  }
};
