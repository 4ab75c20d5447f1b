/*
 * A fake fiscal printer for tests, split in two so that a second attempt can be told from a first.
 * The paper holds the counters and closed documents and is shared by pointer, while each driver
 * keeps its own call log, copies of the arguments and a snapshot of the counters. A document goes
 * through DatosEncabezado, PasarLinea and Totalizar, which build its totals on the paper under the
 * paper's mutex. Steps that can be told to fail go through paso or falla, which log, count and
 * decide; other calls at most log their name through anotar.
 */
#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "impresora/IImpresoraFiscal.h"
#include "impresora/IInterfazImpresoraFiscal.h"

// The paper and the memory of one fake fiscal printer. It outlives the
// drivers (the controller makes one per operation), so a second attempt
// sees what the first one left.
struct PapelFiscal {
  // The driver holds it whenever it touches the fields below, so drivers on different threads can
  // share one paper. It is not recursive: code that already holds it must not call a driver step
  // that takes it.
  std::mutex mutex;
  qint32 numeroCF = 100;  // last invoice number in memory
  qint32 numeroNC = 40;
  qint32 numeroCFDia = 7;
  qint32 ultimoZ = 12;
  QString serial = QStringLiteral("Z1B0001234");
  QDateTime fecha = QDateTime(QDate(2026, 12, 28), QTime(9, 30));
  // Closed documents, in order; each a total as the printer computed it.
  std::vector<Monto> documentos;
  // True from DatosEncabezado until Totalizar closes the document. Totalizar refuses while it is
  // false, so a second total for the same header adds nothing to documentos.
  bool abierto = false;
  Monto subtotalAbierto;
  Monto impuestoAbierto;
};

// A recording fake driver: writes each call's name in order, hands every
// argument back for checks, and fails where it is told. A "lost" failure
// acts on the printer but answers false with RespuestaPerdida, as a reply
// lost on the line.
class ImpresoraFiscalGrabadora : public IImpresoraFiscal, public IInterfazImpresoraFiscal {
 public:
  // After RespuestaPerdida in Totalizar the number is already spent, so a caller that simply
  // prints again leaves two entries in documentos; after Rechazo it leaves one.
  enum class Falla { Rechazo, RespuestaPerdida };

  // Without an argument the driver gets a paper of its own. Drivers that must see each other's
  // documents have to be given the same pointer.
  explicit ImpresoraFiscalGrabadora(std::shared_ptr<PapelFiscal> papel = std::make_shared<PapelFiscal>())
      : papel_(std::move(papel)) {}
  // A copy shares the same paper and carries alLiberar too, so releasing the copy reports as well.
  ImpresoraFiscalGrabadora(const ImpresoraFiscalGrabadora&) = default;
  // The controller releases its driver at the end of each operation; this
  // hands the test what the driver saw.
  ~ImpresoraFiscalGrabadora() override {
    // The members are destroyed only after this body, so the hook can still copy them, but it must
    // not keep the reference.
    if (alLiberar) alLiberar(*this);
  }
  std::function<void(const ImpresoraFiscalGrabadora&)> alLiberar;
  // Runs inside Totalizar before the printer answers (a slow printer).
  std::function<void()> alTotalizar;

  // The n-th call (1-based) of an operation fails.
  void FallarEn(const QString& operacion, int vez = 1, Falla f = Falla::Rechazo) { fallas_[operacion] = {vez, f}; }

  // The cheque slot (a BMC/HKA printer's answers by default) and the
  // set-up commands' answers.
  bool puedeEstamparCheque = true;
  bool puedeEndosarCheque = false;
  bool puedeLeerMICR = true;
  bool respuestaCheque = true;
  QString micr = QStringLiteral("C00123456A0105B1234567890C");
  bool respuestaConfiguracion = true;
  QString entradaElegida = QStringLiteral("USB");
  struct Cheque {
    QString beneficiario;
    Monto monto;
    QDateTime fecha;
  };

