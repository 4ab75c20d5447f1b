/*
 * Drives one drawer or customer display over the route that InicializarValoresPuerto picks from
 * the port number: serial port, fiscal printer or OPOS device. That call comes first, because the
 * sends depend on the settings and flags it leaves. Serial and OPOS sends run as jobs on the
 * worker thread, either waited for up to limiteMs_ or just queued, while the fiscal route is
 * called directly on the caller's thread. Jobs capture copies and shared pointers instead of this
 * object, so one that outlasts its wait still has valid data and reports through the shared atomic
 * puertoOK_.
 */
#include "perifericos/DispositivoSerial.h"

#include "mensajes/ServicioMensajes.h"
#include "perifericos/HiloDispositivos.h"
#include "perifericos/IPuertoOPOS.h"
#include "perifericos/IRutaFiscalPerifericos.h"
#include "perifericos/ISerialPort.h"
#include "perifericos/ServiciosPuertosOPOS.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kNoAbreGaveta = 35473;
constexpr int kErrorPuerto = 35474;
constexpr int kFuente = 35475;
constexpr int kNoEnviaDatos = 36843;

QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }

// A rate of zero or less falls back to 9600: 0 gives "9600,N,8,1" and 19200 gives "19200,N,8,1".
QString ajustesLinea(int baudios) { return QStringLiteral("%1,N,8,1").arg(baudios > 0 ? baudios : 9600); }

// One send on the worker: open, write, close.
ResultadoPeriferico enviarPorPuerto(ISerialPort& p, const QString& puerto, int baudios, const QByteArray& datos,
                                    int limiteMs) {
  if (!p.Abrir(puerto, ajustesLinea(baudios))) return ResultadoPeriferico::FallaPuerto;
  // With no bytes, opening the port is enough to succeed. The result is kept until after Cerrar,
  // so a failed write also leaves the port closed.
  const bool ok = datos.isEmpty() || p.Escribir(datos, limiteMs);
  p.Cerrar();
  return ok ? ResultadoPeriferico::Hecho : ResultadoPeriferico::FallaPuerto;
}

}  // namespace

DispositivoSerial::DispositivoSerial(std::shared_ptr<HiloDispositivos> hilo, FabricaPuerto puertos,
                                     FabricaRutaFiscal fiscal, int limiteMs, FabricaOPOS opos)
    : hilo_(std::move(hilo)),
      puertos_(std::move(puertos)),
      fabricaFiscal_(std::move(fiscal)),
      fabricaOPOS_(std::move(opos)),
      limiteMs_(limiteMs) {}

DispositivoSerial::~DispositivoSerial() { soltarOPOS(); }

void DispositivoSerial::soltarOPOS() {
  // The OPOS device's port belongs to the worker: it is let go there,
  // after whatever is still queued for it.
  if (!opos_) return;
  // The move empties opos_ here and the job drops that share on the worker. Jobs queued earlier
  // hold their own shares, so the device lives until they have run.
  if (hilo_)
    hilo_->Encolar([p = std::move(opos_)]() mutable { p.reset(); });
  opos_.reset();
}

QString DispositivoSerial::NombrePuerto() const { return QStringLiteral("COM%1").arg(ajustes_.puerto); }

void DispositivoSerial::InicializarValoresPuerto(int tipoDispositivo, const AjustesDispositivoSerial& ajustes) {
  tipo_ = tipoDispositivo;
  // The flags of the previous route are cleared before the new one is chosen, because AbrirGaveta
  // looks at puertoIF_ and modoOPOS_ to decide where to send.
  habilitado_ = false;
  puertoOK_->store(false);
  puertoIF_ = false;
  modoOPOS_ = false;
  soltarOPOS();
  if (tipo_ != AjustesDispositivoSerial::kGaveta && tipo_ != AjustesDispositivoSerial::kVisor) return;
  ajustes_ = ajustes;
  if (ajustes_.puerto == AjustesDispositivoSerial::kPuertoFiscal)
    ProbarFFiscal();
  else if (ajustes_.puerto == AjustesDispositivoSerial::kPuertoOPOS) {
    // The OPOS device the options name, made and opened at once; without
    // one the device stays absent.
    modoOPOS_ = true;
    opos_ = fabricaOPOS_ ? fabricaOPOS_(tipo_) : Servicio<ServiciosPuertosOPOS>()->Crear(tipo_);
    habilitado_ = opos_ != nullptr;
    puertoOK_->store(habilitado_);
    if (opos_ && tipo_ == AjustesDispositivoSerial::kVisor) columnas_ = opos_->Columnas();
  }
  else if (ajustes_.puerto >= 1)
    ProbarPuerto();
}

