#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

#include "fichas/ui/FichaRegistro.h"

class ClavesAseguradora;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class clsDB;

// The insurers' settlement ("Pagos de Coberturas", card 92): the user
// enters an insurer's code and the card lists every executed authorisation
// of that insurer, with its patient, key, instalment and the instalment's
// amount, from which the clinic bills the insurer. It only reads. Each
// insurer shown replaces the list of the one before.
class frmAseguradorasPagosBaremos : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 92;
  static constexpr qint32 kPermiso = 26170;
  enum Columna { cCodigo, cFecha, cPlan, cPaciente, cClave, cCuota, cMonto, cBaremo, cServicio, cDescripcionServicio };
  static constexpr int kRolClave = Qt::UserRole;

  // Without db the program's database.
  explicit frmAseguradorasPagosBaremos(clsDB* db = nullptr, QWidget* parent = nullptr);
  ~frmAseguradorasPagosBaremos() override;

  // --- The card contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return codigo_; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return barra_; }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idAseguradora"); }

  // "(Nuevo)" while a record is being prepared, else the number.
  void EstablecerAgregar(bool v);
  qint32 NumeroCC() const { return numeroCC_; }

  void LlenarCoberturas();
  void MostrarNombreAseguradora();
  void LimpiarFicha();
  void VolverACodigo();
  void bCerrar_Click();

  QLabel* txtNombreAseguradora() const { return nombre_; }
  QLabel* lblCodigoServicio() const { return numero_; }
  QLabel* lbExplicacion() const { return explicacion_; }
  QTreeWidget* lv() const { return lista_; }
  QPushButton* Revisar() const { return revisar_; }
  QPushButton* bCerrar() const { return cerrar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void construir();

  clsDB* db_ = nullptr;
  std::unique_ptr<ClavesAseguradora> claves_;
  qint32 numeroCC_ = 0;
  QComboBox* codigo_ = nullptr;
  QLabel* nombre_ = nullptr;
  QLabel* numero_ = nullptr;
  QLabel* explicacion_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QPushButton* revisar_ = nullptr;
  QPushButton* cerrar_ = nullptr;
  QStatusBar* barra_ = nullptr;
};
