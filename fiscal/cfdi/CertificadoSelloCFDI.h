#pragma once
#include <QByteArray>
#include <QString>

#include <memory>

// The issuer's seal certificate (CSD) with its private key, opened from
// the bytes of the tax authority's CER and KEY files. The key is decrypted
// in memory and never leaves this object; the password is not kept.
class CertificadoSelloCFDI {
 public:
  CertificadoSelloCFDI();
  ~CertificadoSelloCFDI();
  CertificadoSelloCFDI(CertificadoSelloCFDI&&) noexcept;
  CertificadoSelloCFDI& operator=(CertificadoSelloCFDI&&) noexcept;

  // The certificate (DER or PEM) and the encrypted PKCS#8 key (DER or
  // PEM); false with the reason when either does not open, the password
  // is wrong, the key is not the certificate's, the certificate has no
  // 20-digit number or, with rfcEsperado given, is not that taxpayer's.
  bool Abrir(const QByteArray& certificado, const QByteArray& llave, const QString& clave,
             const QString& rfcEsperado, QString& error);
  bool Abierto() const;

  // The certificate's number as the voucher names it: the 20 digits its
  // serial spells.
  QString NoCertificado() const { return noCertificado_; }
  // The certificate's DER bytes in base64, for the voucher.
  QString CertificadoBase64() const { return certificadoBase64_; }
  // The holder's RFC as the certificate gives it (upper case).
  QString RFC() const { return rfc_; }
  // RSA over SHA-1 of the chain's UTF-8 bytes, in base64; empty on error.
  QByteArray Sellar(const QByteArray& cadenaUtf8) const;

  // The RFC a subject's unique identifier carries ("RFC / CURP" or "RFC").
  static QString RFCDeIdentificador(const QString& identificador);

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
  QString noCertificado_;
  QString certificadoBase64_;
  QString rfc_;
};
