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
#include "impresora/IInterfazImpresoraFiscal.h"
#include "mantenimiento/RegistroMantenimientoImpresoraFiscal.h"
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
void RegistrarError(IEntornoImpresionFiscal& e, IInterfazImpresoraFiscal* d) {
  e.LogError();
  if (!d) return;
  QString texto;
  const QString estado = d->UltimoEstadoString().trimmed();
  const QString error = d->UltimoErrorString().trimmed();
  if (!estado.isEmpty()) texto += QStringLiteral("\nEstado Impresora: \n") + estado;
  if (!error.isEmpty()) texto += QStringLiteral("\nMensaje Error: \n") + error + QLatin1Char('\n');
  if (!texto.isEmpty()) e.Log(texto);
}

void RegistrarErrorImpresora(IEntornoImpresionFiscal& e, IImpresoraFiscal& d) {
  e.LogError();
  QString texto;
  const QString estado = d.UltimoEstadoString().trimmed();
  const QString error = d.UltimoErrorString().trimmed();
  if (!estado.isEmpty()) texto += QStringLiteral("\nEstado Impresora: \n") + estado;
  if (!error.isEmpty()) texto += QStringLiteral("\nMensaje Error: \n") + error + QLatin1Char('\n');
  if (!texto.isEmpty()) e.Log(texto);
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
    if (EsInterfaz(t)) {
      QString error;
      std::unique_ptr<IImpresoraFiscal> d = FabricaImpresorasFiscales::Crear(t, &error);
      if (!d) {
        e.Log(error + QLatin1Char('\n'));
        e.LogError();
        return ResultadoImpresionFiscal();
      }
      d->Puerto(NombrePuerto(puerto));
      e.Log(LineaPuerto(puerto));
      if (!d->LoopAbrirPuerto(false)) {
        e.LogError();
        return ResultadoImpresionFiscal();
      }
      e.LogOK();
      e.Log(QStringLiteral("Resetear Impresora"));
      ok = d->ResetearImpresora();
      if (ok)
        e.LogOK();
      else
        RegistrarErrorImpresora(e, *d);
      return ResultadoImpresionFiscal();
    }
    std::unique_ptr<IMantenimientoImpresoraFiscal> d = RegistroMantenimientoImpresoraFiscal::Crear(t);
    if (!d) {
      e.Log(FabricaImpresorasFiscales::TextoNoDisponible(t) + QLatin1Char('\n'));
      e.LogError();
      return ResultadoImpresionFiscal();
    }
    d->Puerto(NombrePuerto(puerto));
    e.Log(t == TipoImpresoraFiscal::kBematech ? QStringLiteral("Abrir conexion a puerto de comunicaciones")
                                              : LineaPuerto(puerto));
    // The driver's own loop has told the user; nothing more to log.
    if (!d->LoopAbrirPuerto()) return ResultadoImpresionFiscal();
    e.LogOK();
    e.Log(QStringLiteral("Resetear Impresora"));
    ok = d->ResetearImpresora();
    if (ok)
      e.LogOK();
    else
      RegistrarError(e, dynamic_cast<IInterfazImpresoraFiscal*>(d.get()));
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
      std::unique_ptr<IMantenimientoImpresoraFiscal> d = RegistroMantenimientoImpresoraFiscal::Crear(t);
      if (!d) {
        e.Log(FabricaImpresorasFiscales::TextoNoDisponible(t) + QLatin1Char('\n'));
        e.LogError();
        return ResultadoImpresionFiscal();
      }
      d->Puerto(NombrePuerto(puerto));
      e.Log(LineaPuerto(puerto));
      if (!d->LoopAbrirPuerto()) return ResultadoImpresionFiscal();
      e.LogOK();
      e.Log(QStringLiteral("Generar Reporte"));
      zOK = d->ReporteCierre(QStringLiteral("Z"), 0);
      if (zOK)
        e.LogOK();
      else
        RegistrarError(e, dynamic_cast<IInterfazImpresoraFiscal*>(d.get()));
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
    std::unique_ptr<IMantenimientoImpresoraFiscal> d = RegistroMantenimientoImpresoraFiscal::Crear(t);
    if (!d) {
      e.Log(FabricaImpresorasFiscales::TextoNoDisponible(t) + QLatin1Char('\n'));
      e.LogError();
      return ResultadoImpresionFiscal();
    }
    d->Puerto(NombrePuerto(puerto));
    e.Log(LineaPuerto(puerto));
    if (!d->LoopAbrirPuerto()) return ResultadoImpresionFiscal();
    e.LogOK();
    e.Log(QStringLiteral("Enviar comando de fecha y hora a la impresora"));
    ok = d->ReestablecerFecha(servidor.addMSecs(desde.elapsed()));
    if (ok)
      e.LogOK();
    else
      RegistrarError(e, dynamic_cast<IInterfazImpresoraFiscal*>(d.get()));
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
