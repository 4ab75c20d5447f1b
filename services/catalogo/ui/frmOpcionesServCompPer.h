#pragma once
#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "catalogo/OpcionesInstalacion.h"
#include "numeros/Monto.h"
#include "renglones/typeInstalacionServicio.h"

class FilaCategoriaInstalacion;
class FiltroCampos;
class IUbicadorPrecio;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class clsDB;

// The installation options dialog: one row per category of a composite
// service's template; the overall width and height, the position, the
// pieces and a discount; each row priced by choosing a candidate and
// checking it. The opener presets it with PrepararForm, shows it, and reads
// SeAcepto and then the result. Cancelling or closing gives no result.
class frmOpcionesServCompPer : public QDialog {
  Q_OBJECT

 public:
  explicit frmOpcionesServCompPer(clsDB& db, QWidget* parent = nullptr,
                                  std::shared_ptr<IUbicadorPrecio> precios = nullptr);
  ~frmOpcionesServCompPer() override;

  // Loads the item's template and lays out its rows; puts `previa` back
  // when `restaurar`, with `cantidad` pieces. False when the template has
  // no active category with candidates: the dialog is not to be shown.
  bool PrepararForm(const QString& idItem, bool restaurar, const typeInstalacionServicio& previa,
                    const Monto& cantidad);
  // Accepted with every required category priced.
  bool SeAcepto() const { return seAcepto_; }
  qint32 Piezas() const;
  void AplicarDescuento();
  typeInstalacionServicio Resultado() const;

  const OpcionesInstalacion& Motor() const { return motor_; }
  int NumeroFilas() const { return static_cast<int>(filas_.size()); }
  FilaCategoriaInstalacion* Fila(int i) const { return filas_.at(static_cast<size_t>(i)); }
  QLineEdit* txtDX() const { return dx_; }
  QLineEdit* txtDY() const { return dy_; }
  QLineEdit* txtUbicacion() const { return ubicacion_; }
  QLineEdit* txtDesc() const { return descuento_; }
  QLineEdit* txtCantP() const { return piezas_; }
  QLabel* lblTot(int i) const { return totales_.at(static_cast<size_t>(i)); }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }

 public slots:
  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void crearFilas();
  bool ActualizarFila(size_t i, bool marcada, bool conservar);
  void MostrarMontosFila(size_t i);
  void MostrarCajasFila(size_t i);
  void AplicarDimensiones();
  void CalcularTotales();
  void cambioCombo(size_t i);
  void clickCheck(size_t i);
  Monto leerMonto(const QLineEdit* e) const;
  qint64 leerEntero(const QLineEdit* e, qint64 predeterminado) const;
  QString enMascara(const Monto& m) const;

  OpcionesInstalacion motor_;
  FiltroCampos* filtro_ = nullptr;
  std::vector<FilaCategoriaInstalacion*> filas_;
  std::vector<bool> tecleada_;
  bool guardaCheck_ = false;
  bool guardaCombo_ = false;
  bool seAcepto_ = false;
  // The measures last applied to the rows.
  qint64 ancho_ = 0;
  qint64 alto_ = 0;

  QScrollArea* listado_ = nullptr;
  QWidget* contenido_ = nullptr;
  QLineEdit* dx_ = nullptr;
  QLineEdit* dy_ = nullptr;
  QLineEdit* ubicacion_ = nullptr;
  QLineEdit* descuento_ = nullptr;
  QLineEdit* piezas_ = nullptr;
  std::array<QLabel*, 3> totales_{};
  QLabel* granTotal_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
