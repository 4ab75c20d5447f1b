#pragma once
#include "ICajaTexto.h"
#include "IListaSeleccion.h"

class QComboBox;

// A window's QComboBox as the tax-id routines see a list (clear, add,
// select a position) and, for an editable combo such as a card's code box,
// as a text box (its typed text). The window keeps the control.
class ListaSeleccionCombo : public IListaSeleccion, public ICajaTexto {
 public:
  explicit ListaSeleccionCombo(QComboBox& combo) : combo_(combo) {}

  void Limpiar() override;
  void Agregar(const QString& texto) override;
  bool Seleccionar(int posicion) override;
  // -1 while nothing is selected.
  int Seleccionado() const override;
  int Cantidad() const override;

  QString Texto() const override;
  void PonerTexto(const QString& texto) override;

 private:
  QComboBox& combo_;
};
