#include "perifericos/DispositivoSerial.h"

#include "mensajes/ServicioMensajes.h"
#include "perifericos/HiloDispositivos.h"
#include "perifericos/IRutaFiscalPerifericos.h"
#include "perifericos/ISerialPort.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kNoAbreGaveta = 35473;
constexpr int kErrorPuerto = 35474;
constexpr int kFuente = 35475;
constexpr int kNoEnviaDatos = 36843;

QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }

QString ajustesLinea(int baudios) { return QStringLiteral("%1,N,8,1").arg(baudios > 0 ? baudios : 9600); }

// One send on the worker: open, write, close.
ResultadoPeriferico enviarPorPuerto(ISerialPort& p, const QString& puerto, int baudios, const QByteArray& datos,
                                    int limiteMs) {
  if (!p.Abrir(puerto, ajustesLinea(baudios))) return ResultadoPeriferico::FallaPuerto;
  const bool ok = datos.isEmpty() || p.Escribir(datos, limiteMs);
  p.Cerrar();
  return ok ? ResultadoPeriferico::Hecho : ResultadoPeriferico::FallaPuerto;
}

}  // namespace

DispositivoSerial::DispositivoSerial(std::shared_ptr<HiloDispositivos> hilo, FabricaPuerto puertos,
                                     FabricaRutaFiscal fiscal, int limiteMs)
    : hilo_(std::move(hilo)), puertos_(std::move(puertos)), fabricaFiscal_(std::move(fiscal)), limiteMs_(limiteMs) {}

DispositivoSerial::~DispositivoSerial() = default;

QString DispositivoSerial::NombrePuerto() const { return QStringLiteral("COM%1").arg(ajustes_.puerto); }

void DispositivoSerial::InicializarValoresPuerto(int tipoDispositivo, const AjustesDispositivoSerial& ajustes) {
  tipo_ = tipoDispositivo;
  habilitado_ = false;
  puertoOK_->store(false);
  puertoIF_ = false;
  modoOPOS_ = false;
  if (tipo_ != AjustesDispositivoSerial::kGaveta && tipo_ != AjustesDispositivoSerial::kVisor) return;
  ajustes_ = ajustes;
  if (ajustes_.puerto == AjustesDispositivoSerial::kPuertoFiscal)
    ProbarFFiscal();
  else if (ajustes_.puerto == AjustesDispositivoSerial::kPuertoOPOS)
    // OPOS controls are served by the OPOS devices of this system; until
    // one is installed the device stays absent.
    modoOPOS_ = true;
  else if (ajustes_.puerto >= 1)
    ProbarPuerto();
}

void DispositivoSerial::ProbarPuerto() {
  puertoOK_->store(false);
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
        ok->store(abre);
        return abre;
      },
      limiteMs_);
  (void)r;
}

void DispositivoSerial::ProbarFFiscal() {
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
    abriendoFiscal_ = true;
    fiscal_->AperturaGaveta();
    abriendoFiscal_ = false;
    return ResultadoPeriferico::Hecho;
  }
  return enviar(ajustes_.apertura, avisarError, kNoAbreGaveta);
}

ResultadoPeriferico DispositivoSerial::EnviarDatosPuerto(const QByteArray& datos, bool avisarError) {
  return enviar(datos, avisarError, kNoEnviaDatos);
}

ResultadoPeriferico DispositivoSerial::enviar(const QByteArray& datos, bool avisarError, int primeraLinea) {
  if (ajustes_.puerto < 1 || !puertos_) return ResultadoPeriferico::SinDispositivo;
  const QString puerto = NombrePuerto();
  const int baudios = ajustes_.baudios;
  const int limite = limiteMs_;
  auto fabrica = puertos_;
  auto ok = puertoOK_;
  const auto r = hilo_->Ejecutar<ResultadoPeriferico>(
      [fabrica, puerto, baudios, datos, limite, ok]() {
        auto p = fabrica();
        const auto res = p ? enviarPorPuerto(*p, puerto, baudios, datos, limite) : ResultadoPeriferico::FallaPuerto;
        ok->store(res == ResultadoPeriferico::Hecho);
        return res;
      },
      limiteMs_);
  const ResultadoPeriferico res = r.value_or(ResultadoPeriferico::TiempoAgotado);
  if (res != ResultadoPeriferico::Hecho && avisarError) {
    const QString texto = cadena(primeraLinea) + QStringLiteral("\r\n") +
                          (res == ResultadoPeriferico::TiempoAgotado ? TextoResultadoPeriferico(res)
                                                                     : cadena(kErrorPuerto)) +
                          QStringLiteral(" (") + puerto + QStringLiteral(")");
    ServicioMensajes::MsgBox(texto, vb::Exclamation, cadena(kFuente));
  }
  return res;
}

void DispositivoSerial::EnviarDatosPuertoSinEsperar(const QByteArray& datos) {
  if (ajustes_.puerto < 1 || !puertos_) return;
  const QString puerto = NombrePuerto();
  const int baudios = ajustes_.baudios;
  const int limite = limiteMs_;
  auto fabrica = puertos_;
  auto ok = puertoOK_;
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
