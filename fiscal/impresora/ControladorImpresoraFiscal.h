#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "impresora/ConfiguracionImpresionFiscal.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "impresora/ResultadoImpresionFiscal.h"
#include "impresora/VentaFiscal.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;
class IImpresoraFiscal;
class IColaImpresionFiscal;
class IDialogosReportesFiscales;
class RutinasReportesFiscales;
struct PedidoImpresionFiscal;

// The one way to the workstation's fiscal printer. A caller makes one
// controller per use, gives it the sale and a mode, calls ImprimirFiscal
// and reads the results back from the public members. The sale is read on
// the caller's thread; every exchange with the printer runs on a worker
// thread that owns the driver for that one operation, while this thread
// keeps serving its events (the window paints, timers tick, questions are
// asked here through the prompt service). The window (ui) only shows the
// log and the progress this object signals.
class ControladorImpresoraFiscal : public QObject {
  Q_OBJECT

 public:
  // Modes of Accion.
  static constexpr qint32 kMantenimiento = 0;
  static constexpr qint32 kImprimirVenta = 1;
  static constexpr qint32 kImprimirNoFiscal = 2;
  static constexpr qint32 kInactivo = -1;

  // With the workstation's settings as installed (a disabled printer when
  // none are).
  explicit ControladorImpresoraFiscal(QObject* parent = nullptr);
  explicit ControladorImpresoraFiscal(const ConfiguracionImpresionFiscal& configuracion, QObject* parent = nullptr);
  ~ControladorImpresoraFiscal() override;

  // ---- what the caller sets
  VentaFiscal Venta;  // the sale to print (CargarVenta fills it)
  Monto Pago;
  bool EsDevolucion = false;
  bool EsNotaDeCreditoPorAnulacion = false;
  bool ServidorCola = false;  // this instance prints for the queue
  qint32 DAF_Numero = 0;
  QString DAF_Prefijo;
  QDateTime DAF_Fecha;
  QString DAF_SerialIF;
  Monto DAF_MontoTotal;
  QString TextoNoFiscal;
  QString UsuarioActual;  // the user of the configuring check; empty: the session's
  // The current rates of tax classes 0, 1 and 2 (CargarVenta reads them).
  std::array<TasaImpuesto, 3> Tasas{};

  // ---- what a print leaves
  qint32 NumeroCF = -1;
  qint32 NumeroCFDia = 0;
  QString NumeroSerialImpresora = QStringLiteral("IF");
  qint32 UltimoZ = -1;
  bool NumeroCFObtenido = false;
  bool ImpresionFiscalOK = false;
  bool Compartir = false;
  bool MismoCorrelativoParaFacturaYNDC = true;
  bool RequiereTimbrado = false;
  bool RequiereCopiaFisica = false;
  bool TocarCorrelativo = true;
  bool CorrelativoAutomaticoFactura = false;
  bool CorrelativoAutomaticoNC = false;
  bool SolicitarNota = false;
  QDateTime Fecha;
  bool SoportaCambioMercancia = false;
  bool FacturaSkipped = false;
  QString RutaArchivoBinario;
  QString ClaseArchivoBinario;
  bool PuedeReintentarImpresionFiscal = true;
  // Why the last document failed, in the driver's words (empty when it
  // gave none).
  QString MotivoFallo;
  // The printer's totals of the last document, for the tax rounding.
  bool TotalesImpresoraLeidos = false;
  Monto TotalSubTotalImpresora;
  Monto TotalImpuestoImpresora;

  // Reads the sale's stored header, customer, lines, taxes and payments and
  // the current rates, on this thread. False with the reason in *error.
  bool CargarVenta(clsDB& db, qint32 idVenta, QString* error = nullptr);
  void DatosVenta(const EncabezadoVentaFiscal& encabezado) { Venta.Encabezado = encabezado; }
  // After a printed sale taxed by one tax at one rate: stores the printer's
  // totals as the rounding of the sale's tax row, on this thread. True when
  // there was nothing to store or it was stored.
  bool RegistrarRedondeo(clsDB& db);

  void Accion(qint32 valor);
  qint32 Accion() const { return mAccion_; }
  // While a print runs this thread keeps serving its events, so a second
  // request may arrive meanwhile: it is refused (false) and leaves the
  // running one alone.
  bool ImprimirFiscal();
  bool Imprimiendo() const { return imprimiendo_; }

  // The number of the printer's last document of a kind (0 invoice, 6
  // credit note), read from the printer; nothing when it cannot tell.
  std::optional<qint32> UltimoNumeroImpreso(qint32 tipoDocumento);
  // An attempt of this sale that another run of the program left unsettled
  // (its number before printing kept by the caller): the next print asks
  // the printer first and prints only when it holds no newer number.
  void EstablecerIntentoPrevio(qint32 idVenta, bool esDevolucion, qint32 numeroAntes);

  // The drawer and the customer display attached to an interface printer
  // (types 1 and 5); other families answer no and do nothing.
  void AperturaGaveta();
  bool MensajeDisplay(const QString& Linea1, const QString& Linea2 = {});

