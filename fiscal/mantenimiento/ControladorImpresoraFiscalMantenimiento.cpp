// The controller's maintenance commands: resetting the printer, setting its
// clock from the database server's and starting the rate-change tool. Each
// command asks and checks on this thread, then talks to the printer on the
// printer's worker thread through a driver born and released there.
#include <QElapsedTimer>

#include "RegistroServicios.h"
#include "ServiciosAplicacion.h"
#include "ServiciosCaja.h"
#include "ServiciosSeguridad.h"
#include "aplicativo/InstaladorAplicativoCambioTasa.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "mantenimiento/IMantenimientoImpresoraFiscal.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kCadenaZNoEmitido = 62500;
constexpr int kCadenaOcupada = 62501;

QString Cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

// The caption of the controller's window in maintenance mode, the title of
// its own questions.
QString TituloVentana() { return QStringLiteral("Opciones Impresora Fiscal"); }

bool EsInterfaz(qint32 tipo) {
  return tipo == TipoImpresoraFiscal::kBMC || tipo == TipoImpresoraFiscal::kFacturaElectronica;
}

QString LineaPuerto(qint32 puerto) { return QStringLiteral("Abrir conexion a puerto COM") + QString::number(puerto); }

QString NombrePuerto(qint32 puerto) { return QStringLiteral("COM") + QString::number(puerto); }

// "...ERROR" and what the driver says of its state and its last error.
void RegistrarError(IEntornoImpresionFiscal& e, IImpresoraFiscal& d) {
  e.LogError();
  QString texto;
  const QString estado = d.UltimoEstadoString().trimmed();
  const QString error = d.UltimoErrorString().trimmed();
  if (!estado.isEmpty()) texto += QStringLiteral("\nEstado Impresora: \n") + estado;
  if (!error.isEmpty()) texto += QStringLiteral("\nMensaje Error: \n") + error + QLatin1Char('\n');
  if (!texto.isEmpty()) e.Log(texto);
}

// The type's driver, born on the printer's worker thread; null (logged)
// when the type has none.
std::unique_ptr<IImpresoraFiscal> CrearDriver(IEntornoImpresionFiscal& e, qint32 tipo) {
  QString error;
  std::unique_ptr<IImpresoraFiscal> d = FabricaImpresorasFiscales::Crear(tipo, &error);
  if (!d) {
    e.Log(error + QLatin1Char('\n'));
    e.LogError();
  }
  return d;
}

// The port line, then the port opened; false when it did not open.
bool AbrirPuerto(IEntornoImpresionFiscal& e, IImpresoraFiscal& d, qint32 tipo, qint32 puerto) {
  d.Puerto(NombrePuerto(puerto));
  e.Log(tipo == TipoImpresoraFiscal::kBematech ? QStringLiteral("Abrir conexion a puerto de comunicaciones")
                                               : LineaPuerto(puerto));
  if (!d.LoopAbrirPuerto(false)) {
    // An older family's driver has told the user in its own loop; nothing
    // more to log.
    if (EsInterfaz(tipo)) e.LogError();
    return false;
  }
  e.LogOK();
  return true;
}

// The type's driver with its port open, or null.
std::unique_ptr<IImpresoraFiscal> AbrirDriver(IEntornoImpresionFiscal& e, qint32 tipo, qint32 puerto) {
  std::unique_ptr<IImpresoraFiscal> d = CrearDriver(e, tipo);
  if (d && !AbrirPuerto(e, *d, tipo, puerto)) d.reset();
  return d;
}

// One step on the open driver: its line, then "...OK" or the error.
bool Paso(IEntornoImpresionFiscal& e, IImpresoraFiscal& d, const QString& texto, const std::function<bool()>& paso) {
  e.Log(texto);
  const bool ok = paso();
  if (ok)
    e.LogOK();
  else
    RegistrarError(e, d);
  return ok;
}

bool Permitido(const std::function<bool(qint32)>& verificar, qint32 permiso) {
  if (verificar) return verificar(permiso);
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), true, true);
}

// While a command runs a second one (or a print) is refused.
struct Ocupado {
  bool& b;
  explicit Ocupado(bool& bandera) : b(bandera) { b = true; }
  ~Ocupado() { b = false; }
};

}  // namespace

bool ControladorImpresoraFiscal::Resetear(bool NoAvisar) {
  if (imprimiendo_) {
    AgregarLogVentana(Cadena(kCadenaOcupada, "La impresora fiscal está ocupada con otra operación.") +
                      QLatin1Char('\n'));
    return false;
  }
  const qint32 t = cfg_.Tipo;
  const qint32 puerto = cfg_.Puerto;
  // NPF542, VMAX and the queue's type have no reset: nothing at all, not
  // even a question or a message.
  if (!EsInterfaz(t) && t != TipoImpresoraFiscal::kEpson && t != TipoImpresoraFiscal::kBematech) return false;
  if (!Permitido(VerificarPermisoMantenimiento, kPermisoMantenimiento)) return false;
  if (!NoAvisar &&
      ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea resetear la impresora?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, TituloVentana()) != vb::Yes)
    return false;

  Ocupado ocupado(imprimiendo_);
  bool ok = false;
  EjecutarEnHilo([&](IEntornoImpresionFiscal& e) {
    if (std::unique_ptr<IImpresoraFiscal> d = AbrirDriver(e, t, puerto))
      ok = Paso(e, *d, QStringLiteral("Resetear Impresora"), [&] { return d->ResetearImpresora(); });
    return ResultadoImpresionFiscal();
  });
  return ok;
}

