#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

class QPushButton;

// Page 16 "Envío de e-mail": opens the SMTP settings of the e-mail window.
class PaginaEnvioEmail : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 16;

  explicit PaginaEnvioEmail(QWidget* parent = nullptr);

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override { aplicarEdicion(c.permitirEdicion); }
  bool Guardar(const ContextoOpciones&) override { return true; }

  QPushButton* bEnvioEmail;
};
