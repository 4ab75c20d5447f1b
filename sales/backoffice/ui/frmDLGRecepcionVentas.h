#pragma once
#include <QDialog>
#include <QtGlobal>

#include <array>

class QComboBox;
class QPushButton;
class clsDB;
class CompletadorPrefijo;

// Before sales are received from a transport file: the general data of the
// sale to create (customer, salesperson, warehouse, price list), where the
// prices are taken from and what to do with an item without a price. The
// dialog only gathers the choices; they stay readable after it closes,
// whichever way it was closed.
class frmDLGRecepcionVentas : public QDialog {
 public:
  frmDLGRecepcionVentas(clsDB& db, const QString& usuario, const QString& vendedorAsignado, const QString& inventario,
                        QWidget* padre = nullptr);

  // Closed with Accept.
  bool Acepto() const { return acepto_; }
  // Every list could be filled.
  bool FormularioListo() const { return formularioListo_; }

  QString Cliente() const;
  QString Vendedor() const;
  QString Deposito() const;
  QString ListaPrecios() const;
  // 0 cost in the file, 1 retail price in the file, 2 the chosen list.
  int OrigenPrecio() const;
  // 0 typed by hand, 1 looked up in the other lists.
  int ReglaSinPrecio() const;

  QComboBox* cmbCodigo() const { return cmbCodigo_; }
  QComboBox* cmbPregunta(int i) const { return cmbPregunta_[static_cast<size_t>(i)]; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QComboBox* cmbCodigo_;
  QComboBox* cmbVendedor_;
  QComboBox* cmbDeposito_;
  QComboBox* cmbListaPrecios_;
  std::array<QComboBox*, 2> cmbPregunta_{};
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
  CompletadorPrefijo* completador_ = nullptr;
  bool acepto_ = false;
  bool formularioListo_ = false;
};