  qint32 tipo() const { return cfg_.Tipo; }
  bool Habilitado() const { return cfg_.Habilitada; }
  qint32 ColumnasDisplay() const { return cfg_.ColumnasDisplay == 16 ? 16 : 20; }
  void PermiteOperacionesCaja(bool& Cierres, bool& Operaciones) const;
  bool CorrelativoAutomatico(qint32 tipoDocumento) const;
  bool SoportaDisplay() const;
  bool SoportaGaveta() const;
  bool SoportaDevolucionMontoCero() const;
  bool FechaObtenida() const { return mFechaObtenida_; }
  // True runs the printer clock check against the server's time.
  void FechaObtenida(bool valor);

  // Maintenance only, and only the built-in user "DEF": shows the printer
  // options and reads the settings again. False when it did not run.
  bool ConfigurarImpresora();

  const ConfiguracionImpresionFiscal& Configuracion() const { return cfg_; }
  void EstablecerConfiguracion(const ConfiguracionImpresionFiscal& c);
  // The log of the current operation.
  QString Log() const { return log_; }

  // ---- seams (tests, the queue, the clock)
  void EstablecerCola(std::shared_ptr<IColaImpresionFiscal> cola) { cola_ = std::move(cola); }
  // How the worker waits (the copy's pause, the drivers' waits).
  void EstablecerEspera(std::function<void(int)> espera) { espera_ = std::move(espera); }
  void EstablecerRelojServidor(std::function<QDateTime()> reloj) { relojServidor_ = std::move(reloj); }

  // ---- fiscal reports, non-fiscal documents and copies
  // The serial of the printer that printed the last non-fiscal document;
  // empty after a failure.
  QString SerialIFResultante;
  // X report (tipo 0) or Z report (any other): the right to report with the
  // cash register open, the user's confirmation, then the printer. True
  // only when the printer printed it.
  bool ReporteCierreFiscal(qint32 tipo = 0);
  // The fiscal memory between two dates; a range of Z reports (Epson can
  // read it from memory as a text copy); copies of issued invoices or
  // credit notes. True only when the printer did it.
  bool ReportePorFecha();
  bool ReimprimirRangoZ();
  bool ImprimirCopiaDocumento();
  // The line width of a non-fiscal document on this printer; 0 when it
  // cannot print one.
  qint32 AnchoDNF() const;
  // Prints TextoNoFiscal once: the mode goes to inactive first, so a later
  // activation prints nothing. The printer's serial to *SerialIF.
  bool ImprimirDNF(QString* SerialIF = nullptr);
  // Which of the commands the configured family serves.
  bool SoportaReporteCierre() const;
  bool SoportaReportePorFecha() const;
  bool SoportaReimprimirRangoZ() const;
  bool SoportaCopiaDocumento() const;
  // The reports' own dialogs (the installed ones by default).
  void EstablecerDialogosReportes(std::shared_ptr<IDialogosReportesFiscales> d) { dialogosReportes_ = std::move(d); }