void DispositivoSerial::ProbarPuerto() {
  puertoOK_->store(false);
  // Enabled depends on the port number alone; whether the port really opens is kept apart in
  // puertoOK_.
  habilitado_ = ajustes_.puerto >= 1;
  if (!habilitado_ || !puertos_) return;
  const QString puerto = NombrePuerto();
  const int baudios = ajustes_.baudios;
  auto fabrica = puertos_;
  auto ok = puertoOK_;
  // A test never shows anything; a port that does not open (or hangs)
  // leaves PuertoOK false and is tried again at the next send.
  const auto r = hilo_->Ejecutar<bool>(
      [fabrica, puerto, baudios, ok]() {
        auto p = fabrica();
        const bool abre = p && p->Abrir(puerto, ajustesLinea(baudios));
        if (abre) p->Cerrar();
        // The job stores the outcome itself, so a test that ends after the wait has run out still
        // updates puertoOK_.
        ok->store(abre);
        return abre;
      },
      limiteMs_);
  (void)r;
}

void DispositivoSerial::ProbarFFiscal() {
  // The fiscal route is made once and kept, so later calls to InicializarValoresPuerto reuse it.
  if (!fiscal_ && fabricaFiscal_) fiscal_ = fabricaFiscal_();
  if (!fiscal_) return;
  bool soporta = false;
  if (tipo_ == AjustesDispositivoSerial::kGaveta)
    soporta = fiscal_->SoportaGaveta();
  else if (tipo_ == AjustesDispositivoSerial::kVisor)
    soporta = fiscal_->SoportaDisplay();
  if (!soporta) return;
  if (tipo_ == AjustesDispositivoSerial::kVisor) columnas_ = fiscal_->ColumnasDisplay();
  habilitado_ = true;
  puertoIF_ = true;
}

ResultadoPeriferico DispositivoSerial::AbrirGaveta(bool avisarError, bool aperturaManual) {
  if (puertoIF_) {
    // A second request while the printer opens the drawer (this thread
    // serves its events meanwhile) is the same opening.
    if (!aperturaManual || abriendoFiscal_) return ResultadoPeriferico::NoAplica;
    // Set around the call because AperturaGaveta may let events run on this thread, and one of
    // them can enter AbrirGaveta again.
    abriendoFiscal_ = true;
    fiscal_->AperturaGaveta();
    abriendoFiscal_ = false;
    // AperturaGaveta returns nothing, so Hecho here means that the request was handed over, not
    // that the drawer is known to have opened.
    return ResultadoPeriferico::Hecho;
  }
  if (modoOPOS_) return abrirGavetaOPOS(avisarError);
  return enviar(ajustes_.apertura, avisarError, kNoAbreGaveta);
}

ResultadoPeriferico DispositivoSerial::abrirGavetaOPOS(bool avisarError) {
  if (!opos_) return ResultadoPeriferico::SinDispositivo;
  auto p = opos_;
  const QByteArray apertura = ajustes_.apertura;
  const auto r =
      hilo_->Ejecutar<ResultadoPeriferico>([p, apertura]() { return p->AbrirGaveta(apertura); }, limiteMs_);
  // An empty r means the wait ran out. Here the flag is written by the caller and not by the job,
  // so a timeout leaves puertoOK_ false even if the drawer opens later.
  const ResultadoPeriferico res = r.value_or(ResultadoPeriferico::TiempoAgotado);
  puertoOK_->store(res == ResultadoPeriferico::Hecho);
  if (avisarError) avisar(res, kNoAbreGaveta, QStringLiteral("OPOS"));
  return res;
}