  // What the driver was given.
  std::vector<Cheque> cheques;
  QStringList nombresPreconfigurados;
  // Holds refused and lost calls as well as good ones, since the name goes in before the outcome
  // is decided. Setters are logged with a trailing "=", and some members log nothing
  // (CerrarPuerto, PasarTextoExtra, the rate getters), which matters to tests that compare the
  // entire list.
  QStringList llamadas;
  std::vector<LineaDocumentoFiscal> lineas;
  std::vector<EncabezadoDocumentoFiscal> encabezados;
  std::vector<std::pair<qint32, Monto>> retencionesIVA;
  std::vector<Monto> retencionesISLR;
  TasaImpuesto tasas[3];
  qint32 factorTimeout = 0;
  QString puerto;
  bool totalizarEsDevolucion = false;
  qint32 formaDePagoDirecto = -1;
  PagosFiscales pagos{};
  Monto porcentajeDescuentoGlobal;
  QStringList traza;
  QString protocolo = QStringLiteral("FALSA/GRABADORA");
  qint32 copias = 0;
  bool puedeReintentar = true;
  bool soportaCancelacion = false;
  bool leerInfoFalla = false;  // every LeerInfo fails
  bool silenciarError = false;
  QStringList display;

  std::shared_ptr<PapelFiscal> papel() const { return papel_; }