bool ControladorImpresoraFiscal::EstablecerFechaHora() {
  if (imprimiendo_) {
    AgregarLogVentana(Cadena(kCadenaOcupada, "La impresora fiscal está ocupada con otra operación.") +
                      QLatin1Char('\n'));
    return false;
  }
  // Setting the printer's clock is for DEF alone, whatever the printer.
  const bool esDEF =
      EsUsuarioDEFMantenimiento ? EsUsuarioDEFMantenimiento() : Servicio<ServiciosAplicacion>()->EsUsuarioDEF(true);
  if (!esDEF) return false;
  if (!Permitido(VerificarPermisoMantenimiento, kPermisoMantenimiento)) return false;
  const qint32 t = cfg_.Tipo;
  if (t != TipoImpresoraFiscal::kEpson) {
    ServicioMensajes::MsgBox(QStringLiteral("Comando no implementado para esta impresora"), vb::Exclamation,
                             ServiciosMantenimiento::TituloMensajes());
    return false;
  }
  const qint32 puerto = cfg_.Puerto;

  const int z = ServicioMensajes::MsgBox(
      QStringLiteral("Este comando puede fallar si se han generado facturas desde el último reporte Z.\n"
                     "¿Desea emitir primero el reporte Z?"),
      vb::YesNo | vb::Question | vb::DefaultButton2, QStringLiteral("Reestablecer Fecha y Hora"));
  if (z == vb::Yes) {
    // A Z report follows the rule of every Z: with the cash register open
    // (or when nobody can tell) only a user holding 463 prints it.
    const std::optional<bool> abierta =
        CajaAbiertaMantenimiento ? CajaAbiertaMantenimiento() : Servicio<ServiciosCaja>()->EstadoCaja(QString());
    if (abierta.value_or(true)) {
      const bool puede = TienePermisoSilencioso ? TienePermisoSilencioso(kPermisoReporteCajaAbierta)
                                                : Servicio<ServiciosSeguridad>()->VerificarPermiso(
                                                      kPermisoReporteCajaAbierta, QString(), QString(), false, false);
      if (!puede) {
        ServicioMensajes::MsgBox(
            QStringLiteral("Debe cerrar primero la caja para poder emitir reportes X o reportes Z"), vb::Exclamation,
            QStringLiteral("Caja Abierta"));
        return false;
      }
    }
  }

  Ocupado ocupado(imprimiendo_);
  if (z == vb::Yes) {
    // The Z report's own driver, released before the clock's is made.
    bool zOK = false;
    EjecutarEnHilo([&](IEntornoImpresionFiscal& e) {
      if (std::unique_ptr<IImpresoraFiscal> d = AbrirDriver(e, t, puerto))
        zOK = Paso(e, *d, QStringLiteral("Generar Reporte"), [&] { return d->ReporteCierre(QStringLiteral("Z"), 0); });
      return ResultadoImpresionFiscal();
    });
    RegistrarAdvertenciasPendientes();
    // The clock of a printer whose day is still open would be refused or,
    // worse, date the day's documents wrongly: it waits for a Z that came out.
    if (!zOK) {
      AgregarLogVentana(
          Cadena(kCadenaZNoEmitido, "No se estableció la fecha y hora de la impresora: el reporte Z no se emitió.") +
          QLatin1Char('\n'));
      return false;
    }
  }

  // The server's time is read here, on the database's thread, and carried
  // forward by the time the port took to open.
  QDateTime servidor;
  if (relojServidor_) {
    servidor = relojServidor_();
  } else if (clsDB* db = Core::BaseDatosAplicacion()) {
    servidor = ServiciosMantenimiento::FechaHoraServidor(*db);
  } else {
    servidor = QDateTime::currentDateTime();
  }
  QElapsedTimer desde;
  desde.start();
  bool ok = false;
  EjecutarEnHilo([&](IEntornoImpresionFiscal& e) {
    std::unique_ptr<IImpresoraFiscal> d = CrearDriver(e, t);
    if (!d) return ResultadoImpresionFiscal();
    auto* reloj = dynamic_cast<IMantenimientoImpresoraFiscal*>(d.get());
    if (!reloj) {
      e.Log(QStringLiteral("Comando no implementado para esta impresora\n"));
      e.LogError();
      return ResultadoImpresionFiscal();
    }
    if (!AbrirPuerto(e, *d, t, puerto)) return ResultadoImpresionFiscal();
    ok = Paso(e, *d, QStringLiteral("Enviar comando de fecha y hora a la impresora"),
              [&] { return reloj->ReestablecerFecha(servidor.addMSecs(desde.elapsed())); });
    return ResultadoImpresionFiscal();
  });
  return ok;
}

void ControladorImpresoraFiscal::InstalarAplicativoCambioTasa() {
  if (imprimiendo_) return;
  if (!Permitido(VerificarPermisoMantenimiento, kPermisoMantenimiento)) return;
  Ocupado ocupado(imprimiendo_);
  InstaladorAplicativoCambioTasa instalador(cfg_.Tipo);
  instalador.Instalar();
}
