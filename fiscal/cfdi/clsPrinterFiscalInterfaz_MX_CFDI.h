#pragma once
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "cfdi/IGeneradorCFDI.h"
#include "impresora/IImpresoraFiscal.h"

class IEntornoCFDI;
class IInfoFiscalCliente;
class TrazaImpresoraFiscal;

// The electronic-invoice driver (printer type 5): instead of printing a
// ticket it turns a sale or a credit note into a sealed CFDI 3.2 file
// through the generator, which the sales documents store with the document
// and send to be stamped after their commit. One instance serves one
// document. Printer-only operations (drawer, reports, cheques, display)
// have fixed answers.
//
// Nothing here holds the key in a file: the certificate and the key are
// read as bytes and opened in memory by the generator; the password only
// lives in memory and is hidden from the trace.
class clsPrinterFiscalInterfaz_MX_CFDI : public IImpresoraFiscal {
 public:
  using CreadorGenerador = std::function<std::unique_ptr<IGeneradorCFDI>()>;

  static inline const QString kProtocolo = QStringLiteral("PROTOCOLO DE GENERACION DE CFDI v3.2 (MEXICO)");
  static inline const QString kClaseArchivo = QStringLiteral("CFDIV32");
  static inline const QString kPais = QStringLiteral("MEXICO");
  static inline const QString kRFCGenericoNacional = QStringLiteral("XAXX010101000");
  static inline const QString kRFCGenericoExtranjero = QStringLiteral("XEXX010101000");

  // rutaTraza empty keeps the trace in memory only.
  clsPrinterFiscalInterfaz_MX_CFDI(std::shared_ptr<IEntornoCFDI> entorno, CreadorGenerador crearGenerador,
                                   const QString& rutaTraza);
  ~clsPrinterFiscalInterfaz_MX_CFDI() override;

  // The documents folder, the product name and "_CFDITRACE.txt".
  static QString RutaTraza();
  // "MEXICO" however it is written: case and accents do not count.
  static bool EsMexico(const QString& pais);

  const TrazaImpresoraFiscal& Traza() const { return *traza_; }

  // IImpresoraFiscal
  bool RegistrarRetencionISLR(bool EsAlicuota, const Monto& MontoRetenido) override;
  bool RegistrarRetencionIVA(qint32 Tasa, bool EsAlicuota, const Monto& MontoRetenido) override;
  void Tasa1Alicuota(const TasaImpuesto& v) override { tasas_[0] = v; }
  bool RequiereTimbradoDocumento() override { return true; }
  bool RequiereCopiaFisica() override { return true; }
  void Tasa2Alicuota(const TasaImpuesto& v) override { tasas_[1] = v; }
  void Tasa3Alicuota(const TasaImpuesto& v) override { tasas_[2] = v; }
  TasaImpuesto Tasa1Alicuota() override { return tasas_[0]; }
  TasaImpuesto Tasa2Alicuota() override { return tasas_[1]; }
  TasaImpuesto Tasa3Alicuota() override { return tasas_[2]; }
  bool MismoCorrelativoParaFacturaYNDC() override { return false; }
  void AgregarUC(const QString& NuevoTexto) override;
  bool PermiteFacturacionMontoCero() override { return false; }
  bool TotalImpuestoOK() override { return true; }
  Monto TotalTotalGeneral() override;
  bool TotalTotalGeneralOK() override { return totalizado_ && !lineas_.empty(); }
  bool TotalSubTotalOK() override { return totalizado_ && !lineas_.empty(); }
  Monto TotalSubTotal() override;
  Monto TotalImpuesto() override;
  void FactorTimeout(qint32) override {}
  qint32 FactorTimeout() override { return 0; }
  QString NombreProtocolo() override { return kProtocolo; }
  qint32 Copias() override { return 0; }
  bool FechaObtenida(QDateTime& Fecha) override;
  bool CorrelativoAutomaticoFactura() override { return true; }
  bool CorrelativoAutomaticoNC() override { return true; }
  qint32 NumeroNC() override { return folioNC_; }
  void Cajero(qint32) override {}
  qint32 Cajero() override { return 0; }
  QString Puerto() override { return {}; }
  void Puerto(const QString&) override {}
  QString TipoImpresora() override { return QStringLiteral("CFDI V3.0"); }
  bool LoopAbrirPuerto(bool SilenciarError = false) override;
  bool AbrirPuerto() override;
  bool CerrarPuerto() override;
  bool AbrirCF() override;
  QString UltimoEstadoString(qint32 = 0) override { return {}; }
  QString UltimoErrorString(qint32 = 0) override { return ultimoError_; }
  bool DatosEncabezado(const EncabezadoDocumentoFiscal& datos) override;
  bool PasarLinea(const LineaDocumentoFiscal& linea) override;
  bool PasarTextoExtra(const QString&) override { return true; }
  QString BMCTextoFiscal(const QString&, bool = false) override { return {}; }
  bool Totalizar(bool EsDevolucion, qint32 FormaDePagoDirecto, const PagosFiscales& Pagos,
                 const Monto& PorcentajeDescuentoGlobal) override;
  bool AbrirGaveta() override { return false; }
  bool ReporteCierre(const QString&, qint32) override { return true; }
  bool LeerInfo() override { return true; }
  qint32 NumeroCF() override { return folioFactura_; }
  qint32 NumeroCFDia() override { return 0; }
  QString SerialImpresora() override { return QStringLiteral("CFDI"); }
  bool ReporteFiscalFecha(const QDateTime&, const QDateTime&, const QString& = {}) override { return true; }
  bool Recibo(bool, const PagosFiscales&) override { return false; }
  bool ImprimirConfiguracion(QString&) override { return false; }
  bool PreConfigurarEntrada(QString&) override { return true; }
  bool PreconfigurarVelmora(const QString&, const QString&) override { return true; }
  bool GavetaOK() override { return false; }
  bool ImprimirDNF(const QString&) override { return false; }
  bool ReporteZRango(qint32, qint32, bool = false) override { return true; }
  qint32 UltimoZLeido() override { return 0; }
  bool ResetearImpresora() override { return true; }
  bool MensajeDisplay(const QString&, const QString& = {}) override { return true; }
  bool ImprimirCopiaDocumentoNumero(qint32, qint32, const QString& = {}) override { return false; }
  bool EstablecerBarcode(const QString&, bool = false) override { return true; }
  QString RutaArchivoDigital() override { return rutaArchivo_; }
  QString ClaseArchivoDigital() override { return kClaseArchivo; }
  bool SoportaCancelacion() override { return true; }
  bool Cancelar(const EncabezadoVentaFiscal& V) override;
  bool PuedeReintentar() override { return false; }
  bool PuedeEstamparCheque() override { return false; }
  bool PuedeEndosarCheque() override { return false; }
  bool PuedeLeerMIRCCheque() override { return false; }
  bool EstamparCheque(const QString&, const Monto&, const QDateTime&) override { return false; }
  bool LeerMICROK(QString&) override { return false; }
  bool RespuestaPerdida() override { return false; }
  bool ReintentarUltimoEnvio() override { return false; }

