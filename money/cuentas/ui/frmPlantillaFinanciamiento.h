#pragma once
#include <QDialog>
#include <QString>

#include "cuentas/PlantillaFinanciamiento.h"

class QLabel;
class QLineEdit;
class QPushButton;
class FiltroCampos;
class clsDB;
struct ClavePrecioItem;

// "Predeterminar Condiciones de Financiamiento": the financing template of
// one price row, created, changed or discarded. The prices window opens it
// for the selected price row and reads its list again afterwards.
class frmPlantillaFinanciamiento : public QDialog {
  Q_OBJECT
 public:
  explicit frmPlantillaFinanciamiento(clsDB& db, QWidget* parent = nullptr);

  // The prices window's opener: prepares the row and shows the window
  // modally; false when nothing was shown.
  static bool Abrir(clsDB& db, const ClavePrecioItem& clave, QWidget* dueno);

  // True when the row exists with a base price above 0; only then is the
  // window shown.
  bool Local_PrepararForm(const QString& idItem, const QString& idLista, const QString& idUnidad, const QString& inv,
                          const QString& lote = QString());

  void bGuardar_Click();
  void bBorrar_Click();
  void bCancelar_Click();

  const PlantillaFinanciamiento& Plantilla() const { return plantilla_; }
  QLabel* lblPrecio() const { return lblPrecio_; }
  QLineEdit* txtPrecioSinIVA() const { return precio_; }
  QLineEdit* txtInicial() const { return inicial_; }
  QLineEdit* txtCuotas() const { return cuotas_; }
  QLabel* lblPorcentaje() const { return porcentaje_; }
  QLabel* lbMontoCuota() const { return montoCuota_; }
  QPushButton* bGuardar() const { return guardar_; }
  QPushButton* bBorrar() const { return borrar_; }
  QPushButton* bCancelar() const { return cancelar_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void mostrar();

  clsDB& db_;
  PlantillaFinanciamiento plantilla_;
  QString mascara_;
  FiltroCampos* filtro_ = nullptr;
  QLabel* lblPrecio_ = nullptr;
  QLineEdit* precio_ = nullptr;
  QLineEdit* inicial_ = nullptr;
  QLineEdit* cuotas_ = nullptr;
  QLabel* porcentaje_ = nullptr;
  QLabel* montoCuota_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* borrar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
