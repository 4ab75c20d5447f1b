// The controller's reports, non-fiscal documents and copies.
#include <QDate>
#include <QStringList>

#include <cstdlib>

#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "ServiciosSeguridad.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "mensajes/ServicioMensajes.h"
#include "reportes/CopiaReporteZ.h"
#include "reportes/IDialogosReportesFiscales.h"
#include "reportes/RutinasReportesFiscales.h"
#include "texto/TablaCadenas.h"

namespace {

// Reporting with the cash register open.
constexpr qint32 kPermisoReportesCajaAbierta = 463;
constexpr int kCadenaZInvalido = 62400;
constexpr int kCadenaNoImplementado = 62401;
constexpr int kCadenaNoSoportado = 62402;

QString Cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

QString TextoNoImplementado() { return Cadena(kCadenaNoImplementado, "Comando no implementado para esta impresora"); }

QString TextoNoSoportado() {
  return Cadena(kCadenaNoSoportado, "Este comando no está soportado por este modelo de impresora fiscal");
}

bool EsInterfaz(qint32 t) { return t == TipoImpresoraFiscal::kBMC || t == TipoImpresoraFiscal::kFacturaElectronica; }

bool RutinasCompletas(qint32 t) {
  return EsInterfaz(t) || t == TipoImpresoraFiscal::kEpson || t == TipoImpresoraFiscal::kNPF542 ||
         t == TipoImpresoraFiscal::kBematech;
}

void Informar(const QString& texto) {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Information, ServiciosMantenimiento::TituloMensajes());
}

}  // namespace

bool ControladorImpresoraFiscal::SoportaReporteCierre() const {
  return cfg_.Habilitada && (RutinasCompletas(cfg_.Tipo) || cfg_.Tipo == TipoImpresoraFiscal::kVMAX);
}

bool ControladorImpresoraFiscal::SoportaReportePorFecha() const { return cfg_.Habilitada && RutinasCompletas(cfg_.Tipo); }

bool ControladorImpresoraFiscal::SoportaReimprimirRangoZ() const { return cfg_.Habilitada && RutinasCompletas(cfg_.Tipo); }

bool ControladorImpresoraFiscal::SoportaCopiaDocumento() const {
  return cfg_.Habilitada && (EsInterfaz(cfg_.Tipo) || cfg_.Tipo == TipoImpresoraFiscal::kBematech);
}

qint32 ControladorImpresoraFiscal::AnchoDNF() const {
  switch (cfg_.Tipo) {
    case TipoImpresoraFiscal::kEpson:
    case TipoImpresoraFiscal::kBMC:
    case TipoImpresoraFiscal::kNPF542:
    case TipoImpresoraFiscal::kBematech: return 40;
    default: return 0;
  }
}

IDialogosReportesFiscales& ControladorImpresoraFiscal::DialogosReportes() {
  if (!dialogosReportes_) dialogosReportes_ = Servicio<IDialogosReportesFiscales>();
  return *dialogosReportes_;
}

bool ControladorImpresoraFiscal::EjecutarRutinaReporte(const std::function<bool(RutinasReportesFiscales&)>& paso) {
  if (imprimiendo_) return false;
  imprimiendo_ = true;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{imprimiendo_};
  const qint32 t = cfg_.Tipo;
  const qint32 puerto = cfg_.Puerto;
  const std::array<TasaImpuesto, 3> tasas = Tasas;
  bool ok = false;
  EjecutarEnHilo([&](IEntornoImpresionFiscal& e) {
    QString error;
    // Born, used and released on the worker: no port outlives the report.
    std::unique_ptr<IImpresoraFiscal> driver = FabricaImpresorasFiscales::Crear(t, &error);
    if (!driver) {
      e.Log(error + QLatin1Char('\n'));
      e.LogError();
      return ResultadoImpresionFiscal();
    }
    driver->Tasa1Alicuota(tasas[0]);
    driver->Tasa2Alicuota(tasas[1]);
    driver->Tasa3Alicuota(tasas[2]);
    RutinasReportesFiscales rutinas(*driver, e, t, puerto);
    ok = paso(rutinas);
    return ResultadoImpresionFiscal();
  });
  return ok;
}