  // One line of the voucher as the driver keeps it.
  struct Linea {
    qint32 Clase = 0;  // 1 to 3 for the rate it equals (the later one wins), else 0
    QString CodigoItem;
    QString Descripcion;
    Monto ValorUnitario;
    Monto Cantidad;
    QString Unidad;
    TasaImpuesto Tasa;
    bool Exento = false;
    Monto Importe() const { return ValorUnitario * Cantidad; }
    // The line's tax as the tax engine takes it: the unit tax rounded,
    // times the quantity rounded.
    Monto Impuesto() const;
  };
  // The tax of one rate of the voucher.
  struct ResumenTasa {
    TasaImpuesto Tasa;
    Monto Base;
    Monto Impuesto;
  };
  const std::vector<Linea>& Lineas() const { return lineas_; }
  // The voucher's taxes by rate: the three rates in their order, then any
  // other rate of a taxed line in the order it first came; a rate whose
  // base is 0 is left out.
  std::vector<ResumenTasa> ResumenImpuestos() const;

 private:
  void Trazar(const QString& texto);
  // A step of the generator; a refused one becomes the reason told.
  bool Paso(const QString& texto, bool ok);
  // A check of AbrirCF that fails: the last one is the reason told.
  void Fallo(const QString& texto);
  // Totalizar stops for this reason.
  bool FalloTotalizar(const QString& motivo);

  std::shared_ptr<IEntornoCFDI> entorno_;
  CreadorGenerador crearGenerador_;
  std::unique_ptr<IGeneradorCFDI> generador_;
  std::unique_ptr<IInfoFiscalCliente> identidad_;
  std::unique_ptr<TrazaImpresoraFiscal> traza_;

  QString nombreEmisor_, rfcEmisor_;
  QString regimen_, estado_, calle_, codigoPostal_, colonia_, localidad_, municipio_, numeroExterior_,
      numeroInterior_;
  QByteArray certificado_, llave_;
  QString clave_;
  std::array<TasaImpuesto, 3> tasas_{};
  ContribuyenteCFDI receptor_;
  std::vector<Linea> lineas_;
  std::array<Monto, 3> ivaRetenido_{};
  Monto islrRetenido_;
  bool totalizado_ = false;
  qint32 folioFactura_ = 0;
  qint32 folioNC_ = 0;
  QString rutaArchivo_;
  QString erroresGenerador_;
  QString ultimoError_;
};
