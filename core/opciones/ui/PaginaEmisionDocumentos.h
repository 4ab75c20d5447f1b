#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

class QPushButton;

// Page 12 "Emisión de documentos": how sale documents are printed (serials,
// line order and description, columns), the warranty template, pro-formas on
// the fiscal printer, the width of plain-text documents, and the button to
// the document numbering records.
class PaginaEmisionDocumentos : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 12;

  explicit PaginaEmisionDocumentos(QWidget* parent = nullptr);

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  QCheckBox* chk29;  // DOCMODOSER
  QCheckBox* chk45;  // DOCFNOSER
  QComboBox* cmbDocOrdenRenglones;
  QComboBox* cmbDocPresentacionDesc;
  QComboBox* cmbDocColumnas;
  QLineEdit* txtStr2;  // warranty template
  QPushButton* bAbrirPlantilla;
  QCheckBox* chk40;
  QLineEdit* txtAnchoMaximoTextoPlano;
  QPushButton* bCorrelativo;

 private:
  void bAbrirPlantilla_Click();
  void bCorrelativo_Click();

  ContextoOpciones contexto_;
};
