#include "IClasificacionContable.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

QList<IClasificacionContable::Tipo> IClasificacionContable::Tipos(const QStringList& /*codigos*/) const {
  ObservadorRespaldos::anotar("IClasificacionContable::Tipos");
  return {};
}

QList<IClasificacionContable::SubTipo> IClasificacionContable::SubTipos(const QString& /*tipo*/) const {
  ObservadorRespaldos::anotar("IClasificacionContable::SubTipos");
  return {};
}

QString IClasificacionContable::Etiqueta(const QString& tipo, const QString& subtipo) const {
  if (tipo.isEmpty()) return {};
  return subtipo.isEmpty() ? tipo : tipo + QStringLiteral(" / ") + subtipo;
}

std::optional<std::pair<QString, QString>> IClasificacionContable::Elegir(QWidget* /*dueno*/,
                                                                         const QStringList& /*codigos*/,
                                                                         bool /*noCancelar*/, const QString& /*tipo*/,
                                                                         const QString& /*subtipo*/) {
  ObservadorRespaldos::anotar("IClasificacionContable::Elegir");
  return std::nullopt;
}

QString IClasificacionContable::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QString::fromUtf8("La clasificación contable"));
}
