/*
 * Keeps a key and a balanced mark beside each record of the base report model, matched by record
 * number, so records must be added and cleared through these methods to stay aligned.
 */
#include "asientos/ModeloListadoPreAsientos.h"

#include <QColor>

void ModeloListadoPreAsientos::Limpiar() {
  QuitarTodo();
  claves_.clear();
  cuadrados_.clear();
}

RegistroReport& ModeloListadoPreAsientos::AgregarRenglon(const QString& clave) {
  claves_ << clave;
  cuadrados_.push_back(false);
  return AgregarRegistro();
}

void ModeloListadoPreAsientos::MarcarRenglonCuadrado(int registro) {
  if (registro < 0 || registro >= static_cast<int>(cuadrados_.size())) return;
  cuadrados_[static_cast<size_t>(registro)] = true;
  RegistroCambiado(registro);
}

bool ModeloListadoPreAsientos::EsCuadrado(int registro) const {
  return registro >= 0 && registro < static_cast<int>(cuadrados_.size()) && cuadrados_[static_cast<size_t>(registro)];
}

QVariant ModeloListadoPreAsientos::data(const QModelIndex& index, int role) const {
  // A grid row is not a record number, so it is translated first; a result out of range keeps the
  // base colour.
  if (role == Qt::ForegroundRole && index.isValid() && EsCuadrado(RegistroDeFila(index.row())))
    return QColor(0, 0, 255);
  return ModeloReport::data(index, role);
}
