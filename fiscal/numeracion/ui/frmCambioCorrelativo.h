#pragma once
#include <QString>

#include "fichas/ui/FichaSinCodigo.h"
#include "numeracion/DatosCorrelativo.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class clsDB;

// "Definir Correlativos": the numbering master of one document kind of the
// current company and branch, series by series: its prefix, next number,
// the customers it numbers for, whether the number is asked at issue time
// and the tax authority's numbering resolution. Choosing another series
// shows that series' row; a save goes over the row shown, and is refused
// when somebody changed that row after it was shown.
//
// Opened without a record (the list's "Nuevo"), the card adds a series to
// a kind beside its default one: a Dominican shop keeps its tax-credit
// vouchers for taxpayers and its final-consumer vouchers for the rest, and
// each sale takes the series of its customer.
class frmCambioCorrelativo : public FichaSinCodigo {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 43;
  static constexpr qint32 kPermiso = 26031;
  // Texts of the string table.
  static constexpr int kCambiadoPorOtro = 62100;
  static constexpr int kSerieVacia = 62101;
  static constexpr int kErrorActualizar = 15003;
  static constexpr int kErrorAgregar = 15002;

  // Without a database the application's is used; without company or
  // branch the current ones.
  explicit frmCambioCorrelativo(clsDB* db = nullptr, const QString& compania = {}, const QString& sede = {},
                                QWidget* parent = nullptr);

  // Opened without a record: the user who may add starts a new series.
  bool LlenarCodigo() override;
  // The series to show first (the row chosen in the list) when the kind
  // has it.
  bool local_InfoAdicional(const QVariant& serie) override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  // A new series: the kind to choose, its code to type, the values of a
  // fresh series. False without the right to add or with no kind to number.
  bool NuevaSerie();
  void local_FocoPrimerCampo() override;
  void bGuardar_Click() override;
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Correlativos"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idDocumento"); }

  // Saves the values shown; false (with the reason shown) when a box
  // holds no valid number or the row could not be written.
  bool Local_GuardarRegistro();

  QComboBox* cmbSerie() const { return cmbSerie_; }
  // The kind of a new series, shown only while one is added.
  QComboBox* cmbDocumento() const { return cmbDocumento_; }
  // "Todos" (every customer), then the taxpayer types of the customer card.
  QComboBox* cmbTipoCliente() const { return cmbTipoCliente_; }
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
  void llenarTiposCliente();
  void ponerTipoCliente(const std::optional<qint32>& tipo);
  std::optional<qint32> tipoCliente() const;
  // The values on screen over `d`; false (the box told) when a number box
  // holds no valid number.
  bool LeerCampos(DatosCorrelativo& d);
  bool GuardarNuevaSerie();
  void modoNuevaSerie(bool nueva);
  // The number of a box, or the box keeps the focus and says why.
  std::optional<qint32> Numero(QLineEdit* caja);

  clsDB* db_;
  QString compania_, sede_;
  qint32 idDocumento_ = -1;
  DatosCorrelativo leido_;
  QString serieMostrada_;
  QString seriePedida_;

  QComboBox* cmbSerie_ = nullptr;
  QLabel* lblDocumento_ = nullptr;
  QComboBox* cmbDocumento_ = nullptr;
  QComboBox* cmbTipoCliente_ = nullptr;
  QLineEdit* txtDescripcion_ = nullptr;
  QLineEdit* txtCorrelativo_ = nullptr;
  QCheckBox* chkManual_ = nullptr;
  QCheckBox* chkResolucion_ = nullptr;
  QWidget* pbDian_ = nullptr;
  QLineEdit* txtResolucion_ = nullptr;
  QDateEdit* dtFecha_ = nullptr;
  QLineEdit* txtResolucionDesde_[2] = {};
};
