#pragma once
#include <QByteArray>
#include <QString>

#include <memory>

// The issuer's certificate and private key (CSD) as the stamping engine
// keeps them: opened in memory from the bytes stored with the company,
// never written to a file. Signs the cancellation requests.
class CSDTimbrado {
 public:
  CSDTimbrado();
  ~CSDTimbrado();
  CSDTimbrado(const CSDTimbrado&) = delete;
  CSDTimbrado& operator=(const CSDTimbrado&) = delete;

  // The certificate in DER or PEM, the key in PKCS#8 DER (encrypted, as the
  // authority hands it out) or PEM. False, keeping nothing, when either
  // does not read, the password does not open the key, or the key is not
  // the certificate's.
  bool Abrir(const QByteArray& certificado, const QByteArray& llave, const QString& clave);
  bool Abierto() const;

  QByteArray CertificadoDer() const;
  // RSA with SHA-256 over the bytes; empty when nothing is open.
  QByteArray Firmar(const QByteArray& datos) const;

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
};
