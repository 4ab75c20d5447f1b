#pragma once
#include <QDialog>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QTableWidget;
class clsDB;

// The tax breakdown stored with one movement of the statement, read-only,
// with the documents issued for it: what the customer row menu's
// "Desglose de Impuestos" shows. A movement without stored taxes shows an
// empty list.
class frmDesgloseImpuestoMovimiento : public QDialog {
 public:
  frmDesgloseImpuestoMovimiento(clsDB& db, qint32 idMovimientoCuenta, QWidget* dueno = nullptr);

  // Shows it modally for a movement key above zero; nothing otherwise.
  static void Mostrar(clsDB& db, qint32 idMovimientoCuenta, QWidget* dueno = nullptr);

  QTableWidget* Lista() const { return lista_; }
  QLabel* Documentos() const { return documentos_; }

 private:
  void cargar(clsDB& db, qint32 idMovimientoCuenta);

  QLabel* documentos_ = nullptr;
  QTableWidget* lista_ = nullptr;
  QPushButton* cerrar_ = nullptr;
};
