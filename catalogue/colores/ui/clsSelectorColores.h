#pragma once
#include <QList>
#include <QString>

#include "colores/AlmacenColores.h"

class QComboBox;
class QWidget;
class clsDB;

// The colour list of a window: the catalogue loaded once, each entry drawn
// as a swatch of the colour and its name, the stored key selected and given
// back as an SQL literal, and the add-or-rename dialog of the button beside
// the list. The entry's value (its key, empty for "(No Aplica)") is the
// combo's item data; its markup text is kept under kRolMarcado.
class clsSelectorColores {
 public:
  static constexpr int kRolMarcado = Qt::UserRole + 1;

  explicit clsSelectorColores(clsDB& db) : db_(db) {}

  bool LlenarColor();
  void LlenarComboBox(QComboBox* cmb, bool Recargar = false, bool NoObligatorio = false);
  // Exact, case-sensitive comparison of the keys; the last match wins. An
  // empty key selects the first entry.
  bool EstablecerColor(const QString& NuevoColor, QComboBox* cmb);
  // The selected colour as a literal, Null for "(No Aplica)" or none.
  QString ValorSQL(QComboBox* cmb) const;
  void BotonModificarColor(QWidget* Padre, QComboBox* cmb, bool NoObligatorio = false);

  int CantidadColores() const { return static_cast<int>(colores_.size()); }
  bool Cargado() const { return cargado_; }

 private:
  clsDB& db_;
  QList<ColorCatalogo> colores_;
  bool cargado_ = false;
};
