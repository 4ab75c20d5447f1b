#include "ArchivoConfiguracionReportes.h"

#include "EstadoReportes.h"

QString ArchivoConfiguracionReportes::RutaPredeterminada() { return {}; }
QString ArchivoConfiguracionReportes::Version() { return QStringLiteral("0.1"); }
ArchivoConfiguracionReportes::Lectura ArchivoConfiguracionReportes::Leer(const QString&, ColeccionConfiguraciones&) {
  return {};
}
ArchivoConfiguracionReportes::Lectura ArchivoConfiguracionReportes::LeerContenido(const QByteArray&,
                                                                                ColeccionConfiguraciones&) {
  return {};
}
QByteArray ArchivoConfiguracionReportes::Componer(const ColeccionConfiguraciones&) { return {}; }
bool ArchivoConfiguracionReportes::Escribir(const QString&, const ColeccionConfiguraciones&, QString*, int) {
  return false;
}
bool ArchivoConfiguracionReportes::GuardarConfiguracionReportes(EstadoReportes&, const QString&, const QString&) {
  return true;
}
