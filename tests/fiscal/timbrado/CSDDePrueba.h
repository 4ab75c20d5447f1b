#pragma once
// An issuer's certificate and private key made for the test run, as the
// tax authority hands them out: the certificate in DER with a 20-digit
// serial, the key in encrypted PKCS#8 DER under a password.
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QByteArray>
#include <QString>

struct CSDDePrueba {
  QByteArray certificado;  // DER
  QByteArray llave;        // encrypted PKCS#8 DER
  QString clave;
  EVP_PKEY* publica = nullptr;  // to check signatures

  static CSDDePrueba Crear(const QString& clave = QStringLiteral("12345678a")) {
    CSDDePrueba c;
    c.clave = clave;
    EVP_PKEY* pkey = EVP_RSA_gen(2048);
    X509* x = X509_new();
    X509_set_version(x, 2);
    BIGNUM* bn = nullptr;
    // The serial spells the certificate number in ASCII digits, as the
    // authority's do.
    BN_hex2bn(&bn, QByteArray("30001000000300023708").toHex().constData());
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(x));
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 86400);
    X509_set_pubkey(x, pkey);
    X509_NAME* nombre = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nombre, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("EMISOR DE PRUEBA"),
                               -1, -1, 0);
    X509_set_issuer_name(x, nombre);
    X509_sign(x, pkey, EVP_sha256());
    unsigned char* p = nullptr;
    const int n = i2d_X509(x, &p);
    c.certificado = QByteArray(reinterpret_cast<const char*>(p), n);
    OPENSSL_free(p);
    BIO* b = BIO_new(BIO_s_mem());
    const QByteArray pw = clave.toUtf8();
    i2d_PKCS8PrivateKey_bio(b, pkey, EVP_des_ede3_cbc(), const_cast<char*>(pw.constData()),
                            static_cast<int>(pw.size()), nullptr, nullptr);
    char* datos = nullptr;
    const long largo = BIO_get_mem_data(b, &datos);
    c.llave = QByteArray(datos, static_cast<qsizetype>(largo));
    BIO_free(b);
    X509_free(x);
    c.publica = pkey;
    return c;
  }

  bool Verifica(const QByteArray& datos, const QByteArray& firma) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, publica) == 1 &&
                    EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(firma.constData()),
                                     static_cast<size_t>(firma.size()),
                                     reinterpret_cast<const unsigned char*>(datos.constData()),
                                     static_cast<size_t>(datos.size())) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
  }
};
