#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;

// The small progress display of an exchange's posting: its message and
// one line per step, shown over the exchange window while the goods
// documents are posted. It only shows: nothing here asks or waits, so it
// may stay up while a posting's transaction is open.
class DialogoSincronizacionCambio : public QDialog {
  Q_OBJECT

 public:
  DialogoSincronizacionCambio(const QString& mensaje, QWidget* padre = nullptr);

  void Mostrar();
  void Agregar(const QString& paso);
  void Terminar();

  QListWidget* lstLog() const { return log_; }

 private:
  void refrescar();

  QLabel* mensaje_ = nullptr;
  QListWidget* log_ = nullptr;
};
