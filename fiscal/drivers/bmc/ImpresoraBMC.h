#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "cheques/EspaciosChequeIF.h"
#include "drivers/bmc/AjustesBMC.h"
#include "drivers/bmc/EnlaceBMC.h"
#include "drivers/bmc/TrazaBMC.h"
#include "impresora/IImpresoraFiscal.h"
#include "impresora/IInterfazImpresoraFiscal.h"

class IEntornoImpresionFiscal;
class IRelojMonotono;
class ISerialPort;

// The driver of the BMC and The Factory HKA fiscal printers (printer type
// 1). One object serves one operation on the printer's worker thread, which
// owns its port: made, given its port and rates, used, destroyed.
// Destroying it aborts a document left open, closes the port and ends the
// trace.
//
// A command that changes the document and whose answer was lost is never
// sent again (the printer may have printed it and would print it twice):
// the document is cancelled on the spot and the step fails. Reads are asked
// again by the link.
class ImpresoraBMC : public IImpresoraFiscal, public IInterfazImpresoraFiscal {
 public:
  static constexpr int kIntentosInfo = 6;
  static constexpr int kPausaInfoMs = 1100;
  static constexpr int kPausaPreparacionMs = 900;
  static constexpr int kPreparacionesOcupada = 10;  // busy rounds of AbrirCF before the operator is asked
  static constexpr int kRangoZMaximo = 1850;

  ImpresoraBMC(std::unique_ptr<ISerialPort> puerto, std::unique_ptr<IRelojMonotono> reloj,
               IEntornoImpresionFiscal* entorno, const AjustesBMC& ajustes, const QString& rutaTraza);
  ~ImpresoraBMC() override;
  ImpresoraBMC(const ImpresoraBMC&) = delete;
  ImpresoraBMC& operator=(const ImpresoraBMC&) = delete;

  // The driver as the program makes it: the workstation's serial port and
  // settings, the system clock, the trace in the user's documents.
  static std::unique_ptr<IImpresoraFiscal> Crear(IEntornoImpresionFiscal* entorno = nullptr);

  EnlaceBMC& Enlace() { return enlace_; }
  TrazaBMC& Traza() { return traza_; }
  // The smallest amount of the currency: the margin of payments when the
  // total could not be read, and the largest gap a closing payment settles.
  void MinimoMoneda(const Monto& m) { minimoMoneda_ = m; }
  int EstadoDocumento() const { return estadoDocumento_; }
  int Fabricante() const { return fabricante_; }
  int ModoTasa(int indice) const { return (indice >= 1 && indice <= 3) ? modos_[indice - 1] : 0; }
  int IndiceTasa(const TasaImpuesto& tasa) const;
  bool CajeroIdentificado() const { return cajeroIdentificado_; }
  // The lines before each field of a cheque's front (the workstation's
  // settings when the program makes the driver).
  void EspaciosCheque(const EspaciosChequeIF& e) { espacios_ = e; }
  // Chooses one of a few options for the programming questions: the title,
  // the options and the preselected one (1 based); the answer is 1 based, 0
  // when nothing was chosen. Without one the choice dialog is shown on the
  // window thread (unattended: nothing chosen).
  using Elector = std::function<qint32(const QString& titulo, const QStringList& opciones, qint32 predeterminada)>;
  void EstablecerElector(Elector e) { elector_ = std::move(e); }
  // The cheque's front as sent; empty when the amount does not fit.
  QByteArray ComandoCheque(const QString& beneficiario, const Monto& monto, const QDate& fecha) const;
  // The idle text of the customer display, and whether it was too long to
  // centre in the display's columns.
  static QString TextoVisor(const QString& texto, int columnas, bool* largo);

  // Field formats of the frames (empty when the value does not fit).
  static QByteArray Digitos(qint64 valor, int ancho);
  static QByteArray CampoMonto(const Monto& m, int enteros, int decimales, bool redondear);
  // A number of an answer whose last `decimales` digits (0 to 4) are the
  // fraction; nothing for another text or one past what an amount holds.
  static std::optional<Monto> ConvertirNumero(const QString& texto, int decimales);
  QByteArray LineaEncabezado(const QString& texto, const QString& etiqueta);