  // ---- the contract
  bool RegistrarRetencionISLR(bool, const Monto& m) override {
    // The amount is kept only if the step acts, so a refused call shows in llamadas but not in
    // retencionesISLR.
    return paso("RegistrarRetencionISLR", [&] { retencionesISLR.push_back(m); });
  }
  bool RegistrarRetencionIVA(qint32 t, bool, const Monto& m) override {
    return paso("RegistrarRetencionIVA", [&] { retencionesIVA.emplace_back(t, m); });
  }
  void Tasa1Alicuota(const TasaImpuesto& v) override { anotar("Tasa1Alicuota="), tasas[0] = v; }
  bool RequiereTimbradoDocumento() override { return anotar("RequiereTimbradoDocumento"), false; }
  bool RequiereCopiaFisica() override { return anotar("RequiereCopiaFisica"), false; }
  void Tasa2Alicuota(const TasaImpuesto& v) override { anotar("Tasa2Alicuota="), tasas[1] = v; }
  void Tasa3Alicuota(const TasaImpuesto& v) override { anotar("Tasa3Alicuota="), tasas[2] = v; }
  TasaImpuesto Tasa1Alicuota() override { return tasas[0]; }
  TasaImpuesto Tasa2Alicuota() override { return tasas[1]; }
  TasaImpuesto Tasa3Alicuota() override { return tasas[2]; }
  bool MismoCorrelativoParaFacturaYNDC() override { return anotar("MismoCorrelativoParaFacturaYNDC"), false; }
  void AgregarUC(const QString& t) override { traza << t; }
  bool PermiteFacturacionMontoCero() override { return true; }
  bool TotalImpuestoOK() override { return anotar("TotalImpuestoOK"), totalesOK_; }
  Monto TotalTotalGeneral() override { return totalSubTotal_ + totalImpuesto_; }
  bool TotalTotalGeneralOK() override { return totalesOK_; }
  bool TotalSubTotalOK() override { return anotar("TotalSubTotalOK"), totalesOK_; }
  Monto TotalSubTotal() override { return anotar("TotalSubTotal"), totalSubTotal_; }
  Monto TotalImpuesto() override { return anotar("TotalImpuesto"), totalImpuesto_; }
  void FactorTimeout(qint32 v) override { anotar("FactorTimeout="), factorTimeout = v; }
  qint32 FactorTimeout() override { return factorTimeout; }
  QString NombreProtocolo() override { return anotar("NombreProtocolo"), protocolo; }
  qint32 Copias() override { return anotar("Copias"), copias; }
  bool FechaObtenida(QDateTime& f) override {
    anotar("FechaObtenida");
    // Until AbrirCF or LeerInfo has read the paper there is no date to give, and f is left
    // untouched.
    if (!fechaLeida_) return false;
    f = fecha_;
    return true;
  }
  bool CorrelativoAutomaticoFactura() override { return anotar("CorrelativoAutomaticoFactura"), true; }
  bool CorrelativoAutomaticoNC() override { return anotar("CorrelativoAutomaticoNC"), false; }
  qint32 NumeroNC() override { return anotar("NumeroNC"), numeroNC_; }
  void Cajero(qint32) override {}
  qint32 Cajero() override { return 1; }
  QString Puerto() override { return puerto; }
  void Puerto(const QString& v) override { anotar("Puerto="), puerto = v; }
  QString TipoImpresora() override { return QStringLiteral("FALSA"); }
  bool LoopAbrirPuerto(bool silenciar) override {
    silenciarError = silenciar;
    // Both kinds of failure answer false here, as this step changes nothing on the paper; they
    // differ in the error text and in RespuestaPerdida().
    return !falla("LoopAbrirPuerto");
  }
  bool AbrirPuerto() override { return true; }
  bool CerrarPuerto() override { return true; }
  bool AbrirCF() override {
    return paso("AbrirCF", [&] { leerContadores(); });
  }
  QString UltimoEstadoString(qint32) override { return anotar("UltimoEstadoString"), estado_; }
  QString UltimoErrorString(qint32) override { return anotar("UltimoErrorString"), error_; }
  bool DatosEncabezado(const EncabezadoDocumentoFiscal& d) override {
    return paso("DatosEncabezado", [&] {
      encabezados.push_back(d);
      std::lock_guard<std::mutex> l(papel_->mutex);
      papel_->abierto = true;
      // A new header starts both sums afresh, so lines of a document that was not totalled do not
      // leak into the next one.
      papel_->subtotalAbierto = Monto();
      papel_->impuestoAbierto = Monto();
    });
  }
  bool PasarLinea(const LineaDocumentoFiscal& linea) override {
    return paso("PasarLinea", [&] {
      lineas.push_back(linea);
      std::lock_guard<std::mutex> l(papel_->mutex);
      // The discount is per unit and comes off before the quantity is applied: 2 x (100 - 0) gives
      // 200, and a rate of 0.16 adds 32 to the tax. An exempt line adds to the subtotal only.
      const Monto neto = linea.Cantidad * (linea.PrecioUnit - linea.DescuentoUnitario);
      papel_->subtotalAbierto += neto;
      if (!linea.Exento) papel_->impuestoAbierto += *linea.Alicuota.aplicar(neto);
    });
  }
  bool PasarTextoExtra(const QString&) override { return true; }
  QString BMCTextoFiscal(const QString& s, bool) override { return s; }
  bool Totalizar(bool dev, qint32 directo, const PagosFiscales& p, const Monto& pct) override {
    // The arguments are kept before anything can fail, so a test sees them after a refused total
    // too.
    totalizarEsDevolucion = dev;
    formaDePagoDirecto = directo;
    pagos = p;
    porcentajeDescuentoGlobal = pct;
    std::unique_lock<std::mutex> l(papel_->mutex);
    // With no document open the call is logged but not counted, so a failure set with FallarEn
    // waits for a total that has a document.
    if (!papel_->abierto) return anotar("Totalizar"), false;
    // The lock is dropped while alTotalizar runs, so a slow hook does not block other users of the
    // paper and may take the mutex itself.
    l.unlock();
    if (alTotalizar) alTotalizar();
    const Falla* f = nullptr;
    const bool falla_ = falla("Totalizar", &f);
    // A refusal leaves the document open with its sums, so a later Totalizar can still close it; a
    // lost reply goes on and closes it.
    if (falla_ && *f == Falla::Rechazo) return false;
    l.lock();
    // The printer takes the global discount off each total.
    const Monto cien(100);
    // With a subtotal of 200, a tax of 32 and pct 10 the results are 180 and 28.8, so 208.8 goes
    // to documentos.
    totalSubTotal_ = papel_->subtotalAbierto - papel_->subtotalAbierto * pct / cien;
    totalImpuesto_ = papel_->impuestoAbierto - papel_->impuestoAbierto * pct / cien;
    totalesOK_ = true;
    papel_->documentos.push_back(totalSubTotal_ + totalImpuesto_);
    if (dev)
      ++papel_->numeroNC;
    else
      ++papel_->numeroCF;
    // Invoices and credit notes both advance the day's count, while each moves only its own
    // sequence above.
    ++papel_->numeroCFDia;
    papel_->abierto = false;
    return !falla_;
  }
  bool AbrirGaveta() override { return anotar("AbrirGaveta"), true; }
  bool ReporteCierre(const QString&, qint32) override { return true; }
  bool LeerInfo() override {
    // Fails through anotar and not falla, so the call is not counted for FallarEn, and the status,
    // the error text and perdida_ keep their values.
    if (leerInfoFalla) return anotar("LeerInfo"), false;
    return paso("LeerInfo", [&] { leerContadores(); });
  }
  // Gives the number from the last AbrirCF or LeerInfo, not the paper's current one: after a
  // Totalizar that moved the paper from 100 to 101 it still answers 100 until the counters are
  // read again.
  qint32 NumeroCF() override { return anotar("NumeroCF"), numeroCF_; }
  qint32 NumeroCFDia() override { return anotar("NumeroCFDia"), numeroCFDia_; }
  QString SerialImpresora() override { return anotar("SerialImpresora"), serial_; }
  bool ReporteFiscalFecha(const QDateTime&, const QDateTime&, const QString&) override { return true; }
  bool Recibo(bool, const PagosFiscales&) override { return true; }
  bool ImprimirConfiguracion(QString&) override { return anotar("ImprimirConfiguracion"), respuestaConfiguracion; }
  bool PreConfigurarEntrada(QString& entrada) override {
    anotar("PreConfigurarEntrada");
    entrada = entradaElegida;
    return respuestaConfiguracion;
  }
  bool PreconfigurarVelmora(const QString& fiscal, const QString& comercial) override {
    anotar("PreconfigurarVelmora");
    nombresPreconfigurados = QStringList{fiscal, comercial};
    return respuestaConfiguracion;
  }
  bool GavetaOK() override { return false; }
  bool ImprimirDNF(const QString&) override { return true; }
  bool ReporteZRango(qint32, qint32, bool) override { return true; }
  qint32 UltimoZLeido() override { return anotar("UltimoZLeido"), ultimoZ_; }
  bool ResetearImpresora() override { return !falla("ResetearImpresora"); }
  bool MensajeDisplay(const QString& a, const QString& b) override {
    display = QStringList{a, b};
    return anotar("MensajeDisplay"), true;
  }
  bool ImprimirCopiaDocumentoNumero(qint32, qint32, const QString&) override {
    return anotar("ImprimirCopiaDocumentoNumero"), true;
  }
  bool EstablecerBarcode(const QString&, bool) override { return anotar("EstablecerBarcode"), true; }
  QString RutaArchivoDigital() override { return anotar("RutaArchivoDigital"), QString(); }
  QString ClaseArchivoDigital() override { return anotar("ClaseArchivoDigital"), QString(); }
  bool SoportaCancelacion() override { return anotar("SoportaCancelacion"), soportaCancelacion; }
  bool Cancelar(const EncabezadoVentaFiscal&) override { return anotar("Cancelar"), true; }
  bool PuedeReintentar() override { return anotar("PuedeReintentar"), puedeReintentar; }
  bool PuedeEstamparCheque() override { return anotar("PuedeEstamparCheque"), puedeEstamparCheque; }
  bool PuedeEndosarCheque() override { return anotar("PuedeEndosarCheque"), puedeEndosarCheque; }
  bool PuedeLeerMIRCCheque() override { return anotar("PuedeLeerMIRCCheque"), puedeLeerMICR; }
  bool EstamparCheque(const QString& beneficiario, const Monto& monto, const QDateTime& fecha) override {
    anotar("EstamparCheque");
    cheques.push_back({beneficiario, monto, fecha});
    return respuestaCheque;
  }
  bool LeerMICROK(QString& leida) override {
    anotar("LeerMICROK");
    // leida is filled whatever respuestaCheque says, so a false answer still comes with text.
    leida = micr;
    return respuestaCheque;
  }
  bool RespuestaPerdida() override { return perdida_; }
  bool ReintentarUltimoEnvio() override {
    anotar("ReintentarUltimoEnvio");
    // The printer recognises the repeated sequence byte: it answers what it
    // did with the first frame and does nothing again.
    const bool eraPerdida = perdida_;
    // The mark is used up here, so a second retry in a row answers false. Calls logged through
    // anotar do not clear it, so they may come between the lost step and its retry.
    perdida_ = false;
    return eraPerdida;
  }

