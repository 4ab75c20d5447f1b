#include "IClasificacionContable.h"

#include "ServicioVecino.h"

QList<IClasificacionContable::Tipo> IClasificacionContable::Tipos(const QStringList& /*codigos*/) const { return {}; }

QList<IClasificacionContable::SubTipo> IClasificacionContable::SubTipos(const QString& /*tipo*/) const { return {}; }

QString IClasificacionContable::Etiqueta(const QString& tipo, const QString& subtipo) const {
  if (tipo.isEmpty()) return {};
  return subtipo.isEmpty() ? tipo : tipo + QStringLiteral(" / ") + subtipo;
}

std::optional<std::pair<QString, QString>> IClasificacionContable::Elegir(QWidget* /*dueno*/,
                                                                         const QStringList& /*codigos*/,
                                                                         bool /*noCancelar*/, const QString& /*tipo*/,
                                                                         const QString& /*subtipo*/) {
  return std::nullopt;
}

QString IClasificacionContable::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QString::fromUtf8("La clasificación contable"));
}
