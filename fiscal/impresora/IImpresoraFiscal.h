#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "impresora/TiposImpresoraFiscal.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The full driver contract of the interface printer families (BMC / The
// Factory HKA and the electronic invoice). The controller holds those
// drivers only through this class. A driver lives for one operation: it is
// created, given its port and rates, used and destroyed; destroying it
// closes its port and finishes its trace. Counters, date, totals and texts
// read from the printer are valid only inside that life.
//
// Every step that can fail answers false; the caller then reads
// UltimoEstadoString and UltimoErrorString (either may be empty) and stops
// the document. The two withholding registrations answer, but a false
// answer does not stop the document.
//
// Lost replies. A driver that sent a frame and got no answer answers false
// and RespuestaPerdida() true. ReintentarUltimoEnvio() then sends that same
// frame again, with the same sequence byte, so a printer that did act on
// the first one recognises the repetition and does not act twice; it
// answers as the lost step would have. Any other operation after a lost
// reply starts a new frame. A whole document is issued again only when
// LeerInfo shows that the printer did not number it.
//
// Operations kept for drivers and set-up tools that no caller of this
// system uses are marked "not called".
class IImpresoraFiscal {
 public:
  virtual ~IImpresoraFiscal() = default;

  // 1-2: withholdings of the open document (EsAlicuota is never read).
  virtual bool RegistrarRetencionISLR(bool EsAlicuota, const Monto& MontoRetenido) = 0;
  virtual bool RegistrarRetencionIVA(qint32 Tasa, bool EsAlicuota, const Monto& MontoRetenido) = 0;
  // 3: rate 1, an exact fraction.
  virtual void Tasa1Alicuota(const TasaImpuesto& valor) = 0;
  // 4-5: what the issued document still needs.
  virtual bool RequiereTimbradoDocumento() = 0;
  virtual bool RequiereCopiaFisica() = 0;
  // 6-10: rates 2 and 3, and the three as set (getters not called).
  virtual void Tasa2Alicuota(const TasaImpuesto& valor) = 0;
  virtual void Tasa3Alicuota(const TasaImpuesto& valor) = 0;
  virtual TasaImpuesto Tasa1Alicuota() = 0;
  virtual TasaImpuesto Tasa2Alicuota() = 0;
  virtual TasaImpuesto Tasa3Alicuota() = 0;
  // 11: invoices and credit notes share one sequence in the printer.
  virtual bool MismoCorrelativoParaFacturaYNDC() = 0;
  // 12: a line for the driver's communication trace.
  virtual void AgregarUC(const QString& NuevoTexto) = 0;
  // 13: a zero-total document is accepted (not called).
  virtual bool PermiteFacturacionMontoCero() = 0;
  // 14-19: totals read back from the printer after Totalizar (positive).
  virtual bool TotalImpuestoOK() = 0;
  virtual Monto TotalTotalGeneral() = 0;
  virtual bool TotalTotalGeneralOK() = 0;
  virtual bool TotalSubTotalOK() = 0;
  virtual Monto TotalSubTotal() = 0;
  virtual Monto TotalImpuesto() = 0;
  // 20-21: multiplier of the driver's response waits.
  virtual void FactorTimeout(qint32 valor) = 0;
  virtual qint32 FactorTimeout() = 0;
  // 22: written first in the log of a sale.
  virtual QString NombreProtocolo() = 0;
  // 23: 0 no copy, 1 wait and print, 2 print after a click, 3 ask (OK
  // preselected), 4 ask (Cancel preselected).
  virtual qint32 Copias() = 0;
  // 24: true and the printer's date and time when the driver has read them
  // (by AbrirCF or LeerInfo); false leaves Fecha unchanged.
  virtual bool FechaObtenida(QDateTime& Fecha) = 0;
  // 25-27: the printer numbers invoices / credit notes by itself.
  virtual bool CorrelativoAutomaticoFactura() = 0;
  virtual bool CorrelativoAutomaticoNC() = 0;
  virtual qint32 NumeroNC() = 0;
  // 28-32: cashier, port and model.
  virtual void Cajero(qint32 valor) = 0;
  virtual qint32 Cajero() = 0;
  virtual QString Puerto() = 0;
  virtual void Puerto(const QString& valor) = 0;
  virtual QString TipoImpresora() = 0;
  // 33-35: the port. LoopAbrirPuerto may offer Retry / Cancel through the
  // prompt service; SilenciarError is true only for the customer display.
  virtual bool LoopAbrirPuerto(bool SilenciarError = false) = 0;
  virtual bool AbrirPuerto() = 0;
  virtual bool CerrarPuerto() = 0;
  // 36: prepares a document and reads the counters and date before it.
  virtual bool AbrirCF() = 0;
  // 37-38: empty text when the printer reported nothing.
  virtual QString UltimoEstadoString(qint32 codigo = 0) = 0;
  virtual QString UltimoErrorString(qint32 codigo = 0) = 0;
  // 39-43: the document.
  virtual bool DatosEncabezado(const EncabezadoDocumentoFiscal& datos) = 0;
  virtual bool PasarLinea(const LineaDocumentoFiscal& linea) = 0;
  virtual bool PasarTextoExtra(const QString& Texto) = 0;
  virtual QString BMCTextoFiscal(const QString& S, bool SoloRTrim = false) = 0;
  // FormaDePagoDirecto 0 registers each non-zero entry of Pagos; 1 to 16
  // closes with that one medium for the whole amount.
  virtual bool Totalizar(bool EsDevolucion, qint32 FormaDePagoDirecto, const PagosFiscales& Pagos,
                         const Monto& PorcentajeDescuentoGlobal) = 0;
  // 44-45.
  virtual bool AbrirGaveta() = 0;
  virtual bool ReporteCierre(const QString& XZ, qint32 Rango) = 0;
  // 46-49: the counters after the last document.
  virtual bool LeerInfo() = 0;
  virtual qint32 NumeroCF() = 0;
  virtual qint32 NumeroCFDia() = 0;
  virtual QString SerialImpresora() = 0;
  // 50-54: reports, receipts and set-up.
  virtual bool ReporteFiscalFecha(const QDateTime& dDesde, const QDateTime& dHasta, const QString& tipo = {}) = 0;
  virtual bool Recibo(bool EsSalida, const PagosFiscales& Pagos) = 0;
  virtual bool ImprimirConfiguracion(QString& salidaObtenida) = 0;
  virtual bool PreConfigurarEntrada(QString& salidaObtenida) = 0;
  virtual bool PreconfigurarVelmora(const QString& NCOMP, const QString& NCOME) = 0;
  // 55-62.
  virtual bool GavetaOK() = 0;
  virtual bool ImprimirDNF(const QString& TextoDelimitadoCR) = 0;
  virtual bool ReporteZRango(qint32 Desde, qint32 Hasta, bool SoloMemoria = false) = 0;
  virtual qint32 UltimoZLeido() = 0;
  virtual bool ResetearImpresora() = 0;
  virtual bool MensajeDisplay(const QString& Linea1, const QString& Linea2 = {}) = 0;
  virtual bool ImprimirCopiaDocumentoNumero(qint32 NumeroDesde, qint32 NumeroHasta,
                                            const QString& TipoDocumento = {}) = 0;
  virtual bool EstablecerBarcode(const QString& Barcode, bool AlPie = false) = 0;
  // 63-64: the digital file of the document (empty for printers).
  virtual QString RutaArchivoDigital() = 0;
  virtual QString ClaseArchivoDigital() = 0;
  // 65-67.
  virtual bool SoportaCancelacion() = 0;
  virtual bool Cancelar(const EncabezadoVentaFiscal& V) = 0;
  virtual bool PuedeReintentar() = 0;
  // 68-72: cheques.
  virtual bool PuedeEstamparCheque() = 0;
  virtual bool PuedeEndosarCheque() = 0;
  virtual bool PuedeLeerMIRCCheque() = 0;
  virtual bool EstamparCheque(const QString& Beneficiario, const Monto& MontoCheque, const QDateTime& Fecha) = 0;
  virtual bool LeerMICROK(QString& MICRObtenido) = 0;

  // Lost replies (see above).
  virtual bool RespuestaPerdida() = 0;
  virtual bool ReintentarUltimoEnvio() = 0;
};
