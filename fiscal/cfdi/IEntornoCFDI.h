#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// What the invoice driver needs of the rest of the system, for the current
// company and branch. The program's own answers through the database and
// the installed services (EntornoCFDIPrograma); tests give their own.
class IEntornoCFDI {
 public:
  virtual ~IEntornoCFDI() = default;

  // The company's registered name and tax id.
  virtual QString NombreFiscalEmisor() = 0;
  virtual QString RFCEmisor() = 0;
  // A text value of the branch ("CFDI_CALL", ...); empty when missing.
  virtual QString ValorSede(const QString& idVariable) = 0;
  // The bytes of a file value of the branch ("CFDI_CER", "CFDI_KEY"):
  // nullopt when it could not be read, empty when none is stored.
  virtual std::optional<QByteArray> ArchivoSede(const QString& idVariable) = 0;
  // The key's password opened; nullopt when none is stored or it cannot be
  // opened here.
  virtual std::optional<QString> ClaveLlave() = 0;
  // Reserves the next number of the document kind's series (0 invoice, 6
  // credit note); false with the reason, or with an empty one when the user
  // cancelled.
  virtual bool ObtenerCorrelativo(qint32 tipoDocumento, qint32& numero, QString& prefijo, QString& motivo) = 0;
  // The database server's date and time; invalid when it could not be read.
  virtual QDateTime FechaHoraServidor() = 0;

  // The sale's annulment is committed: the sale is recorded as annulled
  // and no transaction that could still undo it is open.
  virtual bool AnulacionConfirmada(qint32 idVenta) = 0;
  // Cancels the sale's invoice through the stamping window; false with the
  // reason (the sale has none, the window could not).
  virtual bool CancelarCFDIVenta(qint32 idVenta, QString& motivo) = 0;
  // The sale's invoice is recorded as cancelled.
  virtual bool CFDICanceladoVenta(qint32 idVenta) = 0;
  // A warning for the user, titled.
  virtual void Avisar(const QString& texto, const QString& titulo) = 0;
};