  // IInterfazImpresoraFiscal
  QString UltimoEstadoString() override { return UltimoEstadoString(0); }
  QString UltimoErrorString() override { return UltimoErrorString(0); }

 private:
  void anotar(const char* nombre) { llamadas << QString::fromLatin1(nombre); }

  // A step that acts on the printer: a refusal stops it before, a lost reply
  // lets it act and then answers false.
  template <class F>
  bool paso(const char* nombre, F&& accion) {
    const Falla* f = nullptr;
    if (falla(nombre, &f) && *f == Falla::Rechazo) return false;
    accion();
    return f == nullptr;
  }

  // Records the call and decides its failure.
  bool falla(const char* nombre, const Falla** tipo = nullptr) {
    const QString n = QString::fromLatin1(nombre);
    llamadas << n;
    perdida_ = false;
    // The count belongs to this driver and this name: a failure set for PasarLinea with vez 2 lets
    // the first line through, fails the second and lets the third through. A new driver counts
    // from 1 again.
    const int vez = ++veces_[n];
    auto it = fallas_.find(n);
    if (it == fallas_.end() || it->second.first != vez) return false;
    // Points into fallas_, whose map nodes do not move, so the pointer stays good after this
    // returns.
    if (tipo) *tipo = &it->second.second;
    if (it->second.second == Falla::RespuestaPerdida) {
      perdida_ = true;
      error_ = QStringLiteral("Sin respuesta de la impresora");
    } else {
      // Only a refusal sets estado_; a lost reply changes the error text and leaves the last
      // status standing.
      estado_ = QStringLiteral("Estado 0x04");
      error_ = QStringLiteral("Comando rechazado");
    }
    return true;
  }

