/*
 * Supplies the product and company names, the program path and the date, each from the session's
 * objects or overrides when set and from a default otherwise.
 */
#include "ui/backstage/ContextoBackstage.h"

#include <QCoreApplication>

#include "clsZelVuzazir.h"

QString ContextoBackstage::producto() const {
  // An empty name counts as missing, just like a null zel.
  if (zel && !zel->NombreProducto().isEmpty()) return zel->NombreProducto();
  return QStringLiteral("Velmora");
}

QString ContextoBackstage::compania() const {
  if (zel && !zel->NombreCompania().isEmpty()) return zel->NombreCompania();
  return QStringLiteral("Velmora Systems");
}

QString ContextoBackstage::programa() const {
  return rutaPrograma.isEmpty() ? QCoreApplication::applicationFilePath() : rutaPrograma;
}

QDate ContextoBackstage::hoy() const { return fechaLocal ? fechaLocal() : QDate::currentDate(); }
