#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "impresora/IEntornoImpresionFiscal.h"
#include "impresora/IImpresoraFiscal.h"

// One report, non-fiscal document or copy on the printer, as each family
// runs it: open the port, log each step, send the one command, log
// "...OK" or the failure with the printer's own texts. Runs on the
// printer's worker thread over a driver it does not own (the caller
// releases it, which closes the port). Every answer is true only when the
// printer did what was asked; a lost reply may be resent as the same frame
// on the user's word, never as a new one.
class RutinasReportesFiscales {
 public:
  RutinasReportesFiscales(IImpresoraFiscal& driver, IEntornoImpresionFiscal& entorno, qint32 tipo, qint32 puerto);

  // "X" or "Z"; rango 0 the day's report, 1 the accumulated one (only the
  // interface families tell them apart).
  bool Cierre(const QString& letra, qint32 rango);
  bool PorFecha(const QDate& desde, const QDate& hasta, const QString& clase);
  // The reply fields 1 to 14 go to *campos when soloMemoria and it printed
  // (the Epson family reads the totals back instead of printing them).
  bool RangoZ(qint32 desde, qint32 hasta, bool soloMemoria, QStringList* campos = nullptr);
  // The printer's serial goes to *serial on success (not on NPF542).
  bool DocumentoNoFiscal(const QString& texto, QString* serial);
  // "F" invoices, "C" credit notes.
  bool Copia(qint32 desde, qint32 hasta, const QString& clase);

 private:
  bool EsInterfaz() const;
  void Log(const QString& texto);
  void LogOK();
  // "...ERROR" with the printer's status and error texts.
  void LogErrorImpresora();
  // The family's port line, then the port; false when it did not open.
  bool AbrirPuerto(const QString& lineaPuerto, bool errorSiFalla);
  QString LineaPuertoNumerada() const;
  // After a lost reply, the same frame again while the user asks for it.
  bool Reintentar(bool ok);
  // The command's answer (after any resend) logged as "...OK" or the error.
  bool Enviar(bool ok);

  IImpresoraFiscal& d_;
  IEntornoImpresionFiscal& e_;
  qint32 tipo_;
  qint32 puerto_;
};
