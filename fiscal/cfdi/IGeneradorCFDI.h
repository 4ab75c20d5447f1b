#pragma once
#include <QByteArray>
#include <QString>

#include "cfdi/ComprobanteCFDI.h"
#include "cfdi/ConceptoCFDI.h"
#include "cfdi/ContribuyenteCFDI.h"
#include "cfdi/ImpuestoCFDI.h"

// Builds and seals one electronic invoice from what the invoice driver
// hands it, always in this order: NuevoComprobante, EstablecerEmisor,
// EstablecerRegimenFiscal, EstablecerReceptor, AgregarConcepto per line,
// AgregarImpuesto per entry, GenerarCFDI. Each answers whether it took the
// data; the driver stops at the first false.
//
// The certificate and the private key travel as their files' bytes and
// are opened in memory only: no file ever holds the key.
class IGeneradorCFDI {
 public:
  virtual ~IGeneradorCFDI() = default;

  virtual bool NuevoComprobante(const ComprobanteCFDI& comprobante) = 0;
  virtual bool EstablecerEmisor(const ContribuyenteCFDI& emisor) = 0;
  virtual bool EstablecerRegimenFiscal(const QString& regimen) = 0;
  virtual bool EstablecerReceptor(const ContribuyenteCFDI& receptor) = 0;
  virtual bool AgregarConcepto(const ConceptoCFDI& concepto) = 0;
  virtual bool AgregarImpuesto(const ImpuestoCFDI& impuesto) = 0;

  // Opens the seal's certificate and key and checks that the password
  // opens the key, that key and certificate belong together and that the
  // certificate is the issuer's (rfcEmisor). False with the reason. Called
  // before a folio is taken, so a document that cannot be sealed never
  // spends one.
  virtual bool VerificarCSD(const QByteArray& llave, const QString& clave, const QByteArray& certificado,
                            const QString& rfcEmisor, QString& error) = 0;
  // Seals the voucher and writes its file; the path written, or false with
  // the errors.
  virtual bool GenerarCFDI(const QByteArray& llave, const QString& clave, const QByteArray& certificado,
                           QString& rutaArchivo, QString& errores) = 0;
};
