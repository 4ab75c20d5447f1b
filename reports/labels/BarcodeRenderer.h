#pragma once
#include <QString>

class LabelSurface;

// The barcode drawing of graphic labels: the symbol of `Caption` painted
// into an exact box of device pixels of a label surface, bars only (no
// human-readable line under them: the label prints the code itself).
//
// `BarcodeType` 8 is the type the label drawing asks for; it draws the
// symbology set with `Simbologia` (Code 128 unless the label settings name
// another).
class BarcodeRenderer {
 public:
  static constexpr int kTipoEtiqueta = 8;

  BarcodeRenderer();

  int BarcodeType() const { return tipo_; }
  void BarcodeType(int tipo) { tipo_ = tipo; }
  // Kept for the callers that set it: the symbol always fills the box it
  // is given.
  bool Scaling() const { return escalar_; }
  void Scaling(bool escalar) { escalar_ = escalar; }
  QString Caption() const { return valor_; }
  void Caption(const QString& valor) { valor_ = valor; }

  // The symbology drawn (a zint symbology number); Code 128 by default.
  int Simbologia() const { return simbologia_; }
  void Simbologia(int simbologia) { simbologia_ = simbologia; }
  static int SimbologiaCode128();

  // Paints the symbol of `Caption` into the box of `ancho` × `alto` device
  // pixels at (x, y). An empty value, an empty box or a value the
  // symbology cannot encode paints nothing; false then.
  bool PaintAt(LabelSurface& superficie, double x, double y, double ancho, double alto) const;

 private:
  int tipo_ = kTipoEtiqueta;
  bool escalar_ = false;
  QString valor_;
  int simbologia_;
};