bool ControladorImpresoraFiscal::ReporteCierreFiscal(qint32 tipo) {
  if (imprimiendo_) return false;
  if (!SoportaReporteCierre()) {
    Informar(TextoNoImplementado());
    return false;
  }
  // With the register open (or when nobody can tell) only a user with the
  // right may report; the question comes after, for X and Z alike.
  const std::optional<bool> cajaAbierta = Servicio<ServiciosCaja>()->EstadoCaja(QString());
  if (cajaAbierta.value_or(true) &&
      !Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoReportesCajaAbierta, UsuarioActual, QString(), false,
                                                        false)) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe cerrar primero la caja para poder emitir reportes X o reportes Z"),
                             vb::OKOnly | vb::Exclamation, QStringLiteral("Caja Abierta"));
    return false;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea continuar con el reporte?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               ServiciosMantenimiento::TituloMensajes()) != vb::Yes)
    return false;
  const QString letra = tipo == 0 ? QStringLiteral("X") : QStringLiteral("Z");
  qint32 rango = 0;
  if (EsInterfaz(cfg_.Tipo)) {
    const qint32 op = DialogosReportes().Opciones(
        QStringLiteral("Tipo de Reporte"),
        {QStringLiteral("Reporte del día (Obligatorio)"), QStringLiteral("Reporte Acumulado (Opcional)")}, 1);
    if (op == 0) return false;
    rango = op == 2 ? 1 : 0;
  }
  const bool ok = EjecutarRutinaReporte([&](RutinasReportesFiscales& r) { return r.Cierre(letra, rango); });
  RegistrarAdvertenciasPendientes();
  return ok;
}

bool ControladorImpresoraFiscal::ReportePorFecha() {
  if (imprimiendo_) return false;
  if (!SoportaReportePorFecha()) {
    Informar(TextoNoImplementado());
    return false;
  }
  QDate desde = QDate::currentDate();
  QDate hasta = desde;
  if (!DialogosReportes().RangoFechas(QStringLiteral("Seleccionar Rango de Fecha"), desde, hasta)) return false;
  if (!desde.isValid() || !hasta.isValid()) return false;
  if (hasta < desde) std::swap(desde, hasta);
  QString clase;
  switch (cfg_.Tipo) {
    case TipoImpresoraFiscal::kEpson: {
      const qint32 op = DialogosReportes().Opciones(
          QStringLiteral("Tipo de Reporte"),
          {QStringLiteral("Reporte por día"), QStringLiteral("Detallado por Mes"),
           QStringLiteral("Con resumen de Ventas Diarias"), QStringLiteral("Reportes Z")},
          3);
      static const char* const kClases[] = {"D", "M", "R", "C"};
      if (op < 1 || op > 4) return false;
      clase = QString::fromLatin1(kClases[op - 1]);
      break;
    }
    case TipoImpresoraFiscal::kNPF542: clase = QStringLiteral("0"); break;
    case TipoImpresoraFiscal::kBematech: break;
    default: {
      const qint32 op = DialogosReportes().Opciones(
          QStringLiteral("Tipo de Reporte"),
          {QStringLiteral("Detallado"), QStringLiteral("Resumen"), QStringLiteral("Mensual")}, 1);
      static const char* const kClases[] = {"A", "S", "M"};
      if (op < 1 || op > 3) return false;
      clase = QString::fromLatin1(kClases[op - 1]);
    }
  }
  return EjecutarRutinaReporte([&](RutinasReportesFiscales& r) { return r.PorFecha(desde, hasta, clase); });
}

