#pragma once
#include <QByteArray>
#include <QString>

#include <vector>

#include "cfdi/CertificadoSelloCFDI.h"
#include "cfdi/IGeneradorCFDI.h"

// The system's own generator: a CFDI 3.2 voucher written with libxml2,
// its original chain by the tax authority's stylesheet, sealed with the
// issuer's CSD (RSA over SHA-1, base64) and written to a file of its own
// in the output folder. The key is opened once per voucher, in memory.
class GeneradorCFDI32 : public IGeneradorCFDI {
 public:
  // carpeta empty: a folder under the system's temporary one (the file
  // holds no secret: the sales documents store it with the document).
  explicit GeneradorCFDI32(QString carpeta = {});

  bool NuevoComprobante(const ComprobanteCFDI& comprobante) override;
  bool EstablecerEmisor(const ContribuyenteCFDI& emisor) override;
  bool EstablecerRegimenFiscal(const QString& regimen) override;
  bool EstablecerReceptor(const ContribuyenteCFDI& receptor) override;
  bool AgregarConcepto(const ConceptoCFDI& concepto) override;
  bool AgregarImpuesto(const ImpuestoCFDI& impuesto) override;
  bool VerificarCSD(const QByteArray& llave, const QString& clave, const QByteArray& certificado,
                    const QString& rfcEmisor, QString& error) override;
  bool GenerarCFDI(const QByteArray& llave, const QString& clave, const QByteArray& certificado,
                   QString& rutaArchivo, QString& errores) override;

  // The voucher's XML sealed with csd, without writing it; empty with the
  // errors. Shared by GenerarCFDI and by whoever needs the bytes only.
  QByteArray Construir(const CertificadoSelloCFDI& csd, QString& errores) const;

  static QString TextoMonto(const Monto& m) { return m.toStringFijo(); }

 private:
  bool AbrirCSD(const QByteArray& llave, const QString& clave, const QByteArray& certificado,
                const QString& rfcEmisor, QString& error);

  QString carpeta_;
  bool iniciado_ = false;
  ComprobanteCFDI comprobante_;
  ContribuyenteCFDI emisor_;
  ContribuyenteCFDI receptor_;
  QString regimen_;
  std::vector<ConceptoCFDI> conceptos_;
  std::vector<ImpuestoCFDI> impuestos_;
  // What the last CSD was opened from, so that the voucher's seal reuses
  // the key the check opened; the password only as its digest.
  CertificadoSelloCFDI csd_;
  QByteArray llaveAbierta_;
  QByteArray certificadoAbierto_;
  QByteArray resumenClave_;
};
