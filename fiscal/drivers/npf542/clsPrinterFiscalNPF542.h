#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

#include "familias/IVerificacionCamposFiscales.h"
#include "impresora/IImpresoraFiscal.h"
#include "impresora/IInterfazImpresoraFiscal.h"

class EnlaceNPF542;
class IEntornoImpresionFiscal;
class IRelojMonotono;
class ISerialPort;
class TrazaImpresoraFiscal;

// The driver of the NPF542 printers (printer type 2), for one job on the
// printer's worker thread. The printer numbers invoices and credit notes
// itself, on one counter; it takes no document discount, no withholding
// and no per-rate totals. A document opens with the first line ("K" and
// the header texts) and closes with Totalizar; a document still open when
// the driver ends, or one whose answer was lost on the way, is cancelled.
//
// Before anything is sent, VerificarCampos refuses a document the printer
// would print wrongly: a rate it does not have, a negative quantity on a
// sale (its item command carries no sign; a credit note's lines are returns
// whatever their sign), a figure wider than its field, or a document
// discount.
class clsPrinterFiscalNPF542 : public IImpresoraFiscal,
                               public IInterfazImpresoraFiscal,
                               public IVerificacionCamposFiscales {
 public:
  static constexpr int kAnchoEncabezado = 40;
  static constexpr int kAnchoDescripcion = 20;
  static constexpr int kAnchoTexto = 40;
  static constexpr int kAnchoDNF = 40;
  static constexpr int kLineasTexto = 3;
  static constexpr int kZMaximo = 1855;
  // Reads of the Z counter after a Z, until it moves.
  static constexpr int kConsultasZ = 5;
  static constexpr int kEsperaConsultaZMs = 2000;

  // The workstation's driver: its serial port, the machine's clock, the
  // prompt service and the trace in the documents folder.
  clsPrinterFiscalNPF542();
  // For tests and tools: `entorno` is not owned (null: the prompt service);
  // an empty `rutaTraza` keeps the trace in memory.
  clsPrinterFiscalNPF542(std::unique_ptr<ISerialPort> puerto, std::unique_ptr<IRelojMonotono> reloj,
                         IEntornoImpresionFiscal* entorno, const QString& rutaTraza);
  ~clsPrinterFiscalNPF542() override;
  clsPrinterFiscalNPF542(const clsPrinterFiscalNPF542&) = delete;
  clsPrinterFiscalNPF542& operator=(const clsPrinterFiscalNPF542&) = delete;

  // The documents folder, the product name and "_NPF542TRACE.txt".
  static QString RutaTrazaPredeterminada();
  // "1", "2", "3" by the printer's rates (a later match wins), "E" for 0;
  // nothing for a rate the printer does not have.
  std::optional<char> CodigoTasa(const TasaImpuesto& tasa) const;
  // The payment's name on the receipt by the controller's slot.
  static QString NombrePago(int slot);

  // ---- IVerificacionCamposFiscales
  bool VerificarCampos(const EncabezadoDocumentoFiscal& Encabezado, const std::vector<LineaDocumentoFiscal>& Lineas,
                       const PagosFiscales& Pagos, const Monto& PorcentajeDescuentoGlobal) override;

  // ---- IInterfazImpresoraFiscal
  QString UltimoEstadoString() override { return ultimoEstado_; }
  QString UltimoErrorString() override;
  void AgregarUC(const QString& NuevoTexto) override;
  bool PermiteFacturacionMontoCero() override { return false; }

  // ---- IImpresoraFiscal
  bool RegistrarRetencionISLR(bool, const Monto&) override { return false; }
  bool RegistrarRetencionIVA(qint32, bool, const Monto&) override { return false; }
  void Tasa1Alicuota(const TasaImpuesto& valor) override { tasas_[0] = valor; }
  bool RequiereTimbradoDocumento() override { return false; }
  bool RequiereCopiaFisica() override { return false; }
  void Tasa2Alicuota(const TasaImpuesto& valor) override { tasas_[1] = valor; }
  void Tasa3Alicuota(const TasaImpuesto& valor) override { tasas_[2] = valor; }
  TasaImpuesto Tasa1Alicuota() override { return tasas_[0]; }
  TasaImpuesto Tasa2Alicuota() override { return tasas_[1]; }
  TasaImpuesto Tasa3Alicuota() override { return tasas_[2]; }
  bool MismoCorrelativoParaFacturaYNDC() override { return true; }
  bool TotalImpuestoOK() override { return false; }
  Monto TotalTotalGeneral() override { return {}; }
  bool TotalTotalGeneralOK() override { return false; }
  bool TotalSubTotalOK() override { return false; }
  Monto TotalSubTotal() override { return {}; }
  Monto TotalImpuesto() override { return {}; }
  void FactorTimeout(qint32 valor) override { factorTimeout_ = valor; }
  qint32 FactorTimeout() override { return factorTimeout_; }
  QString NombreProtocolo() override { return QStringLiteral("NPF542"); }
  qint32 Copias() override { return 0; }
  bool FechaObtenida(QDateTime&) override { return false; }
  bool CorrelativoAutomaticoFactura() override { return true; }
  bool CorrelativoAutomaticoNC() override { return true; }
  qint32 NumeroNC() override { return numeroCF_; }
  void Cajero(qint32 valor) override { cajero_ = valor; }
  qint32 Cajero() override { return cajero_; }
  QString Puerto() override;
  void Puerto(const QString& valor) override;
  QString TipoImpresora() override { return QStringLiteral("NPF542"); }
  bool LoopAbrirPuerto(bool SilenciarError = false) override;
  bool AbrirPuerto() override;
  bool CerrarPuerto() override;
  bool AbrirCF() override;
  QString UltimoEstadoString(qint32) override { return ultimoEstado_; }
  QString UltimoErrorString(qint32) override { return UltimoErrorString(); }
  bool DatosEncabezado(const EncabezadoDocumentoFiscal& datos) override;
  bool PasarLinea(const LineaDocumentoFiscal& linea) override;
  bool PasarTextoExtra(const QString& Texto) override;
  QString BMCTextoFiscal(const QString& S, bool SoloRTrim = false) override;
  bool Totalizar(bool EsDevolucion, qint32 FormaDePagoDirecto, const PagosFiscales& Pagos,
                 const Monto& PorcentajeDescuentoGlobal) override;
  bool AbrirGaveta() override;
  bool ReporteCierre(const QString& XZ, qint32 Rango) override;
  bool LeerInfo() override;
  qint32 NumeroCF() override { return numeroCF_; }
  qint32 NumeroCFDia() override { return numeroCFDia_; }
  QString SerialImpresora() override { return serial_; }
  // The fiscal memory report between the two dates ("b").
  bool ReporteFiscalFecha(const QDateTime& dDesde, const QDateTime& dHasta, const QString& tipo = {}) override;
  bool Recibo(bool EsSalida, const PagosFiscales& Pagos) override;
  bool ImprimirConfiguracion(QString&) override { return false; }
  bool PreConfigurarEntrada(QString&) override { return false; }
  bool PreconfigurarVelmora(const QString&, const QString&) override { return false; }
  bool GavetaOK() override { return true; }
  bool ImprimirDNF(const QString& TextoDelimitadoCR) override;
  bool ReporteZRango(qint32 Desde, qint32 Hasta, bool SoloMemoria = false) override;
  qint32 UltimoZLeido() override { return ultimoZ_; }
  bool ResetearImpresora() override { return true; }
  bool MensajeDisplay(const QString&, const QString& = {}) override { return false; }
  bool ImprimirCopiaDocumentoNumero(qint32, qint32, const QString& = {}) override { return false; }
  bool EstablecerBarcode(const QString&, bool = false) override { return false; }
  QString RutaArchivoDigital() override { return {}; }
  QString ClaseArchivoDigital() override { return {}; }
  bool SoportaCancelacion() override { return false; }
  bool Cancelar(const EncabezadoVentaFiscal&) override { return false; }
  bool PuedeReintentar() override { return true; }
  bool PuedeEstamparCheque() override { return false; }
  bool PuedeEndosarCheque() override { return false; }
  bool PuedeLeerMIRCCheque() override { return false; }
  bool EstamparCheque(const QString&, const Monto&, const QDateTime&) override { return false; }
  bool LeerMICROK(QString&) override { return false; }
  // A lost answer is never resent as the same frame: the printer could not
  // tell it from a new one. The driver has already failed the document.
  bool RespuestaPerdida() override { return false; }
  bool ReintentarUltimoEnvio() override { return false; }

  // Whether the port is open; no printer exchange.
  bool ChequearConexionImpresora();
  // The fiscal memory report by dates.
  bool ReporteMemoriaFecha(const QDate& desde, const QDate& hasta);
  // 0 none, 1 sale, 2 credit note.
  int EstadoDocumento() const { return estadoDocumento_; }
  // The trace lines of this object, without date and time.
  QStringList Traza() const;

 private:
  bool Enviar(const QList<QByteArray>& campos, bool esLectura = false, QByteArray* respuesta = nullptr);
  bool AbrirDocumento(bool esDevolucion);
  bool CancelarDocumento();
  bool PasarTextoExtra(const QString& texto, int maxLineas, int maxColumnas);
  // The number of the last Z as the printer tells it.
  std::optional<qint32> LeerUltimoZ(bool conReintento);
  // Why the line cannot be printed; empty when it can.
  QString ProblemaLinea(const LineaDocumentoFiscal& l, QByteArray* monto, QByteArray* descuento,
                        char* codigo) const;
  void Informar(const QString& texto, int estilo);

  std::unique_ptr<ISerialPort> puerto_;
  std::unique_ptr<IRelojMonotono> reloj_;
  std::unique_ptr<IEntornoImpresionFiscal> entornoPropio_;
  IEntornoImpresionFiscal* entorno_ = nullptr;
  std::unique_ptr<TrazaImpresoraFiscal> traza_;
  std::unique_ptr<EnlaceNPF542> enlace_;

  TasaImpuesto tasas_[3];
  qint32 cajero_ = 1;
  qint32 factorTimeout_ = 1;
  int estadoDocumento_ = 0;
  QString nombre_, rif_, direccion_, telefono_, vendedor_, notasPie_;
  QString ultimoEstado_;
  qint32 numeroCF_ = 0;
  qint32 numeroCFDia_ = 0;
  QString serial_;
  qint32 ultimoZ_ = -1;
  QString mascaraMoneda_;
};