bool ControladorImpresoraFiscal::ReimprimirRangoZ() {
  if (imprimiendo_) return false;
  if (!SoportaReimprimirRangoZ()) {
    Informar(TextoNoImplementado());
    return false;
  }
  qint32 desde = 1;
  if (!DialogosReportes().NumeroEntero(QStringLiteral("Numero Z DESDE:"), desde)) return false;
  qint32 hasta = desde;
  if (!DialogosReportes().NumeroEntero(QStringLiteral("Numero Z HASTA:"), hasta)) return false;
  if (hasta < desde) std::swap(desde, hasta);
  // Z reports are numbered from 1: nothing else is sent to the printer.
  if (desde < 1) {
    ServicioMensajes::MsgBox(Cadena(kCadenaZInvalido, "El número de reporte Z debe ser 1 o mayor."),
                             vb::OKOnly | vb::Exclamation, ServiciosMantenimiento::TituloMensajes());
    return false;
  }
  bool soloMemoria = false;
  if (cfg_.Tipo == TipoImpresoraFiscal::kEpson) {
    // Cancelling prints the reports.
    soloMemoria = DialogosReportes().Opciones(
                      QStringLiteral("Seleccionar Destino"),
                      {QStringLiteral("Imprimir en Impresora Fiscal"), QStringLiteral("Solo leer desde la memoria")},
                      1) == 2;
  }
  QStringList campos;
  const bool ok = EjecutarRutinaReporte(
      [&](RutinasReportesFiscales& r) { return r.RangoZ(desde, hasta, soloMemoria, &campos); });
  if (ok && soloMemoria) {
    clsTextoPlanoLongitudFija copia = CopiaReporteZ::Armar(desde, hasta, campos);
    DialogosReportes().MostrarTexto(copia, CopiaReporteZ::Titulo(), CopiaReporteZ::kNumeroReporte);
  }
  return ok;
}

bool ControladorImpresoraFiscal::ImprimirCopiaDocumento() {
  if (imprimiendo_) return false;
  // Told before any number is asked: the family cannot copy at all.
  if (!SoportaCopiaDocumento()) {
    Informar(TextoNoSoportado());
    return false;
  }
  const qint32 op = DialogosReportes().Opciones(
      QStringLiteral("Tipo de Documento"),
      {QStringLiteral("Reimprimir Factura"), QStringLiteral("Reimprimir Nota de crédito")}, 1);
  if (op == 0) return false;
  qint32 desde = 1;
  if (!DialogosReportes().NumeroEntero(QStringLiteral("Favor introduzca el número de documento a imprimir (DESDE)"),
                                       desde))
    return false;
  desde = std::abs(desde);
  qint32 hasta = desde;
  if (!DialogosReportes().NumeroEntero(QStringLiteral("Favor introduzca el número de documento a imprimir (HASTA)"),
                                       hasta))
    return false;
  hasta = std::abs(hasta);
  const QString clase = op == 2 ? QStringLiteral("C") : QStringLiteral("F");
  const bool ok = EjecutarRutinaReporte([&](RutinasReportesFiscales& r) { return r.Copia(desde, hasta, clase); });
  if (ok) Informar(QStringLiteral("Favor espere a que se termine de imprimir el documento"));
  return ok;
}

bool ControladorImpresoraFiscal::ImprimirDNF(QString* SerialIF) {
  if (imprimiendo_) return false;
  // Printed once: a later activation of the window finds nothing to do.
  mAccion_ = kInactivo;
  if (SerialIF) SerialIF->clear();
  SerialIFResultante.clear();
  if (AnchoDNF() <= 0 || !cfg_.Habilitada) {
    AgregarLogVentana(TextoNoImplementado() + QLatin1Char('\n'));
    AgregarLogVentana({}, false, true);
    return false;
  }
  QString serial;
  const QString texto = TextoNoFiscal;
  const bool ok =
      EjecutarRutinaReporte([&](RutinasReportesFiscales& r) { return r.DocumentoNoFiscal(texto, &serial); });
  if (!ok) return false;
  SerialIFResultante = serial;
  if (SerialIF) *SerialIF = serial;
  log_.clear();
  emit LogReiniciado();
  return true;
}
