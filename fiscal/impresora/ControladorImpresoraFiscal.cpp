#include "impresora/ControladorImpresoraFiscal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <chrono>
#include <mutex>

#include "RegistroServicios.h"
#include "cambios/UsuarioActual.h"
#include "impresora/EntornoHiloImpresion.h"
#include "impresora/EntornoImpresionActual.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/HiloImpresoraFiscal.h"
#include "impresora/IColaImpresionFiscal.h"
#include "impresora/IConfiguracionImpresoraFiscal.h"
#include "impresora/ImpresionVentaInterfaz.h"
#include "impresora/LectorVentaFiscal.h"
#include "impresora/PedidoImpresionFiscal.h"
#include "impresora/RegistroRutinasImpresionFiscal.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "taxes/AlmacenImpuestos.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kCadenaSinCola = 62004;
constexpr int kCadenaRutinaNoDisponible = 62005;
constexpr int kCadenaServidorSinImpresora = 62700;

QString Cadena(int id, const char* respaldo) {
  const QString t = TablaCadenas::zelVuzazir().texto(id);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}

bool EsInterfaz(qint32 tipo) {
  return tipo == TipoImpresoraFiscal::kBMC || tipo == TipoImpresoraFiscal::kFacturaElectronica;
}

// The server's time as this machine's clock plus the difference last read
// from the server: the difference is asked again after five minutes, not
// on every document.
// Kept in UTC and timed by the monotonic clock: asked after every print,
// it costs no conversion to local time (the comparison with the printer's
// clock makes the only one).
QDateTime HoraServidor(clsDB& db) {
  static std::mutex mutex;
  static qint64 diferenciaMs = 0;
  static std::optional<std::chrono::steady_clock::time_point> leida;
  std::lock_guard<std::mutex> l(mutex);
  const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
  const auto ahoraMonotono = std::chrono::steady_clock::now();
  if (!leida || ahoraMonotono - *leida > std::chrono::minutes(5)) {
    diferenciaMs = ServiciosMantenimiento::FechaHoraServidor(db).toMSecsSinceEpoch() - ahora;
    leida = ahoraMonotono;
  }
  return QDateTime::fromMSecsSinceEpoch(ahora + diferenciaMs, Qt::UTC);
}

// A printer that gave no serial answers blank or "IF".
bool EsSerial(const QString& serial) {
  const QString s = serial.trimmed();
  return !s.isEmpty() && s.compare(QLatin1String("IF"), Qt::CaseInsensitive) != 0;
}

bool EsFamiliaAntigua(qint32 tipo) {
  return tipo == TipoImpresoraFiscal::kEpson || tipo == TipoImpresoraFiscal::kNPF542 ||
         tipo == TipoImpresoraFiscal::kBematech || tipo == TipoImpresoraFiscal::kVMAX;
}

}  // namespace

ControladorImpresoraFiscal::ControladorImpresoraFiscal(const ConfiguracionImpresionFiscal& configuracion,
                                                       QObject* parent)
    : QObject(parent) {
  EstablecerConfiguracion(configuracion);
}

ControladorImpresoraFiscal::ControladorImpresoraFiscal(QObject* parent) : QObject(parent) {
  auto ajustes = RegistroServicios::instalado<IConfiguracionImpresoraFiscal>();
  EstablecerConfiguracion(ajustes ? ajustes->Leer() : ConfiguracionImpresionFiscal());
}

ControladorImpresoraFiscal::~ControladorImpresoraFiscal() = default;

bool ControladorImpresoraFiscal::ConfigurarImpresora() {
  if (mAccion_ != kMantenimiento) return false;
  const QString titulo = ServiciosMantenimiento::TituloMensajes();
  // The user a caller named, else the session's.
  const QString usuario = UsuarioActual.isEmpty() ? ::UsuarioActual::nombre() : UsuarioActual;
  if (usuario.compare(QLatin1String("DEF"), Qt::CaseInsensitive) != 0) {
    ServicioMensajes::MsgBox(QStringLiteral("Para configurar la impresora fiscal debe iniciar ") + titulo +
                                 QStringLiteral(" como el usuario DEF"),
                             vb::OKOnly | vb::Exclamation, titulo);
    return false;
  }
  auto ajustes = RegistroServicios::instalado<IConfiguracionImpresoraFiscal>();
  if (!ajustes || !ajustes->MostrarOpciones()) return false;
  // The settings may have changed.
  EstablecerConfiguracion(ajustes->Leer());
  return true;
}

