#include "ServiciosTags.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

QString ServiciosTags::TextoTags(const QString&, const QString&, const QString&, int, const QString& textoSinTags,
                                 bool) {
  ObservadorRespaldos::anotar("ServiciosTags::TextoTags");
  return textoSinTags + QLatin1Char('.');
}

void ServiciosTags::EditarTags(const QString&, const QString&, const QString&, QWidget*, bool, const QString&,
                               const QString&, bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El editor de tags"));
}

QString ServiciosTags::MostrarTags(bool permiteEdicion, const QString& tecla) {
  if (!permiteEdicion) return QStringLiteral("Sin Tags");
  return QStringLiteral("Haga doble clic aquí o pulse ") + tecla + QStringLiteral(" para definir tags");
}

bool ServiciosTags::ExisteRegistro(const QString&, const QString&, const QString&, bool) {
  ObservadorRespaldos::anotar("ServiciosTags::ExisteRegistro");
  return false;
}
