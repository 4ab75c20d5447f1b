#pragma once
#include <QString>

#include "fichas/ui/FichaSinCodigo.h"
#include "numeracion/DatosCorrelativo.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class clsDB;

// "Definir Correlativos": the numbering master of one document kind of the
// current company and branch, series by series: its prefix, next number,
// whether the number is asked at issue time and the tax authority's
// numbering resolution. It edits existing rows only. Choosing another
// series shows that series' row; a save goes over the row shown, and is
// refused when somebody changed that row after it was shown.
class frmCambioCorrelativo : public FichaSinCodigo {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 43;
  static constexpr qint32 kPermiso = 26031;
  // Texts of the string table.
  static constexpr int kCambiadoPorOtro = 62100;
  static constexpr int kSerieVacia = 62101;
  static constexpr int kErrorActualizar = 15003;

  // Without a database the application's is used; without company or
  // branch the current ones.
  explicit frmCambioCorrelativo(clsDB* db = nullptr, const QString& compania = {}, const QString& sede = {},
                                QWidget* parent = nullptr);

  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_FocoPrimerCampo() override;
  void bGuardar_Click() override;
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Correlativos"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idDocumento"); }

  // Saves the values shown; false (with the reason shown) when a box
  // holds no valid number or the row could not be written.
  bool Local_GuardarRegistro();

  QComboBox* cmbSerie() const { return cmbSerie_; }
  QLineEdit* txtDescripcion() const { return txtDescripcion_; }
  QLineEdit* txtCorrelativo() const { return txtCorrelativo_; }
  QCheckBox* chkManual() const { return chkManual_; }
  QCheckBox* chkResolucion() const { return chkResolucion_; }
  QWidget* pbDian() const { return pbDian_; }
  QLineEdit* txtResolucion() const { return txtResolucion_; }
  QDateEdit* dtFecha() const { return dtFecha_; }
  QLineEdit* txtResolucionDesde(int i) const { return txtResolucionDesde_[i]; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void construir();
  bool CargarSerie(const QString& serie);
  void Mostrar(const DatosCorrelativo& d);
  // The number of a box, or the box keeps the focus and says why.
  std::optional<qint32> Numero(QLineEdit* caja);

  clsDB* db_;
  QString compania_, sede_;
  qint32 idDocumento_ = -1;
  DatosCorrelativo leido_;
  QString serieMostrada_;

  QComboBox* cmbSerie_ = nullptr;
  QLineEdit* txtDescripcion_ = nullptr;
  QLineEdit* txtCorrelativo_ = nullptr;
  QCheckBox* chkManual_ = nullptr;
  QCheckBox* chkResolucion_ = nullptr;
  QWidget* pbDian_ = nullptr;
  QLineEdit* txtResolucion_ = nullptr;
  QDateEdit* dtFecha_ = nullptr;
  QLineEdit* txtResolucionDesde_[2] = {};
};
