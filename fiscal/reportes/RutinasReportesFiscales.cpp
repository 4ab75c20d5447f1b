#include "reportes/RutinasReportesFiscales.h"

#include "impresora/BitacoraRutinaFiscal.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "reportes/ICamposRespuestaFiscal.h"

namespace {
// The reply fields of a Z read from memory that the text copy shows.
constexpr qint32 kCamposCopiaZ = 14;
}  // namespace

RutinasReportesFiscales::RutinasReportesFiscales(IImpresoraFiscal& driver, IEntornoImpresionFiscal& entorno,
                                                 qint32 tipo, qint32 puerto)
    : d_(driver), e_(entorno), tipo_(tipo), puerto_(puerto) {}

bool RutinasReportesFiscales::EsInterfaz() const {
  return tipo_ == TipoImpresoraFiscal::kBMC || tipo_ == TipoImpresoraFiscal::kFacturaElectronica;
}

void RutinasReportesFiscales::Log(const QString& texto) { BitacoraRutinaFiscal(e_, d_).Log(texto); }
void RutinasReportesFiscales::LogOK() { BitacoraRutinaFiscal(e_, d_).LogOK(); }
void RutinasReportesFiscales::LogErrorImpresora() { BitacoraRutinaFiscal(e_, d_).LogErrorImpresora(); }

QString RutinasReportesFiscales::LineaPuertoNumerada() const {
  return QStringLiteral("Abrir conexion a puerto COM") + QString::number(puerto_);
}

bool RutinasReportesFiscales::AbrirPuerto(const QString& lineaPuerto, bool errorSiFalla) {
  Log(lineaPuerto);
  d_.Puerto(QStringLiteral("COM") + QString::number(puerto_));
  if (!d_.LoopAbrirPuerto(false)) {
    // The driver's own loop has told the user; the line still gets its end.
    if (errorSiFalla) {
      LogErrorImpresora();
    } else {
      e_.LogError();
      d_.AgregarUC(QStringLiteral("VENTANA -- Resultado ERROR"));
    }
    return false;
  }
  LogOK();
  return true;
}

bool RutinasReportesFiscales::Reintentar(bool ok) {
  // The printer may have acted on a command whose answer was lost: only
  // the same frame may go again, which the printer recognises and does not
  // carry out twice. A report is never sent afresh.
  while (!ok && d_.RespuestaPerdida()) {
    if (e_.Preguntar(QStringLiteral("La impresora fiscal no respondió. ¿Desea reintentar el último envío?"),
                     vb::RetryCancel | vb::Exclamation) != vb::Retry)
      break;
    ok = d_.ReintentarUltimoEnvio();
  }
  return ok;
}

bool RutinasReportesFiscales::Enviar(bool ok) {
  ok = Reintentar(ok);
  if (ok)
    LogOK();
  else
    LogErrorImpresora();
  return ok;
}

bool RutinasReportesFiscales::Cierre(const QString& letra, qint32 rango) {
  const bool z = letra.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0;
  if (tipo_ == TipoImpresoraFiscal::kBematech) {
    if (!AbrirPuerto(QStringLiteral("Abrir conexion a puerto serial"), true)) return false;
    Log(z ? QStringLiteral("Emitir cierre fiscal Z") : QStringLiteral("Emitir lectura fiscal X"));
    return Enviar(d_.ReporteCierre(letra, 0));
  }
  if (!AbrirPuerto(LineaPuertoNumerada(), EsInterfaz())) return false;
  Log(QStringLiteral("Generar Reporte"));
  const qint32 r = EsInterfaz() ? rango : 0;
  return Enviar(d_.ReporteCierre(letra, r));
}

bool RutinasReportesFiscales::PorFecha(const QDate& desde, const QDate& hasta, const QString& clase) {
  const QString linea = tipo_ == TipoImpresoraFiscal::kBematech ? QStringLiteral("Abrir conexion a puerto serial")
                                                                : LineaPuertoNumerada();
  if (!AbrirPuerto(linea, false)) return false;
  Log(QStringLiteral("Generar Reporte"));
  return Enviar(d_.ReporteFiscalFecha(desde.startOfDay(), hasta.startOfDay(), clase));
}

bool RutinasReportesFiscales::RangoZ(qint32 desde, qint32 hasta, bool soloMemoria, QStringList* campos) {
  const QString linea = tipo_ == TipoImpresoraFiscal::kBematech
                            ? QStringLiteral("Abrir conexion a puerto de comunicaciones")
                            : LineaPuertoNumerada();
  if (!AbrirPuerto(linea, EsInterfaz())) return false;
  Log(QStringLiteral("Realizar impresión"));
  // Only the Epson family reads a range from memory without printing it.
  const bool memoria = soloMemoria && tipo_ == TipoImpresoraFiscal::kEpson;
  const bool ok = Enviar(d_.ReporteZRango(desde, hasta, memoria));
  if (ok && memoria && campos) {
    campos->clear();
    if (auto* c = dynamic_cast<ICamposRespuestaFiscal*>(&d_))
      for (qint32 i = 1; i <= kCamposCopiaZ; ++i) campos->append(c->CampoRespuesta(i));
  }
  return ok;
}

bool RutinasReportesFiscales::DocumentoNoFiscal(const QString& texto, QString* serial) {
  if (!AbrirPuerto(LineaPuertoNumerada(), false)) return false;
  Log(QStringLiteral("Imprimir Documento No Fiscal"));
  if (!Reintentar(d_.ImprimirDNF(texto))) {
    LogErrorImpresora();
    return false;
  }
  // NPF542 printers do not tell their serial after a non-fiscal text.
  if (serial && tipo_ != TipoImpresoraFiscal::kNPF542) *serial = d_.SerialImpresora();
  LogOK();
  return true;
}

bool RutinasReportesFiscales::Copia(qint32 desde, qint32 hasta, const QString& clase) {
  if (!AbrirPuerto(LineaPuertoNumerada(), EsInterfaz())) return false;
  Log(QStringLiteral("Imprimir copia de Documento"));
  // Bematech saves the range from its memory to a file: invoices only.
  const QString c = tipo_ == TipoImpresoraFiscal::kBematech ? QStringLiteral("F") : clase;
  return Enviar(d_.ImprimirCopiaDocumentoNumero(desde, hasta, c));
}