void ControladorImpresoraFiscal::EstablecerConfiguracion(const ConfiguracionImpresionFiscal& c) {
  // Other settings may name another printer: what was read of this one
  // no longer holds.
  if (c.Tipo != cfg_.Tipo || c.Puerto != cfg_.Puerto) {
    serialConocido_.clear();
    UltimoNumeroFactura = -1;
    UltimoNumeroNC = -1;
    if (!imprimiendo_) NumeroSerialImpresora = QStringLiteral("IF");
  }
  cfg_ = c;
  Compartir = c.Compartir;
  TocarCorrelativo = c.TocarCorrelativo;
  SolicitarNota = c.SolicitarNota;
}

bool ControladorImpresoraFiscal::CargarVenta(clsDB& db, qint32 idVenta, QString* error) {
  LectorVentaFiscal lector(db);
  auto v = lector.Leer(idVenta, error);
  if (!v) return false;
  Venta = std::move(*v);
  Tasas = lector.TasasActuales();
  // The printer's clock is checked against the server's, through the same
  // database (open for the controller's whole use).
  if (!relojServidor_) relojServidor_ = [&db] { return HoraServidor(db); };
  return true;
}

void ControladorImpresoraFiscal::Accion(qint32 valor) { mAccion_ = valor; }

bool ControladorImpresoraFiscal::RegistrarRedondeo(clsDB& db) {
  if (!ImpresionFiscalOK) return true;
  if (RedondeosPorTasa) {
    // The older families: one adjustment per rate the printer reported.
    bool ok = true;
    for (const RedondeoTasaFiscal& t : RedondeosImpresora)
      ok = AlmacenImpuestos::EstablecerRedondeo(db, AlmacenImpuestos::kVenta, Venta.Encabezado.idVenta, t.Alicuota,
                                                t.BaseImponible, t.Impuesto) &&
           ok;
    return ok;
  }
  if (!TotalesImpresoraLeidos || !Venta.ImpuestoUnico) return true;
  // An exempt document has no base or tax to adjust.
  const Monto base = Venta.ExentoUnico ? Monto() : TotalSubTotalImpresora;
  const Monto impuesto = Venta.ExentoUnico ? Monto() : TotalImpuestoImpresora;
  return AlmacenImpuestos::EstablecerRedondeo(db, AlmacenImpuestos::kVenta, Venta.Encabezado.idVenta,
                                              Venta.AlicuotaUnica, base, impuesto);
}

void ControladorImpresoraFiscal::PermiteOperacionesCaja(bool& Cierres, bool& Operaciones) const {
  Cierres = cfg_.Habilitada && cfg_.CierresCaja;
  Operaciones = cfg_.Habilitada && cfg_.OperacionesCaja;
}

bool ControladorImpresoraFiscal::CorrelativoAutomatico(qint32 tipoDocumento) const {
  if (tipoDocumento == 0) return CorrelativoAutomaticoFactura;
  if (tipoDocumento == 6) return CorrelativoAutomaticoNC;
  return false;
}

bool ControladorImpresoraFiscal::SoportaDisplay() const {
  return cfg_.Habilitada && cfg_.Tipo == TipoImpresoraFiscal::kBMC;
}

bool ControladorImpresoraFiscal::SoportaGaveta() const {
  return cfg_.Habilitada && (cfg_.Tipo == TipoImpresoraFiscal::kEpson || cfg_.Tipo == TipoImpresoraFiscal::kBMC ||
                             cfg_.Tipo == TipoImpresoraFiscal::kBematech);
}

