#pragma once
#include "labels/BarcodeRenderer.h"
#include "labels/ui/DialogoImpresionEtiquetas.h"

class QComboBox;
class QLabel;

// "Imprimir Etiquetas" in graphic mode: how many labels, the price list of
// the printed price, the label format (with a live preview of a sample
// label drawn by the engine), the shortest alternate code and the sizes of
// patterns. Its opener gives it the engine, lets it fill its lists, shows
// it modally and reads Aceptado and the controls after it hid itself.
class frmDlgEtiquetas_01 : public DialogoImpresionEtiquetas {
  Q_OBJECT

 public:
  explicit frmDlgEtiquetas_01(QWidget* parent = nullptr);
  ~frmDlgEtiquetas_01() override;

  bool CodigosCargados() const { return codigosCargados_; }

  // The price lists ("DEF" preferred), the four formats with the stored
  // one selected, the two boxes from their options, then the preview.
  void LlenarCodigos();
  // The sample label in the current format.
  void DibujarMuestra();
  // The three options as the dialog leaves them; always true.
  bool ValidarYGuardarOpciones();

  QLabel* Label1 = nullptr;
  QComboBox* cmbFormato = nullptr;
  QLabel* lbl3 = nullptr;
  QLabel* pbBArcode = nullptr;
  // Draws the preview's barcode for the engine.
  BarcodeRenderer BarcodeX;

 protected:
  bool ValidarAntesDeAceptar() override { return ValidarYGuardarOpciones(); }
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool codigosCargados_ = false;
};
