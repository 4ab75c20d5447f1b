#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;
class clsDB;
class clsZelVuzazir;
class ModeloElementosOcultos;

// Lists every hidden element of the database (items and sales staff), for
// export or a look at the event log. It changes nothing in the database;
// an element is brought back from its own record card.
class frmRecycle : public QDialog {
  Q_OBJECT
 public:
  frmRecycle(clsDB& db, const clsZelVuzazir& zel, QWidget* parent = nullptr);

  // Fills the list again.
  void LlenarLista();
  ModeloElementosOcultos& Modelo() { return *modelo_; }

 private:
  void exportar();
  void registroEventos();

  clsDB& db_;
  const clsZelVuzazir& zel_;
  ModeloElementosOcultos* modelo_;
  QTableView* lvRecycle_;
  // Keys keep counting across refreshes, so no key is ever repeated.
  qint64 contadorClaves_ = 0;
};