bool ControladorImpresoraFiscal::SoportaDevolucionMontoCero() const { return cfg_.Tipo == TipoImpresoraFiscal::kBMC; }

void ControladorImpresoraFiscal::FechaObtenida(bool valor) {
  mFechaObtenida_ = valor;
  if (!valor || !Fecha.isValid()) return;
  const QDateTime servidor = relojServidor_ ? relojServidor_() : QDateTime::currentDateTime();
  const qint64 minutos = servidor.secsTo(Fecha) / 60;
  if (minutos > 45 || minutos < -45)
    advertencias_ += QStringLiteral("\nADVERTENCIA: El reloj de la impresora fiscal está desfasado por ") +
                     QString::number(minutos) +
                     QStringLiteral(" minuto(s) respecto a la fecha del sistema. Favor solucione este error "
                                    "ajustando la fecha donde corresponda.");
}

void ControladorImpresoraFiscal::AgregarLogVentana(const QString& texto, bool ok, bool error) {
  QString linea;
  if (ok)
    linea = QStringLiteral("...OK\n");
  else if (error)
    linea = QStringLiteral("...ERROR\n");
  else
    linea = texto;
  if (linea.isEmpty()) return;
  log_ += linea;
  emit LogAgregado(linea);
  if (error) emit RequiereMostrarseEnPantalla();
}

void ControladorImpresoraFiscal::RegistrarAdvertenciasPendientes() {
  if (!advertencias_.isEmpty()) AgregarLogVentana(advertencias_);
  advertencias_.clear();
}

int ControladorImpresoraFiscal::PreguntarEnEsteHilo(const QString& texto, int estilo) {
  return ServicioMensajes::MsgBox(texto, estilo, ServiciosMantenimiento::TituloMensajes());
}

bool ControladorImpresoraFiscal::EnviarVentaACola() {
  auto cola = cola_ ? cola_ : RegistroServicios::instalado<IColaImpresionFiscal>();
  QString error;
  if (!cola) error = Cadena(kCadenaSinCola, "La cola de impresión fiscal no está disponible en esta instalación.");
  // A returned sale is filed as the credit note it prints as; an
  // annulment is its own entry.
  const qint32 tipoDocumento = EsDevolucion || EsNotaDeCreditoPorAnulacion ? 6 : 0;
  const bool ok = cola && cola->EnviarDocumentoACola(Venta.Encabezado.idVenta, EsNotaDeCreditoPorAnulacion,
                                                     tipoDocumento, &error);
  if (!ok) {
    AgregarLogVentana(error + QLatin1Char('\n'));
    AgregarLogVentana({}, false, true);
  }
  return ok;
}

PedidoImpresionFiscal ControladorImpresoraFiscal::ArmarPedido() const {
  PedidoImpresionFiscal p;
  p.Venta = Venta;
  p.Configuracion = cfg_;
  p.EsDevolucion = EsDevolucion;
  p.EsNotaDeCreditoPorAnulacion = EsNotaDeCreditoPorAnulacion;
  p.Tasas = Tasas;
  p.DAF_Numero = DAF_Numero;
  p.DAF_Prefijo = DAF_Prefijo;
  p.DAF_Fecha = DAF_Fecha;
  p.DAF_SerialIF = DAF_SerialIF;
  p.DAF_MontoTotal = DAF_MontoTotal;
  if (pendiente_ && pendiente_->idVenta == Venta.Encabezado.idVenta && pendiente_->esDevolucion == EsDevolucion) {
    p.VerificarEmisionPrevia = true;
    p.NumeroAntes = pendiente_->numeroAntes;
  }
  return p;
}

