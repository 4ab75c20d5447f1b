#pragma once
#include <QDate>
#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class clsRenglonESInventario;

// "Registrar Información de Capas": the lot number (and the expiry date
// where the lot carries one) of every goods line kept in lots, checked on
// "&Aceptar" against the stored lots through the line collection, which
// records each accepted lot on its line. Modal; SeAcepto tells whether the
// user accepted.
class frmRegistrarCapasInventario : public QDialog {
 public:
  enum Columna { kRenglon = 0, kCodigo, kUnidad, kDescripcion, kCant, kCosto, kLote, kVencimiento, kColumnas };

  explicit frmRegistrarCapasInventario(QWidget* dueno = nullptr);

  // Keeps the collection, inventory and direction and fills the grid.
  bool PrepararFormEsInventario(clsRenglonESInventario& renglones, const QString& inventario, bool esEntrada);
  // The collection asks its lots through this window from now on, the
  // window opened over `dueno`.
  static void Instalar(clsRenglonESInventario& renglones, QWidget* dueno);

  bool SeAcepto = false;

  // The two buttons, also reached by tests.
  void Aceptar();
  void Cancelar();

  QTableWidget* Rejilla() const { return rpLote_; }
  // A typed expiry: an empty text is no date; a text that is no date has
  // no value.
  static std::optional<QDate> LeerFecha(const QString& texto);

 private:
  void llenar();
  void celdaCambiada(QTableWidgetItem* celda);

  QLabel* label1_ = nullptr;
  QTableWidget* rpLote_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  clsRenglonESInventario* renglones_ = nullptr;
  QString inventario_;
  bool entrada_ = true;
  QString mascaraFecha_;
  bool llenando_ = false;
};