  // ---- the older printer families' sale routines (Epson, NPF542, Bematech,
  // VMAX): the per-rate figures the printer printed, stored as the
  // document's rounding by RegistrarRedondeo.
  bool RedondeosPorTasa = false;
  std::vector<RedondeoTasaFiscal> RedondeosImpresora;
  // ---- cheques (the bank's cheque window): the abilities of the configured
  // printer's cheque slot, a cheque front, the magnetic-ink line. None shows
  // a message; only the abilities look at the printer being enabled.
  bool CapacidadesChequeOK(bool& PuedeEstampar, bool& PuedeEndosar, bool& PuedeLeer);
  bool EstamparChequeOK(const QString& Beneficiario, const Monto& MontoCheque, const QDateTime& FechaCheque);
  bool LeerMICROK(QString& MICRObtenido);
  // ---- maintenance: reset, the printer's clock, the rate-change tool
  // (bodies in mantenimiento/ControladorImpresoraFiscalMantenimiento.cpp)
  // The right every maintenance command needs.
  static constexpr qint32 kPermisoMantenimiento = 26053;
  // The right to print an X or Z report while the cash register is open.
  static constexpr qint32 kPermisoReporteCajaAbierta = 463;
  // Resets the printer, asking first unless NoAvisar. True when the printer
  // took the command.
  bool Resetear(bool NoAvisar = false);
  // Sets the printer's date and time from the database server's clock:
  // only the user DEF, only the Epson family, after an optional Z report
  // that must come out first. True when the printer took the new time.
  bool EstablecerFechaHora();
  // Fetches, checks and starts the printer maker's rate-change tool.
  void InstalarAplicativoCambioTasa();
  // Seams of the maintenance commands (the session's services by default):
  // whether the user holds a right (may ask for a supervisor, tells a
  // denial), whether the user is DEF (tells the user when not), whether the
  // workstation's cash register is open (no value: not known).
  std::function<bool(qint32 permiso)> VerificarPermisoMantenimiento;
  std::function<bool(qint32 permiso)> TienePermisoSilencioso;
  std::function<bool()> EsUsuarioDEFMantenimiento;
  std::function<std::optional<bool>()> CajaAbiertaMantenimiento;
 // ---- customer, notes, payments, line texts and the affected invoice
  // (ControladorImpresoraFiscalDatos.cpp). Every reading runs on the
  // caller's thread, before a print; set the notes and the salesperson
  // after CargarVenta, which reads the sale afresh.
  // The customer and branch printed in the header (none for "DEF").
  bool EstablecerClienteSede(clsDB& db, const QString& idCliente, const QString& idSede, QString* error = nullptr);
  // Keeps the second line of the notes wrapped to 20 characters in
  // Venta.Nota (empty when there is none).
  void VentasNotas(const QString& notas);
  void VentasVendedor(const QString& vendedor) { Venta.Vendedor = vendedor; }
  // The sale's payments by form (the cash applied and the cash tendered,
  // the VAT withheld among the other forms).
  bool TotalesFormasDePago(clsDB& db, qint32 idVenta, TotalesPagoFiscal& t, QString* error = nullptr);
  // The invoice the current sale returns into the DAF_ values, reset
  // first. False (with *error) when it cannot be printed: the caller does
  // not print the document then.
  bool CargarDocumentoAfectado(clsDB& db, QString* error = nullptr);
  QString TextoSerial(clsDB& db, const QString& serial, const QString& categoria);
  QString DescripcionCategoriaRenglon(clsDB& db, const QString& categoria);
  // Whether the printer family takes a discount on the whole document;
  // nothing for the queue and the electronic invoice (taken as no).
  std::optional<bool> PermiteDescuentoGlobal() const;
  static std::optional<bool> PermiteDescuentoGlobal(qint32 tipo);
  // The log line of a document whose printer totals were not kept for the
  // tax rounding.
  void RegistrarRedondeoNoProcesado();
  // ---- the printer's identity before a print (controller and queue)
  // The printer's serial and its last invoice and credit note numbers,
  // read with LeerInfo on the printer's thread when this controller does
  // not know the serial yet (a new controller: a restarted program or
  // queue server), or always with releer (the operator may have reset or
  // replaced the printer). A station that leaves its prints to the queue,
  // or that has no printer type, reads nothing. True when the serial is
  // known; a print keeps it while the settings name the same printer.
  bool ConocerImpresora(bool releer = false);
  bool SerialConocido() const { return !serialConocido_.isEmpty(); }
  // The serial known of the printer ("IF" while none is).
  QString SerialImpresoraConocido() const {
    return SerialConocido() ? serialConocido_ : QStringLiteral("IF");
  }
  // The last numbers the printer gave when it was last read (-1 unknown).
  qint32 UltimoNumeroFactura = -1;
  qint32 UltimoNumeroNC = -1;

 signals:
  void LogAgregado(const QString& Texto);
  void RequiereMostrarseEnPantalla();
  void LogReiniciado();
  void Progreso(int hecho, int total);
  void ImpresionIniciada();
  void ImpresionTerminada(bool ok);

 private:
  friend class EntornoHiloImpresion;
  // A driver of the configured interface printer with its port open, on
  // the printer's thread, for one cheque operation.
  bool OperacionCheque(const std::function<bool(IImpresoraFiscal&)>& operacion);
  // The reports' dialogs and the step a report runs on the printer's
  // worker thread (false when no driver is available).
  IDialogosReportesFiscales& DialogosReportes();
  bool EjecutarRutinaReporte(const std::function<bool(RutinasReportesFiscales&)>& paso);
  std::shared_ptr<IDialogosReportesFiscales> dialogosReportes_;
  void AgregarLogVentana(const QString& texto, bool ok = false, bool error = false);
  void RegistrarAdvertenciasPendientes();
  bool EnviarVentaACola();
  // Runs a routine on a worker thread while this thread serves its events.
  ResultadoImpresionFiscal EjecutarEnHilo(
      const std::function<ResultadoImpresionFiscal(IEntornoImpresionFiscal&)>& rutina);
  PedidoImpresionFiscal ArmarPedido() const;
  void TomarResultado(const ResultadoImpresionFiscal& r);
  int PreguntarEnEsteHilo(const QString& texto, int estilo);

  ConfiguracionImpresionFiscal cfg_;
  qint32 mAccion_ = kMantenimiento;
  bool mFechaObtenida_ = false;
  bool imprimiendo_ = false;
  QString log_;
  QString advertencias_;
  std::shared_ptr<IColaImpresionFiscal> cola_;
  std::function<void(int)> espera_;
  std::function<QDateTime()> relojServidor_;
  // A failed attempt that may have left a numbered document in the printer.
  struct IntentoPendiente {
    qint32 idVenta = 0;
    bool esDevolucion = false;
    qint32 numeroAntes = -1;
  };
  std::optional<IntentoPendiente> pendiente_;
  // The serial the printer of these settings gave (empty: not known yet).
  QString serialConocido_;
  // Reads the serial and the last numbers from the printer on the worker
  // thread (asking about a port that does not open when avisarPuerto) and
  // keeps what it read; false when the printer did not answer.
  bool LeerImpresora(bool avisarPuerto);
  bool LeeSinImpresora() const;
};