ResultadoImpresionFiscal ControladorImpresoraFiscal::EjecutarEnHilo(
    const std::function<ResultadoImpresionFiscal(IEntornoImpresionFiscal&)>& rutina) {
  EntornoHiloImpresion entorno(*this, espera_);
  ResultadoImpresionFiscal r;
  QEventLoop espera;
  HiloImpresoraFiscal::Instancia().Ejecutar([&r, &rutina, &entorno, traspaso = entorno.traspaso()] {
    // Drivers created by the routine ask through this operation.
    EntornoImpresionActual::Alcance alcance(&entorno);
    r = rutina(entorno);
    // The last thing the job touches: after this the caller may go on.
    traspaso->Terminar();
  });
  // A printer that answers at once is waited for without an event loop (one
  // wake-up instead of one per batch of log lines); a slower one, or a
  // question, gets the loop before the window could notice.
  entorno.EsperarTrabajo(espera, std::chrono::microseconds(150), std::chrono::milliseconds(2));
  // Every line the worker queued lands before the result.
  entorno.Vaciar();
  QCoreApplication::sendPostedEvents(this);
  return r;
}

void ControladorImpresoraFiscal::TomarResultado(const ResultadoImpresionFiscal& r) {
  FacturaSkipped = r.FacturaSkipped;
  PuedeReintentarImpresionFiscal = r.PuedeReintentar;
  MotivoFallo = r.OK ? QString() : r.Motivo;
  NumeroCFObtenido = r.NumeroCFObtenido;
  NumeroCF = r.NumeroCF;
  NumeroCFDia = r.NumeroCFDia;
  UltimoZ = r.UltimoZ;
  // The print's own serial ("IF" when it could not read one, so that its
  // number is asked); a serial it read is this printer's from now on.
  NumeroSerialImpresora = r.NumeroSerialImpresora;
  if (EsSerial(r.NumeroSerialImpresora)) serialConocido_ = r.NumeroSerialImpresora.trimmed();
  if (r.NumeroCFObtenido && r.NumeroCF >= 0) (EsDevolucion ? UltimoNumeroNC : UltimoNumeroFactura) = r.NumeroCF;
  RutaArchivoBinario = r.RutaArchivoBinario;
  ClaseArchivoBinario = r.ClaseArchivoBinario;
  RequiereTimbrado = r.RequiereTimbrado;
  RequiereCopiaFisica = r.RequiereCopiaFisica;
  MismoCorrelativoParaFacturaYNDC = r.MismoCorrelativoParaFacturaYNDC;
  CorrelativoAutomaticoFactura = r.CorrelativoAutomaticoFactura;
  CorrelativoAutomaticoNC = r.CorrelativoAutomaticoNC;
  TotalesImpresoraLeidos = r.TotalesLeidos;
  TotalSubTotalImpresora = r.TotalSubTotal;
  TotalImpuestoImpresora = r.TotalImpuesto;
  RedondeosPorTasa = r.RedondeosPorTasa;
  RedondeosImpresora = r.Redondeos;
  if (r.FechaObtenida) Fecha = r.Fecha;
  FechaObtenida(r.FechaObtenida);
  if (r.OK) {
    pendiente_.reset();
  } else if (r.DocumentoIniciado) {
    // Keep the first attempt's number: a later attempt that failed before
    // reading the printer must not move it.
    if (!pendiente_ || pendiente_->idVenta != Venta.Encabezado.idVenta || pendiente_->esDevolucion != EsDevolucion)
      pendiente_ = IntentoPendiente{Venta.Encabezado.idVenta, EsDevolucion, r.NumeroAntes};
  }
}

void ControladorImpresoraFiscal::EstablecerIntentoPrevio(qint32 idVenta, bool esDevolucion, qint32 numeroAntes) {
  pendiente_ = IntentoPendiente{idVenta, esDevolucion, numeroAntes};
}

bool ControladorImpresoraFiscal::LeeSinImpresora() const {
  // A station that shares the printer through the queue has none of its
  // own to ask.
  return cfg_.Tipo == TipoImpresoraFiscal::kNinguna || (Compartir && !ServidorCola);
}

