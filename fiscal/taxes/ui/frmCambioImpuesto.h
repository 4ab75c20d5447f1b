#pragma once
#include <QString>

#include <functional>

#include "fichas/ui/FichaSinCodigo.h"
#include "taxes/AlmacenTasasImpuesto.h"

class QCheckBox;
class QLineEdit;
class clsDB;
class clsImpuesto;

// "Definir Impuesto": the installation's value-added tax, its three current
// rates, the two withholding percentages, the free-zone setting and whether
// the company withholds. It has no code box: it always shows the current
// settings, and a save rewrites them in one transaction; the application's
// tax engine is then loaded again so documents opened afterwards use the
// new rates.
class frmCambioImpuesto : public FichaSinCodigo {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 42;
  static constexpr qint32 kPermiso = 26029;
  static constexpr qint32 kCajas = 5;

  // Without a database the application's; without a company the current one.
  explicit frmCambioImpuesto(clsDB* db = nullptr, const QString& compania = {}, QWidget* parent = nullptr);

  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_FocoPrimerCampo() override;
  void bGuardar_Click() override;
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Impuestos"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idImpuesto"); }

  // Saves what is shown; false (the reason shown when avisar) when the
  // values are refused or a statement failed.
  bool Local_GuardarRegistro(bool avisar = true);

  QLineEdit* txtDescripcion() const { return txtDescripcion_; }
  QLineEdit* txtAlicuota(int i) const { return txtAlicuota_[i]; }
  QCheckBox* chkZonaLibre() const { return chkZonaLibre_; }
  QCheckBox* chkRetieneIVA() const { return chkRetieneIVA_; }
  // The save's steps, for a test to fail one of them.
  AlmacenTasasImpuesto& Almacen() { return almacen_; }
  // Called after a successful save (the application reloads its rates).
  std::function<void()> alGuardar;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void Mostrar(const DatosTasasImpuesto& d);
  // The values typed, or the box that holds no percent keeps the focus.
  std::optional<DatosTasasImpuesto> Leidos();

  clsDB* db_;
  QString compania_;
  // The company's country: the words of the captions and whether the third
  // class is the general rate plus the additional tax.
  QString pais_;
  AlmacenTasasImpuesto almacen_;
  QLineEdit* txtDescripcion_ = nullptr;
  QLineEdit* txtAlicuota_[kCajas] = {};
  QCheckBox* chkZonaLibre_ = nullptr;
  QCheckBox* chkRetieneIVA_ = nullptr;
};
