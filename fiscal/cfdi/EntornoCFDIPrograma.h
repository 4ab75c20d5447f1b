#pragma once
#include "cfdi/IEntornoCFDI.h"

// The invoice driver's view of the running program: the current company
// and branch, their values read straight from the database (the files as
// bytes, never through a temporary file), the installed numbering and
// stamping services. The driver may run on the printer's worker thread;
// whatever touches the database or a window is carried to the window
// thread and waited for.
class EntornoCFDIPrograma : public IEntornoCFDI {
 public:
  QString NombreFiscalEmisor() override;
  QString RFCEmisor() override;
  QString ValorSede(const QString& idVariable) override;
  std::optional<QByteArray> ArchivoSede(const QString& idVariable) override;
  std::optional<QString> ClaveLlave() override;
  bool ObtenerCorrelativo(qint32 tipoDocumento, qint32& numero, QString& prefijo, QString& motivo) override;
  QDateTime FechaHoraServidor() override;
  bool AnulacionConfirmada(qint32 idVenta) override;
  bool CancelarCFDIVenta(qint32 idVenta, QString& motivo) override;
  bool CFDICanceladoVenta(qint32 idVenta) override;
  void Avisar(const QString& texto, const QString& titulo) override;
};