  // Takes the whole snapshot under one lock, so the values the getters answer belong together even
  // if another driver prints meanwhile.
  void leerContadores() {
    std::lock_guard<std::mutex> l(papel_->mutex);
    numeroCF_ = papel_->numeroCF;
    numeroNC_ = papel_->numeroNC;
    numeroCFDia_ = papel_->numeroCFDia;
    ultimoZ_ = papel_->ultimoZ;
    serial_ = papel_->serial;
    fecha_ = papel_->fecha;
    fechaLeida_ = true;
  }

  std::shared_ptr<PapelFiscal> papel_;
  // One planned failure per operation: the number of the call and the kind. A second FallarEn for
  // the same name replaces the first.
  std::map<QString, std::pair<int, Falla>> fallas_;
  std::map<QString, int> veces_;
  bool perdida_ = false;
  QString estado_, error_;
  qint32 numeroCF_ = 0, numeroNC_ = 0, numeroCFDia_ = 0, ultimoZ_ = -1;
  QString serial_;
  QDateTime fecha_;
  bool fechaLeida_ = false;
  // Set by the first total that reaches the paper and not cleared afterwards, so a later refused
  // total leaves the earlier sums readable.
  bool totalesOK_ = false;
  Monto totalSubTotal_, totalImpuesto_;
};
