#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

class QPushButton;

// Page 14 "Alícuota IVA": opens the VAT rate records, which take effect at once.
class PaginaAlicuotaIVA : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 14;
  static const QString kClaveAlicuotas;  // "123"

  explicit PaginaAlicuotaIVA(QWidget* parent = nullptr);

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override { aplicarEdicion(c.permitirEdicion); }
  bool Guardar(const ContextoOpciones&) override { return true; }

  QPushButton* bIVA;
};