bool ControladorImpresoraFiscal::LeerImpresora(bool avisarPuerto) {
  const qint32 t = cfg_.Tipo;
  const qint32 puerto = cfg_.Puerto;
  bool leida = false;
  QString serial;
  qint32 factura = -1;
  qint32 nc = -1;
  EjecutarEnHilo([&](IEntornoImpresionFiscal&) {
    if (auto driver = FabricaImpresorasFiscales::Crear(t)) {
      driver->Puerto(QStringLiteral("COM") + QString::number(puerto));
      if (driver->LoopAbrirPuerto(avisarPuerto) && driver->LeerInfo()) {
        leida = true;
        serial = driver->SerialImpresora();
        factura = driver->NumeroCF();
        nc = driver->NumeroNC();
      }
    }
    return ResultadoImpresionFiscal();
  });
  if (!leida) return false;
  UltimoNumeroFactura = factura;
  UltimoNumeroNC = nc;
  if (!EsSerial(serial)) return true;
  serialConocido_ = serial.trimmed();
  // Never under a print: its own result tells the serial it printed on.
  if (!imprimiendo_) NumeroSerialImpresora = serialConocido_;
  return true;
}

bool ControladorImpresoraFiscal::ConocerImpresora(bool releer) {
  if (SerialConocido() && !releer) return true;
  if (LeeSinImpresora() || imprimiendo_) return SerialConocido();
  // Asked before a print or when the queue starts: a printer that does not
  // answer is told by the print itself.
  LeerImpresora(true);
  return SerialConocido();
}

std::optional<qint32> ControladorImpresoraFiscal::UltimoNumeroImpreso(qint32 tipoDocumento) {
  const qint32 t = cfg_.Tipo;
  if (!EsInterfaz(t) || (tipoDocumento != 0 && tipoDocumento != 6) || LeeSinImpresora()) return std::nullopt;
  // The same reading tells the serial.
  if (!LeerImpresora(false)) return std::nullopt;
  return tipoDocumento == 6 ? UltimoNumeroNC : UltimoNumeroFactura;
}

void ControladorImpresoraFiscal::AperturaGaveta() {
  const qint32 t = cfg_.Tipo;
  if (!EsInterfaz(t) && !EsFamiliaAntigua(t)) return;
  const qint32 puerto = cfg_.Puerto;
  EjecutarEnHilo([&](IEntornoImpresionFiscal&) {
    QString error;
    if (auto driver = FabricaImpresorasFiscales::Crear(t, &error)) {
      driver->Puerto(QStringLiteral("COM") + QString::number(puerto));
      // Each family reaches its drawer its own way; every step only after
      // the one before it worked.
      switch (t) {
        case TipoImpresoraFiscal::kEpson:
          if (driver->GavetaOK() && driver->AbrirPuerto()) driver->AbrirGaveta();
          break;
        case TipoImpresoraFiscal::kNPF542:
          if (driver->AbrirPuerto() && driver->GavetaOK()) driver->AbrirGaveta();
          break;
        default:
          if (driver->LoopAbrirPuerto(false)) driver->AbrirGaveta();
          break;
      }
    }
    return ResultadoImpresionFiscal();
  });
}

bool ControladorImpresoraFiscal::MensajeDisplay(const QString& Linea1, const QString& Linea2) {
  const qint32 t = cfg_.Tipo;
  if (!EsInterfaz(t)) return false;
  const qint32 puerto = cfg_.Puerto;
  bool ok = false;
  EjecutarEnHilo([&](IEntornoImpresionFiscal&) {
    if (auto driver = FabricaImpresorasFiscales::Crear(t)) {
      driver->Puerto(QStringLiteral("COM") + QString::number(puerto));
      // The display is written while the cashier works: no port warning.
      ok = driver->LoopAbrirPuerto(true) && driver->MensajeDisplay(Linea1, Linea2);
    }
    return ResultadoImpresionFiscal();
  });
  return ok;
}

