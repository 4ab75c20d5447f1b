#pragma once
#include <QDialog>

#include "items/FiltroQueryItems.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;
class clsDB;

// "Seleccionar Items": narrows the catalogue by a code range, a warehouse,
// a brand, a department class or a department and the serialised items,
// and gives its caller the SQL text of the selection (CadenaSQL). "&Aceptar"
// only hides the dialog so that the caller can read the selection;
// "&Cancelar" closes it. The preview shows the items with their prices in
// the shared search window.
class frmQueryItems : public QDialog {
  Q_OBJECT

 public:
  explicit frmQueryItems(clsDB& db, QWidget* parent = nullptr);

  // Fills the lists; false (the user was told) when one could not be read.
  bool LlenarCodigo();
  QString CadenaSQL(bool vOrdenar, bool ParaReporte) const;
  FiltroQueryItems::Criterios Criterios() const;
  bool Aceptado() const { return aceptado_; }

  void bVer_Click();
  void bAceptar_Click();
  void bCancelar_Click();

  QComboBox* cmbCodigoDesde() const { return desde_; }
  QComboBox* cmbCodigoHasta() const { return hasta_; }
  QComboBox* cmbDeposito() const { return deposito_; }
  QComboBox* cmbMarca() const { return marca_; }
  QComboBox* cmbClase() const { return clase_; }
  QComboBox* cmbDepartamento() const { return departamento_; }
  QCheckBox* chk(int i) const { return i == 0 ? serializados_ : nullptr; }
  QPushButton* bVer() const { return ver_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  QWidget* Picture1() const { return criterios_; }

 private:
  void HabilitarAceptar(bool habilitar);
  // Both ends of the code range over the whole catalogue, read as needed.
  bool llenarCodigos();
  bool llenar(QComboBox* c, const QString& sql, const QString& primero);

  clsDB& db_;
  QComboBox* desde_ = nullptr;
  QComboBox* hasta_ = nullptr;
  QComboBox* deposito_ = nullptr;
  QComboBox* marca_ = nullptr;
  QComboBox* clase_ = nullptr;
  QComboBox* departamento_ = nullptr;
  QCheckBox* serializados_ = nullptr;
  QPushButton* ver_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QWidget* criterios_ = nullptr;
  bool aceptado_ = false;
};
