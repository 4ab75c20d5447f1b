/*
 * Turns a backup request into a short text, enciphers it into the option store and reads it back.
 * Guardar() and Leer() are the two ends of that path, with TextoPlano() and Interpretar() as exact
 * counterparts: a change to the layout must be made in both.
 */
#include "ui/backstage/SolicitudRespaldo.h"

#include "cifrado/clsEncriptor.h"
#include "opciones/clsOpcionManager.h"

QString SolicitudRespaldo::TextoPlano() const {
  // Backup granted and restore not gives "10" followed by the eight date digits, ten characters in
  // all.
  return QString(respaldo ? QLatin1Char('1') : QLatin1Char('0')) + (restauracion ? QLatin1Char('1') : QLatin1Char('0')) +
         fecha.toString(QStringLiteral("yyyyMMdd"));
}

QString SolicitudRespaldo::Cifrada() const { return clsEncriptor().Encrypt(TextoPlano()); }

bool SolicitudRespaldo::Guardar(clsOpcionManager& opciones, const QString& usuario, const QString& nombre) const {
  // The && stops at the first failed write, so later options are not attempted.
  const bool ok = opciones.SetOpcionA(eTareas_AutorRespaldoDB, usuario, true) &&
                  opciones.SetOpcionA(eTareas_RespaldoDB, Cifrada(), true) &&
                  opciones.SetOpcionA(eTareas_NombreAutorRespaldoDB, nombre, true);
  if (!ok) Limpiar(opciones);
  return ok;
}

bool SolicitudRespaldo::Interpretar(const QString& textoPlano, SolicitudRespaldo& solicitud) {
  // Only the two flags are required; a missing or malformed date still returns true, with an
  // invalid QDate.
  if (textoPlano.size() < 2) return false;
  solicitud.respaldo = textoPlano.at(0) == QLatin1Char('1');
  solicitud.restauracion = textoPlano.at(1) == QLatin1Char('1');
  solicitud.fecha = QDate::fromString(textoPlano.mid(2, 8), QStringLiteral("yyyyMMdd"));
  return true;
}

bool SolicitudRespaldo::Leer(clsOpcionManager& opciones, SolicitudRespaldo& solicitud) {
  QString cifrada = opciones.TextoOpcion(eTareas_RespaldoDB, true).trimmed();
  if (cifrada.isEmpty()) return false;
  bool exito = false;
  const QString plano = clsEncriptor().Decrypt(cifrada, exito);
  return exito && Interpretar(plano, solicitud);
}

bool SolicitudRespaldo::Limpiar(clsOpcionManager& opciones) {
  // Separate variables make both writes run even if the first fails.
  const bool a = opciones.SetOpcionA(eTareas_RespaldoDB, QString(), true);
  const bool b = opciones.SetOpcionA(eTareas_AutorRespaldoDB, QString(), true);
  return a && b;
}
