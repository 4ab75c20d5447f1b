#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

// Page 5 "Renglones": whether new lines are grouped in each sales window.
// The ordering group is not offered yet: it stays disabled and clear, and
// saving stores 0 for it.
class PaginaRenglones : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 5;

  explicit PaginaRenglones(QWidget* parent = nullptr);

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  QCheckBox* chk13;  // group: office sales
  QCheckBox* chk12;  // group: point of sale
  QCheckBox* chk11;  // group: stock in and out
  QCheckBox* chk16;  // order: office sales
  QCheckBox* chk15;  // order: point of sale
  QCheckBox* chk14;  // order: stock in and out
};
