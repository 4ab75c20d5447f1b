/*
 * Forwards the IListaSeleccion calls to a QComboBox it does not own. Once the combo is destroyed
 * the QPointer is null: writes do nothing and reads answer like an empty list.
 */
#pragma once
#include <QComboBox>
#include <QPointer>

#include "IListaSeleccion.h"

// One of the card's taxpayer lists as the taxpayer identity fills and
// selects it.
class ListaRifCliente : public IListaSeleccion {
 public:
  explicit ListaRifCliente(QComboBox* lista) : lista_(lista) {}
  void Limpiar() override {
    if (lista_) lista_->clear();
  }
  void Agregar(const QString& texto) override {
    if (lista_) lista_->addItem(texto);
  }
  bool Seleccionar(int posicion) override {
    // A refused position leaves the current selection as it was.
    if (!lista_ || posicion < 0 || posicion >= lista_->count()) return false;
    lista_->setCurrentIndex(posicion);
    return true;
  }
  int Seleccionado() const override { return lista_ ? lista_->currentIndex() : -1; }
  int Cantidad() const override { return lista_ ? lista_->count() : 0; }

 private:
  QPointer<QComboBox> lista_;
};
