#include "ui/backstage/clsCanvasXAML.h"

#include <QDateTime>
#include <QRegularExpression>

#include "actualizacion/IActualizadorBaseDeDatos.h"
#include "actualizacion/IServiciosActualizacionLAN.h"
#include "actualizacion/UpdateEngineDB.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "nucleo/Core.h"
#include "ui/backstage/CanvasVelmora.h"
#include "ServiciosSeguridad.h"
#include "ServiciosServidorWeb.h"

namespace {
// Plain text into the page: escaped, and its line breaks kept as breaks.
QString enMarcado(const QString& texto) {
  static const QRegularExpression kSalto(QStringLiteral("\r\n|\r|\n"));
  return texto.toHtmlEscaped().replace(kSalto, QStringLiteral("<br/>"));
}
}  // namespace

clsCanvasXAML::clsCanvasXAML(clsDB* db) : db_(db) {}

QString clsCanvasXAML::Saludo(int hora) {
  // The night runs from seven in the evening until six in the morning: a
  // user logging in after midnight is greeted good night, not good morning.
  int numero = kCadenaBuenasTardes;
  if (hora >= 19 || hora < 6)
    numero = kCadenaBuenasNoches;
  else if (hora < 12)
    numero = kCadenaBuenosDias;
  return Core::CargarTextoRecurso(numero);
}

int clsCanvasXAML::horaServidor() const {
  QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  // Until security gives the server's clock, the database is asked itself.
  if (!ahora.isValid() && db_) ahora = ServiciosMantenimiento::FechaHoraServidor(*db_);
  if (!ahora.isValid()) ahora = QDateTime::currentDateTime();
  return ahora.time().hour();
}

void clsCanvasXAML::RefrescarContenido() {
  saludo_.clear();
  respaldo_.clear();
  if (db_) {
    clsRecordset rs;
    const QString sql = QStringLiteral("SELECT idUsuario, Descripcion, UltimoAcceso FROM Usuarios WHERE idUsuario = ") +
                        db_->Sintaxis().Strg(UsuarioActual::nombre());
    // Refreshed every half minute: a failure leaves the line empty and never
    // raises a message.
    if (db_->AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) {
      if (!rs.Eof()) saludo_ = Saludo(horaServidor()) + QLatin1Char(' ') + rs.Texto(QStringLiteral("Descripcion"));
      rs.Close();
    }
    auto servicios = IServiciosActualizacionLAN::NoDisponibles();
    auto actualizador = IActualizadorBaseDeDatos::NoDisponible();
    const VersionPrograma version;
    UpdateEngineDB motor(*db_, *servicios, *actualizador, version, QStringLiteral("Velmora"), QString());
    motor.EnEntornoDesarrollo = EnEntornoDesarrollo;
    respaldo_ = motor.AvisoRespaldo(false);
  }
  ultimoLote_ = Servicio<ServiciosServidorWeb>()->TextoUltimoLoteRecibido();
  transmision_ = Servicio<ServiciosServidorWeb>()->TextoSesionActiva();
}

QString clsCanvasXAML::ColorEncabezado(qint32 Tema) {
  return Tema != 0 ? QStringLiteral("#e5e9ee") : QStringLiteral("#c9d9ef");
}

QString clsCanvasXAML::Logotipo() { return CanvasVelmora::XamlLogotipo(false); }

QString clsCanvasXAML::CanvasCompleto() const {
  QString s = QStringLiteral("<div style=\"font-family:'Calibri';\">");
  s += QStringLiteral("<p style=\"margin-top:0px; margin-bottom:10px; font-size:20px; font-weight:bold;\">") +
       enMarcado(saludo_) + QStringLiteral("</p>");
  for (const QString* t : {&ultimoLote_, &transmision_, &respaldo_}) {
    if (t->isEmpty()) continue;
    s += QStringLiteral("<p style=\"margin-top:0px; margin-bottom:10px; font-size:14px;\">") + enMarcado(*t) +
         QStringLiteral("</p>");
  }
  s += QStringLiteral("</div>");
  return s;
}
