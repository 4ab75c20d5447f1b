#pragma once
#include <QDateTime>
#include <QString>

#include <array>
#include <memory>

#include "drivers/vmax/EnlaceVMAX.h"
#include "familias/IVerificacionCamposFiscales.h"
#include "impresora/IImpresoraFiscal.h"
#include "impresora/IInterfazImpresoraFiscal.h"

class IRelojMonotono;
class ISerialPort;
class TrazaImpresoraFiscal;

// The driver of the VMAX fiscal printers, for one operation on the
// printer's worker thread: a sale or credit note, an X or Z report, a
// report by dates or Z numbers, a non-fiscal text, the drawer, the
// customer display. Released with a fiscal document still open, it cancels
// that document.
//
// The printer numbers its invoices itself and keeps a separate counter for
// credit notes. Its amount fields have fixed widths: a document with a
// figure that would not fit is refused before any frame (VerificarCampos),
// and a field that still would not fit is never sent cut.
class clsPrinterFiscalVMAX : public IImpresoraFiscal,
                             public IInterfazImpresoraFiscal,
                             public IVerificacionCamposFiscales {
 public:
  static constexpr int kAnchoTexto = 40;
  static constexpr int kAnchoDescripcion = 20;
  static constexpr int kIntentosEstado = 20;
  static constexpr int kLecturasContador = 13;  // the first and 12 more
  static constexpr int kPausaContadorMs = 1100;
  static constexpr int kLecturasConfiguracion = 3;
  static constexpr int kReiniciosSinPregunta = 3;
  static constexpr int kZMaximo = 1850;
  // Decimals of the amount fields until the printer's configuration is read.
  static constexpr int kDecimalesSupuestos = 2;

  // Owns the port and the clock; `rutaTraza` empty keeps the trace in
  // memory only.
  clsPrinterFiscalVMAX(std::unique_ptr<ISerialPort> puerto, std::unique_ptr<IRelojMonotono> reloj,
                       EnlaceVMAX::Preguntador preguntar, EnlaceVMAX::Esperador esperar, const QString& rutaTraza);
  ~clsPrinterFiscalVMAX() override;

  // The documents folder, the product name and "_VMAXTRACE.txt".
  static QString RutaTraza();
  // The printer's slot for a rate (the higher slot when two hold it), 0
  // when none.
  int IndiceAlicuota(const TasaImpuesto& tasa) const;
  static QString NombreFormaDePago(int slot);

  EnlaceVMAX& Enlace() { return enlace_; }
  const TrazaImpresoraFiscal& Traza() const { return *traza_; }
  int Decimales() const { return decimales_; }
  bool ImpuestoIncluido() const { return incluido_ != 0; }
  int EstadoDocumento() const { return estadoDocumento_; }

  // IImpresoraFiscal
  bool RegistrarRetencionISLR(bool, const Monto&) override { return false; }
  bool RegistrarRetencionIVA(qint32, bool, const Monto&) override { return false; }
  void Tasa1Alicuota(const TasaImpuesto& v) override { tasas_[0] = v; }
  bool RequiereTimbradoDocumento() override { return false; }
  bool RequiereCopiaFisica() override { return false; }
  void Tasa2Alicuota(const TasaImpuesto& v) override { tasas_[1] = v; }
  void Tasa3Alicuota(const TasaImpuesto& v) override { tasas_[2] = v; }
  TasaImpuesto Tasa1Alicuota() override { return tasas_[0]; }
  TasaImpuesto Tasa2Alicuota() override { return tasas_[1]; }
  TasaImpuesto Tasa3Alicuota() override { return tasas_[2]; }
  bool MismoCorrelativoParaFacturaYNDC() override { return false; }
  void AgregarUC(const QString& NuevoTexto) override { enlace_.AgregarTraza(NuevoTexto); }
  bool PermiteFacturacionMontoCero() override { return true; }
  bool TotalImpuestoOK() override { return totalImpuestoOK_; }
  Monto TotalTotalGeneral() override { return totalGeneral_; }
  bool TotalTotalGeneralOK() override { return totalGeneralOK_; }
  bool TotalSubTotalOK() override { return subTotalOK_; }
  Monto TotalSubTotal() override { return subTotal_; }
  Monto TotalImpuesto() override { return totalImpuesto_; }
  void FactorTimeout(qint32 v) override { factorTimeout_ = v; }
  qint32 FactorTimeout() override { return factorTimeout_; }
  QString NombreProtocolo() override { return QStringLiteral("VMAX"); }
  qint32 Copias() override { return 0; }
  bool FechaObtenida(QDateTime& Fecha) override;
  bool CorrelativoAutomaticoFactura() override { return true; }
  bool CorrelativoAutomaticoNC() override { return false; }
  qint32 NumeroNC() override { return numeroNC_; }
  void Cajero(qint32 v) override { cajero_ = v; }
  qint32 Cajero() override { return cajero_; }
  QString Puerto() override { return enlace_.Puerto(); }
  void Puerto(const QString& v) override { enlace_.EstablecerPuerto(v); }
  QString TipoImpresora() override { return QStringLiteral("1"); }
  bool LoopAbrirPuerto(bool SilenciarError = false) override { return enlace_.LoopAbrirPuerto(SilenciarError); }
  bool AbrirPuerto() override { return enlace_.AbrirPuerto(); }
  bool CerrarPuerto() override {
    enlace_.CerrarPuerto();
    return true;
  }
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
  bool Recibo(bool, const PagosFiscales&) override { return false; }
  bool ImprimirConfiguracion(QString&) override { return false; }
  bool PreConfigurarEntrada(QString&) override { return false; }
  bool PreconfigurarVelmora(const QString&, const QString&) override { return false; }
  bool GavetaOK() override { return false; }
  bool ImprimirDNF(const QString& TextoDelimitadoCR) override;
  bool ReporteZRango(qint32 Desde, qint32 Hasta, bool SoloMemoria = false) override;
  qint32 UltimoZLeido() override { return ultimoZ_; }
  bool ResetearImpresora() override;
  bool MensajeDisplay(const QString& Linea1, const QString& Linea2 = {}) override;
  bool ImprimirCopiaDocumentoNumero(qint32 NumeroDesde, qint32 NumeroHasta, const QString& TipoDocumento = {}) override;
  bool EstablecerBarcode(const QString&, bool) override { return false; }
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
  // No sequence byte: a lost answer is never sent again (see EnlaceVMAX).
  bool RespuestaPerdida() override { return false; }
  bool ReintentarUltimoEnvio() override { return false; }

  // IInterfazImpresoraFiscal
  QString UltimoEstadoString() override { return UltimoEstadoString(0); }
  QString UltimoErrorString() override { return UltimoErrorString(0); }

  // IVerificacionCamposFiscales
  bool VerificarCampos(const EncabezadoDocumentoFiscal& Encabezado, const std::vector<LineaDocumentoFiscal>& Lineas,
                       const PagosFiscales& Pagos, const Monto& PorcentajeDescuentoGlobal) override;

  // The internal steps, public for the tests of their fields.
  bool LeerConfiguracion();
  bool LeerUltimoZ();

 private:
  bool Enviar(const QString& comando, QByteArray* respuesta = nullptr, int opciones = EnlaceVMAX::kNinguna);
  bool Error(const QString& texto);
  bool AbrirDocumento(bool dev, const LineaDocumentoFiscal& l);
  bool LineaSeparadora() { return PasarTextoExtra(QString(kAnchoTexto, QLatin1Char('-'))); }
  bool VerificarAntesDeReporte();
  bool AbrirNoFiscal();
  bool Pago(const QString& nombre, const Monto& monto);
  int DecimalesCampos() const { return configuracionLeida_ ? decimales_ : std::max(decimales_, kDecimalesSupuestos); }
  // A line's sign against its document's: a sale takes no negative line,
  // a credit note no mix of signs.
  bool SignoAdmitido(const LineaDocumentoFiscal& l, int* signoDocumento) const;

  std::unique_ptr<ISerialPort> puerto_;
  std::unique_ptr<IRelojMonotono> reloj_;
  std::unique_ptr<TrazaImpresoraFiscal> traza_;
  EnlaceVMAX enlace_;

  qint32 cajero_ = 1;
  std::array<TasaImpuesto, 3> tasas_;
  int incluido_ = 0;
  int decimales_ = 0;
  bool configuracionLeida_ = false;
  QString serial_;
  QDateTime fechaImpresora_;
  bool fechaLeida_ = false;
  qint32 ultimoZ_ = -1;
  qint32 numeroCF_ = 0;
  qint32 numeroNC_ = 0;
  qint32 numeroCFDia_ = 0;
  Monto totalGeneral_, subTotal_, totalImpuesto_;
  bool totalGeneralOK_ = false, subTotalOK_ = false, totalImpuestoOK_ = false;
  qint32 factorTimeout_ = 1;
  int estadoDocumento_ = 0;  // 0 none, 1 invoice, 2 credit note
  int signoDocumento_ = 0;
  std::array<Monto, 4> sumas_{};  // 0 exempt, 1 to 3 the rate slots
  QString nombre_, rif_, direccion_, telefono_, vendedor_;
  EncabezadoDocumentoFiscal encabezado_;
};