bool ControladorImpresoraFiscal::ImprimirFiscal() {
  if (imprimiendo_) return false;
  imprimiendo_ = true;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{imprimiendo_};
  // Nothing of an earlier print survives into this one.
  mAccion_ = kInactivo;
  mFechaObtenida_ = false;
  FacturaSkipped = false;
  PuedeReintentarImpresionFiscal = true;
  MotivoFallo.clear();
  ImpresionFiscalOK = false;
  NumeroCF = -1;
  NumeroCFDia = 0;
  UltimoZ = -1;
  NumeroSerialImpresora = QStringLiteral("IF");
  NumeroCFObtenido = false;
  Fecha = QDateTime();
  RutaArchivoBinario.clear();
  ClaseArchivoBinario.clear();
  RequiereTimbrado = false;
  RequiereCopiaFisica = false;
  TotalesImpresoraLeidos = false;
  TotalSubTotalImpresora = Monto();
  TotalImpuestoImpresora = Monto();
  RedondeosPorTasa = false;
  RedondeosImpresora.clear();
  log_.clear();
  emit LogReiniciado();
  emit ImpresionIniciada();
  AgregarLogVentana(QStringLiteral("Preparando Impresión fiscal: \n"));

  bool ok = false;
  if (Compartir && !ServidorCola) {
    ok = EnviarVentaACola();
  } else {
    if (EsDevolucion) emit RequiereMostrarseEnPantalla();
    const qint32 t = cfg_.Tipo;
    if (Venta.RenglonesNoQuitados() < 1) {
      AgregarLogVentana(
          QStringLiteral("Esta venta no tiene renglones válidos para imprimir. No se emitirá factura.\n"));
      FacturaSkipped = true;
      ok = true;
    } else if (EsInterfaz(t)) {
      const PedidoImpresionFiscal pedido = ArmarPedido();
      const ResultadoImpresionFiscal r = EjecutarEnHilo([&pedido, t](IEntornoImpresionFiscal& e) {
        ResultadoImpresionFiscal res;
        QString error;
        // The driver is born, used and released on the worker: its port
        // never outlives this one document.
        std::unique_ptr<IImpresoraFiscal> driver = FabricaImpresorasFiscales::Crear(t, &error);
        if (!driver) {
          e.Log(error + QLatin1Char('\n'));
          e.LogError();
          res.PuedeReintentar = false;
          return res;
        }
        driver->Puerto(QStringLiteral("COM") + QString::number(pedido.Configuracion.Puerto));
        ImpresionVentaInterfaz rutina(*driver, e);
        return rutina.Imprimir(pedido);
      });
      TomarResultado(r);
      ok = r.OK;
    } else if (EsFamiliaAntigua(t)) {
      auto rutina = RegistroRutinasImpresionFiscal::Buscar(t);
      if (!rutina) {
        AgregarLogVentana(Cadena(kCadenaRutinaNoDisponible,
                                 "La impresión de ventas en la impresora fiscal %1 no está disponible en esta "
                                 "instalación.")
                              .arg(FabricaImpresorasFiscales::NombreTipo(t)) +
                          QLatin1Char('\n'));
        AgregarLogVentana({}, false, true);
        PuedeReintentarImpresionFiscal = false;
      } else {
        const PedidoImpresionFiscal pedido = ArmarPedido();
        const ResultadoImpresionFiscal r =
            EjecutarEnHilo([&pedido, &rutina](IEntornoImpresionFiscal& e) { return rutina(pedido, e); });
        TomarResultado(r);
        ok = r.OK;
      }
    } else if (t == TipoImpresoraFiscal::kNinguna) {
      if (ServidorCola) {
        // The queue server's own sale would only go back to the queue it
        // came from: it waits there, and the queue pauses, until this
        // machine has a printer.
        AgregarLogVentana(Cadena(kCadenaServidorSinImpresora,
                                 "Este equipo no tiene impresora fiscal configurada: la cola de impresión fiscal no "
                                 "puede imprimir la venta.") +
                          QLatin1Char('\n'));
        AgregarLogVentana({}, false, true);
      } else {
        ok = EnviarVentaACola();
      }
    }
  }
  ImpresionFiscalOK = ok;
  RegistrarAdvertenciasPendientes();
  emit ImpresionTerminada(ok);
  return ok;
}