void DispositivoSerial::OPOS_EnviarLineasVisor(const QString& linea1, const QString& linea2) {
  if (!opos_) return;
  auto p = opos_;
  auto ok = puertoOK_;
  hilo_->Encolar([p, ok, linea1, linea2]() { ok->store(p->MostrarLineas(linea1, linea2) == ResultadoPeriferico::Hecho); },
                 QStringLiteral("visor:OPOS"));
}

void DispositivoSerial::avisar(ResultadoPeriferico res, int primeraLinea, const QString& puerto) const {
  if (res == ResultadoPeriferico::Hecho) return;
  // For example, a failed EnviarDatosPuerto on port 3 shows text 36843, then on a new line text
  // 35474 followed by " (COM3)". A timeout puts its own text in place of 35474.
  const QString texto = cadena(primeraLinea) + QStringLiteral("\r\n") +
                        (res == ResultadoPeriferico::TiempoAgotado ? TextoResultadoPeriferico(res)
                                                                   : cadena(kErrorPuerto)) +
                        QStringLiteral(" (") + puerto + QStringLiteral(")");
  ServicioMensajes::MsgBox(texto, vb::Exclamation, cadena(kFuente));
}

ResultadoPeriferico DispositivoSerial::EnviarDatosPuerto(const QByteArray& datos, bool avisarError) {
  return enviar(datos, avisarError, kNoEnviaDatos);
}

ResultadoPeriferico DispositivoSerial::enviar(const QByteArray& datos, bool avisarError, int primeraLinea) {
  // Without a device the answer comes back before avisar is reached, so nothing is shown even when
  // avisarError is true.
  if (ajustes_.puerto < 1 || !puertos_) return ResultadoPeriferico::SinDispositivo;
  const QString puerto = NombrePuerto();
  const int baudios = ajustes_.baudios;
  const int limite = limiteMs_;
  auto fabrica = puertos_;
  auto ok = puertoOK_;
  // The wait also counts the time spent behind jobs already queued, so a busy worker can bring
  // TiempoAgotado although the port works. The job is not withdrawn then: it still sends its bytes
  // and stores the outcome in puertoOK_.
  const auto r = hilo_->Ejecutar<ResultadoPeriferico>(
      [fabrica, puerto, baudios, datos, limite, ok]() {
        auto p = fabrica();
        const auto res = p ? enviarPorPuerto(*p, puerto, baudios, datos, limite) : ResultadoPeriferico::FallaPuerto;
        ok->store(res == ResultadoPeriferico::Hecho);
        return res;
      },
      limiteMs_);
  const ResultadoPeriferico res = r.value_or(ResultadoPeriferico::TiempoAgotado);
  if (avisarError) avisar(res, primeraLinea, puerto);
  return res;
}

void DispositivoSerial::EnviarDatosPuertoSinEsperar(const QByteArray& datos) {
  if (ajustes_.puerto < 1 || !puertos_) return;
  const QString puerto = NombrePuerto();
  const int baudios = ajustes_.baudios;
  const int limite = limiteMs_;
  auto fabrica = puertos_;
  auto ok = puertoOK_;
  // The key carries the port name, so a frame replaces only a waiting one for the same port. If
  // one COM2 frame is being sent and two more arrive, the second overwrites the first in the queue
  // and is the only one of them sent.
  hilo_->Encolar(
      [fabrica, puerto, baudios, datos, limite, ok]() {
        auto p = fabrica();
        ok->store(p && enviarPorPuerto(*p, puerto, baudios, datos, limite) == ResultadoPeriferico::Hecho);
      },
      QStringLiteral("visor:") + puerto);
}

bool DispositivoSerial::Fiscal_EnviarLineaVisor(const QString& linea1, const QString& linea2) {
  return fiscal_ && fiscal_->MensajeDisplay(linea1, linea2);
}
