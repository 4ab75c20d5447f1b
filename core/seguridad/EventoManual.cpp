/*
 * Normalises a hand-typed code and description and writes them to the event log under one fixed
 * event type; a query lists the codes already used.
 */
#include "seguridad/EventoManual.h"

#include "ServiciosSeguridad.h"

const QString EventoManual::kCodigoPredeterminado = QStringLiteral("DEF");

QString EventoManual::NormalizarCodigo(const QString& texto) { return texto.toUpper().left(kLargoCodigo).trimmed(); }

QString EventoManual::NormalizarDescripcion(const QString& texto) {
  return texto.trimmed().toUpper().left(kLargoDescripcion);
}

QString EventoManual::ConsultaCodigosUsados() {
  return QStringLiteral("SELECT DISTINCT NombreCorto FROM Eventos WHERE Tipo = ") + QString::number(kTipo) +
         QStringLiteral(" AND NombreCorto IS NOT NULL ORDER BY NombreCorto");
}

bool EventoManual::Registrar(const QString& codigo, const QString& descripcion) {
  QString c = NormalizarCodigo(codigo);
  // Tested after normalising, so a text that starts with five blanks, cut to those and trimmed to
  // nothing, gets the default too.
  if (c.isEmpty()) c = kCodigoPredeterminado;
  const QString d = NormalizarDescripcion(descripcion);
  if (d.isEmpty()) return false;
  return seguridad_.RegistrarEvento(kTipo, c, d, 0, QString(), 0, &db_, QString());
}
