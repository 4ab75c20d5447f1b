#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The electronic invoice of one issued document as its attachment row
// keeps it (DocumentosExt, kind CFDIV32): the file as issued and, once the
// provider stamped it, the stamp; then its cancellation. Dates are null
// (invalid) while the step that sets them has not happened.
struct RegistroCFDI {
  // The kind of attachment the electronic invoice is stored under.
  static inline const QString kTipo = QStringLiteral("CFDIV32");

  enum class Estado {
    SinTimbrar,  // issued, waiting for its stamp
    Timbrado,    // stamped and in force
    Cancelado,   // cancelled, whatever else the row holds
  };

  qint32 idDocumentoExt = 0;
  qint32 idFactura = 0;
  QString Tipo = kTipo;
  // The file: as issued, then stamped, then as the cancellation returned it.
  QByteArray ValorBinario;
  QDateTime FechaTimbrado;
  // The stamp's folio (UUID).
  QString IdentificadorFiscal;
  QDateTime FechaExpedicion;
  QString SelloEmisor;
  QString SelloSAT;
  QString CertificadoEmisor;
  QString CertificadoSAT;
  QString FormaDePago;
  QString MetodoPago;
  QString LugarExpedicion;
  QString NumeroCuentaPago;
  QString Regimen;
  QString CadenaOriginal;
  QString QR;
  bool CanceladoConExito = false;
  QDateTime FechaCancelacion;
  qint32 IntentosCancelacion = 0;
  qint32 RespuestaUltimoIntentoCancelacion = 0;
  bool Enviado = false;
  QDateTime EnviadoFecha;
  // The receiver's RFC as the invoice names it; empty when unknown.
  QString RFCReceptor;

  Estado EstadoActual() const {
    if (CanceladoConExito) return Estado::Cancelado;
    return FechaTimbrado.isValid() ? Estado::Timbrado : Estado::SinTimbrar;
  }
};
