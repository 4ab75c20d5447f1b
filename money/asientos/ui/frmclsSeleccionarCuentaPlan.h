#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Seleccionar Cuenta Destino": the accounts of the built-in plan that the
// session's company may use for a link type, with a search by name. The
// chosen row is copied into the host window's code and name boxes; a
// cancelled showing leaves the boxes and the chosen row as they were.
class frmclsSeleccionarCuentaPlan : public QDialog {
  Q_OBJECT

 public:
  explicit frmclsSeleccionarCuentaPlan(QWidget* parent = nullptr);
  ~frmclsSeleccionarCuentaPlan() override;

  bool BusquedaActiva = false;
  // The company whose links restrict the list; the session's by default.
  std::function<QString()> CompaniaActual;

  void Limpiar();
  void SetControles(QLineEdit* codigo, QLineEdit* nombre);
  // A row is selected.
  bool valido() const;
  // The stored code of the row (of the selected one when none is given);
  // empty with no row, and then with `avisar` the user is told.
  QString ClaveLV(QTreeWidgetItem* fila = nullptr, bool avisar = false) const;
  // Keeps the link type and refills the list.
  bool LlenarForm(qint32 tipo);
  // Selects the row of the stored code and brings it into view.
  void UbicarCuenta(const QString& guardado);
  // Refills the list, selecting the given code (else the one selected).
  bool LlenarListaCuentas(const QString& seleccionar);
  // The sub-trees the company is offered for the link type; empty for no
  // restriction. Kept for the last type asked.
  QStringList FiltroEnlacesCompania();
  int FilasCargadas() const { return filas_; }
  const QString& Plan() const { return plan_; }

  void bBuscar_Click();
  void bRestablecer_Click();
  void bSeleccionar_Click();
  void bCancelar_Click();

  QLineEdit* txtBuscar() const { return buscar_; }
  QTreeWidget* lvPlan() const { return lista_; }
  QPushButton* bBuscar() const { return bBuscar_; }
  QPushButton* bRestablecer() const { return bRestablecer_; }
  QPushButton* bSeleccionar() const { return bSeleccionar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  void AsignarSeleccion(bool copiar);
  void alCambiarFoco(QWidget* antes, QWidget* ahora);

  QLineEdit* buscar_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QPushButton* bBuscar_ = nullptr;
  QPushButton* bRestablecer_ = nullptr;
  QPushButton* bSeleccionar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QPointer<QLineEdit> codigo_;
  QPointer<QLineEdit> nombre_;
  QString plan_;
  qint32 tipo_ = -1;
  qint32 tipoCache_ = -2;
  QString companiaCache_;
  QStringList filtroCache_;
  int filas_ = 0;
  // The row chosen when the window was shown, brought back on cancel.
  QString alMostrar_;
  bool disenoLeido_ = false;
};