  // IImpresoraFiscal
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
  bool MismoCorrelativoParaFacturaYNDC() override { return false; }
  void AgregarUC(const QString& NuevoTexto) override { traza_.Agregar(NuevoTexto); }
  bool PermiteFacturacionMontoCero() override { return true; }
  bool TotalImpuestoOK() override { return totalImpuestoOK_; }
  Monto TotalTotalGeneral() override { return totalGeneral_; }
  bool TotalTotalGeneralOK() override { return totalGeneralOK_; }
  bool TotalSubTotalOK() override { return subTotalOK_; }
  Monto TotalSubTotal() override { return subTotal_; }
  Monto TotalImpuesto() override { return totalImpuesto_; }
  void FactorTimeout(qint32 valor) override { enlace_.FactorTimeout(valor); }
  qint32 FactorTimeout() override { return enlace_.FactorTimeout(); }
  QString NombreProtocolo() override { return QStringLiteral("BMC/TFHKA"); }
  qint32 Copias() override { return ajustes_.Copias; }
  bool FechaObtenida(QDateTime& Fecha) override;
  bool CorrelativoAutomaticoFactura() override { return true; }
  bool CorrelativoAutomaticoNC() override { return false; }
  qint32 NumeroNC() override { return numeroNC_; }
  void Cajero(qint32 valor) override { cajero_ = valor; }
  qint32 Cajero() override { return cajero_; }
  QString Puerto() override { return enlace_.Puerto(); }
  void Puerto(const QString& valor) override { enlace_.EstablecerPuerto(valor); }
  QString TipoImpresora() override { return QStringLiteral("1"); }
  bool LoopAbrirPuerto(bool SilenciarError = false) override;
  bool AbrirPuerto() override { return enlace_.AbrirPuerto(); }
  bool CerrarPuerto() override;
  bool AbrirCF() override;
  QString UltimoEstadoString(qint32) override { return {}; }
  QString UltimoErrorString(qint32) override { return enlace_.UltimoError(); }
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
  bool Recibo(bool EsSalida, const PagosFiscales& Pagos) override;
  bool ImprimirConfiguracion(QString& salidaObtenida) override;
  bool PreConfigurarEntrada(QString& salidaObtenida) override;
  bool PreconfigurarVelmora(const QString& NCOMP, const QString& NCOME) override;
  bool GavetaOK() override { return false; }
  bool ImprimirDNF(const QString& TextoDelimitadoCR) override;
  bool ReporteZRango(qint32 Desde, qint32 Hasta, bool SoloMemoria = false) override;
  qint32 UltimoZLeido() override { return ultimoZ_; }
  bool ResetearImpresora() override;
  bool MensajeDisplay(const QString& Linea1, const QString& Linea2 = {}) override;
  bool ImprimirCopiaDocumentoNumero(qint32 NumeroDesde, qint32 NumeroHasta,
                                    const QString& TipoDocumento = {}) override;
  bool EstablecerBarcode(const QString& Barcode, bool AlPie = false) override;
  QString RutaArchivoDigital() override { return {}; }
  QString ClaseArchivoDigital() override { return {}; }
  bool SoportaCancelacion() override { return false; }
  bool Cancelar(const EncabezadoVentaFiscal&) override { return false; }
  bool PuedeReintentar() override { return true; }
  bool PuedeEstamparCheque() override { return true; }
  bool PuedeEndosarCheque() override { return false; }
  bool PuedeLeerMIRCCheque() override { return true; }
  bool EstamparCheque(const QString& Beneficiario, const Monto& MontoCheque, const QDateTime& Fecha) override;
  bool LeerMICROK(QString& MICRObtenido) override;
  // The step already failed and the document was given up: nothing may
  // go again.
  bool RespuestaPerdida() override { return false; }
  bool ReintentarUltimoEnvio() override { return false; }

  // IInterfazImpresoraFiscal
  QString UltimoEstadoString() override { return {}; }
  QString UltimoErrorString() override { return enlace_.UltimoError(); }

  bool IdentificarCajero(bool entrar);
  bool LeerTasas();
  bool VerificarEstadoInicial();
  bool PreguntarAbortarTicket(bool noFiscal);
  bool LeerTotalesDocumento();

 private:
  void Traza(const QString& t) { traza_.Agregar(t); }
  bool EsPanama() const { return ajustes_.Pais == QLatin1String("pa"); }
  // A command of the open document; a lost answer cancels the document.
  bool Documento(const QByteArray& comando);
  bool Comando(const QByteArray& comando, QByteArray* respuesta = nullptr);
  bool Lectura(const QByteArray& comando, QByteArray* respuesta, bool sinPregunta);
  void AbandonarDocumento();
  bool LineaNumerada(const QString& texto);
  bool LineaEtiquetada(const QString& texto, const QString& etiqueta);
  static QByteArray Porcentaje(const Monto& pct);
  // Slip station and printer programming.
  bool ActivarSlip(bool activar);
  bool VerificarPapelSlip();
  bool ProgramarFlag(int flag, int valor);
  bool ProgramarMedioPago(int numero, const QString& nombre);
  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada);
  QString Dinero(const Monto& m) const;

  std::unique_ptr<ISerialPort> puerto_;
  std::unique_ptr<IRelojMonotono> reloj_;
  IEntornoImpresionFiscal* entorno_;
  AjustesBMC ajustes_;
  TrazaBMC traza_;
  EnlaceBMC enlace_;

  qint32 cajero_ = 1;
  TasaImpuesto tasas_[3];
  int modos_[3] = {0, 0, 0};
  int fabricante_ = -1;  // -1 unknown, 0 others, 1 The Factory HKA, 2 BMC
  int anchoLinea_ = 40;
  int anchoTextoExtra_ = 20;
  int estadoDocumento_ = 0;  // 0 none, 1 invoice, 2 credit note
  int contadorEncabezado_ = 1;
  bool cajeroIdentificado_ = false;
  qint32 numeroCF_ = 0;
  qint32 numeroCFDia_ = 0;
  qint32 numeroNC_ = 0;
  QString serial_;
  qint32 ultimoZ_ = -1;
  std::optional<QDateTime> fecha_;
  Monto subTotal_, totalImpuesto_, totalGeneral_;
  bool subTotalOK_ = false, totalImpuestoOK_ = false, totalGeneralOK_ = false;
  Monto minimoMoneda_ = Monto::desdeDiezmilesimas(100);
  EspaciosChequeIF espacios_;
  Elector elector_;
};
