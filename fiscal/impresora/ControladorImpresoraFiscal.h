#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "impresora/ConfiguracionImpresionFiscal.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "impresora/ResultadoImpresionFiscal.h"
#include "impresora/VentaFiscal.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;
class IColaImpresionFiscal;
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
  QString UsuarioActual;  // the logged-in user, for the configuring check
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
  void AnotarLectura(bool leida, const QString& serial, qint32 factura, qint32 nc);
  bool LeeSinImpresora() const;
};
