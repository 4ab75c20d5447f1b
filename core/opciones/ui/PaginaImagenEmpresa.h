#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

#include <memory>

class QPushButton;
class IImagenesOpciones;

// Page 15 "Imagen de la Empresa": the company's logo, kept in the image
// store under the current company's code, for printed documents.
class PaginaImagenEmpresa : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 15;

  explicit PaginaImagenEmpresa(QWidget* parent = nullptr);
  ~PaginaImagenEmpresa() override;

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  QLabel* pbpbFoto;
  QPushButton* bFotoCompania;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void PrepararImagenCompania();
  void adquirir();

  std::unique_ptr<IImagenesOpciones> imagen_;
};
