#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

#include "drivers/epson/AjustesDriverEpson.h"
#include "drivers/epson/ModeloEpson.h"
#include "familias/ITotalesTasasImpresora.h"
#include "familias/ITotalizarConNotas.h"
#include "familias/IVerificacionCamposFiscales.h"
#include "impresora/IImpresoraFiscal.h"
#include "impresora/IInterfazImpresoraFiscal.h"
#include "mantenimiento/IMantenimientoImpresoraFiscal.h"
#include "reportes/ICamposRespuestaFiscal.h"

class EnlaceEpson;
class IEntornoImpresionFiscal;
class IRelojMonotono;
class ISerialPort;
class TrazaEpson;

// The driver of the Epson / PnP fiscal printers for one operation: born on
// the printer's worker thread, given its port, used for one document or
// report, then destroyed. Destroying it cancels a document left open,
// closes the port and finishes the trace.
//
// Every command goes through the link (EnlaceEpson); a member sends the
// commands of its step in order and stops at the first refusal. When the
// reply to one of them is lost, the member answers false and keeps what it
// still had to do: ReintentarUltimoEnvio sends that same frame again (the
// printer does not act twice on it) and then finishes the member, so no
// line, discount or closing is ever sent twice or skipped.
class clsPrinterFiscalEPSON : public IImpresoraFiscal,
                              public IInterfazImpresoraFiscal,
                              public ITotalesTasasImpresora,
                              public ITotalizarConNotas,
                              public IVerificacionCamposFiscales,
                              public ICamposRespuestaFiscal,
                              public IMantenimientoImpresoraFiscal {
 public:
  // Document state.
  enum Documento { kNinguno = 0, kFactura = 1, kNotaCredito = 2 };
  // Status requests that time out or come back damaged, sent again before
  // the operator is asked whether to keep trying.
  static constexpr int kIntentosEstado = 3;
  static constexpr int kIntentosSerial = 4;
  static constexpr qint32 kUltimoZMemoria = 1855;

  // The installed driver: the serial port, the system clock and the trace in
  // the documents folder, the settings of this machine, and the questions
  // of the operation running on this thread.
  clsPrinterFiscalEPSON();
  // Everything given (tests, benchmarks). Null `traza` traces in memory;
  // null `entorno` asks nothing (every question gets its safe answer).
  clsPrinterFiscalEPSON(std::unique_ptr<ISerialPort> puerto, std::unique_ptr<IRelojMonotono> reloj,
                        std::unique_ptr<TrazaEpson> traza, IEntornoImpresionFiscal* entorno,
                        const AjustesDriverEpson& ajustes);
  ~clsPrinterFiscalEPSON() override;
  clsPrinterFiscalEPSON(const clsPrinterFiscalEPSON&) = delete;
  clsPrinterFiscalEPSON& operator=(const clsPrinterFiscalEPSON&) = delete;

  // ---- model and settings
  void EstablecerModelo(const QString& modelo);
  ModeloEpson::Modelo Modelo() const { return modelo_; }
  qint32 ModoOperacion() const { return ajustes_.ModoOperacion; }
  Documento EstadoDocumento() const { return estado_; }
  const TrazaEpson& Traza() const { return *traza_; }

  // ---- IImpresoraFiscal
  bool RegistrarRetencionISLR(bool EsAlicuota, const Monto& MontoRetenido) override;
  bool RegistrarRetencionIVA(qint32 Tasa, bool EsAlicuota, const Monto& MontoRetenido) override;
  void Tasa1Alicuota(const TasaImpuesto& valor) override { tasas_[0] = valor; }
  bool RequiereTimbradoDocumento() override { return false; }
  bool RequiereCopiaFisica() override { return false; }
  void Tasa2Alicuota(const TasaImpuesto& valor) override { tasas_[1] = valor; }
  void Tasa3Alicuota(const TasaImpuesto& valor) override { tasas_[2] = valor; }
  TasaImpuesto Tasa1Alicuota() override { return tasas_[0]; }
  TasaImpuesto Tasa2Alicuota() override { return tasas_[1]; }
  TasaImpuesto Tasa3Alicuota() override { return tasas_[2]; }
  bool MismoCorrelativoParaFacturaYNDC() override { return ajustes_.ModoOperacion == 0; }
  void AgregarUC(const QString& NuevoTexto) override;
  bool PermiteFacturacionMontoCero() override { return false; }
  bool TotalImpuestoOK() override { return false; }
  Monto TotalTotalGeneral() override { return {}; }
  bool TotalTotalGeneralOK() override { return false; }
  bool TotalSubTotalOK() override { return false; }
  Monto TotalSubTotal() override { return {}; }
  Monto TotalImpuesto() override { return {}; }
  void FactorTimeout(qint32 valor) override { factorTimeout_ = valor; }
  qint32 FactorTimeout() override { return factorTimeout_; }
  QString NombreProtocolo() override { return QStringLiteral("EPSON"); }
  qint32 Copias() override { return 0; }
  bool FechaObtenida(QDateTime& Fecha) override;
  bool CorrelativoAutomaticoFactura() override { return true; }
  bool CorrelativoAutomaticoNC() override { return true; }
  qint32 NumeroNC() override;
  void Cajero(qint32 valor) override { cajero_ = valor; }
  qint32 Cajero() override { return cajero_; }
  QString Puerto() override;
  void Puerto(const QString& valor) override;
  QString TipoImpresora() override { return ModeloEpson::Nombre(modelo_); }
  bool LoopAbrirPuerto(bool SilenciarError = false) override;
  bool AbrirPuerto() override;
  bool CerrarPuerto() override;
  bool AbrirCF() override;
  QString UltimoEstadoString(qint32 codigo) override;
  QString UltimoErrorString(qint32 codigo) override;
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
  bool ReporteFiscalFecha(const QDateTime& dDesde, const QDateTime& dHasta, const QString& tipo = {}) override;
  bool Recibo(bool, const PagosFiscales&) override { return false; }
  bool ImprimirConfiguracion(QString&) override { return false; }
  bool PreConfigurarEntrada(QString&) override { return false; }
  bool PreconfigurarVelmora(const QString&, const QString&) override { return false; }
  bool GavetaOK() override { return true; }
  bool ImprimirDNF(const QString& TextoDelimitadoCR) override;
  bool ReporteZRango(qint32 Desde, qint32 Hasta, bool SoloMemoria = false) override;
  qint32 UltimoZLeido() override { return ultimoZ_; }
  bool ResetearImpresora() override;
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
  bool RespuestaPerdida() override;
  bool ReintentarUltimoEnvio() override;

  // ---- IInterfazImpresoraFiscal
  QString UltimoEstadoString() override { return UltimoEstadoString(0); }
  QString UltimoErrorString() override { return UltimoErrorString(0); }

  // ---- the Epson family's extensions
  bool TotalesObtenidosOK(Monto& Exento, std::array<TotalTasaImpresora, 3>& Tasas) override;
  bool TotalizarConNotas(bool EsDevolucion, qint32 FormaDePagoDirecto, const PagosFiscales& Pagos,
                         const Monto& PorcentajeDescuentoGlobal, const QString& Notas,
                         const Monto& MontoDescuentoGlobal) override;
  bool VerificarCampos(const EncabezadoDocumentoFiscal& Encabezado, const std::vector<LineaDocumentoFiscal>& Lineas,
                       const PagosFiscales& Pagos, const Monto& PorcentajeDescuentoGlobal) override;
  QString CampoRespuesta(qint32 numero) override;

  // Free text inside the document: 0 lines or 0 columns take the model's
  // defaults. True when every line sent was taken.
  bool PasarTextoExtra(const QString& Texto, int MaxLineas, int MaxColumnas);
  // The printer's document number after the last Totalizar (0 unknown).
  qint32 UltimoComprobanteDia() const { return ultimoComprobanteDia_; }
  // The state code read by the last LeerInfo (-1 when it failed).
  qint32 CodigoEstado() const { return ue_; }
  // Sets the printer's clock (date and time of day).
  bool ReestablecerFecha(const QDateTime& Fecha) override;
  // The class (1 to 3) of the rates set above that a line's rate falls in;
  // 0 for none. This printer files the lines by itself.
  qint32 IndiceTasaAlicuota(const TasaImpuesto& Alicuota) const;
  // The text of a state code as the printer's manual names it.
  static QString TextoEstado(qint32 ue);

 private:
  using Resto = std::function<bool()>;

  void Inicializar();
  // Sends one command. On success `resto` runs (the rest of the member) and
  // answers; on a lost reply it is kept for ReintentarUltimoEnvio.
  bool Enviar(quint8 comando, const QList<QByteArray>& campos, Resto resto = {});
  bool EnviarTextosLibres(const QList<QByteArray>& lineas, int desde);
  bool AbrirComprobante(bool notaCredito, Resto resto);
  bool CancelarComprobante();
  bool ObtenerSubtotales(bool esDevolucion);
  bool ListoYSerial();
  bool InicializarImpresora();
  void InterpretarEstado();
  void LeerNumeroNC();
  bool LineasNoFiscales(const QList<QByteArray>& lineas, int desde);
  int Preguntar(const QString& texto, int estilo);
  QByteArray Texto(const QString& t, int ancho, bool soloDerecha = false) const;

  AjustesDriverEpson ajustes_;
  std::unique_ptr<ISerialPort> puerto_;
  std::unique_ptr<IRelojMonotono> reloj_;
  std::unique_ptr<TrazaEpson> traza_;
  IEntornoImpresionFiscal* entorno_ = nullptr;
  std::unique_ptr<EnlaceEpson> enlace_;

  ModeloEpson::Modelo modelo_ = ModeloEpson::PF220;
  bool inicializada_ = false;
  Documento estado_ = kNinguno;
  std::array<TasaImpuesto, 3> tasas_{};
  qint32 factorTimeout_ = 1;
  qint32 cajero_ = 0;

  EncabezadoDocumentoFiscal encabezado_;
  bool totalesObtenidos_ = false;
  Monto exento_;
  std::array<TotalTasaImpresora, 3> totales_{};
  qint32 ultimoComprobanteDia_ = 0;

  qint32 numeroCF_ = 0;
  qint32 numeroCFDia_ = 0;
  qint32 numeroNC_ = 0;
  qint32 ultimoZ_ = -1;
  qint32 ue_ = 0;
  QString serial_;
  bool fechaObtenida_ = false;
  QDateTime fecha_;
  QString errorPropio_;

  // What the member whose reply was lost still has to do.
  Resto pendiente_;
  bool hayPendiente_ = false;
};
