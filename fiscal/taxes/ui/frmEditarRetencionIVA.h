#pragma once
#include <QDialog>

#include <functional>

#include "taxes/EditorRetencionIVA.h"

class QComboBox;
class QPushButton;
class QTreeWidget;
class clsDB;

// "Editar retención de IVA": a stored sale's, sale debit note's or
// purchase's tax rows with their withholding, and the scheme to set again.
// Accepting stores it all in one transaction; after a failure the window
// stays open so another scheme can be tried.
class frmEditarRetencionIVA : public QDialog {
  Q_OBJECT

 public:
  // Without a database the application's.
  explicit frmEditarRetencionIVA(clsDB* db = nullptr, QWidget* parent = nullptr);

  bool SeAcepto() const { return seAcepto_; }
  // At least one tax row is listed: the opener shows the window only then.
  bool Listo() const { return editor_.Listo(); }
  // The opener sets exactly one of the two.
  void idVenta(qint32 id);
  void idCuenta(qint32 id);

  // The withholding voucher of a sale (the sales module's window).
  std::function<void(qint32 idVenta)> asignarComprobante;

  EditorRetencionIVA& Editor() { return editor_; }
  QComboBox* cmbEsquemaRetencion() const { return cmbEsquemaRetencion_; }
  QTreeWidget* lvRete() const { return lvRete_; }
  QPushButton* bAsignarComprobante() const { return bAsignarComprobante_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void cargar();
  void aceptar();

  clsDB* db_;
  EditorRetencionIVA editor_;
  bool seAcepto_ = false;
  QComboBox* cmbEsquemaRetencion_ = nullptr;
  QTreeWidget* lvRete_ = nullptr;
  QPushButton* bAsignarComprobante_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
