#pragma once
#include <QDate>
#include <QDialog>
#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTreeWidget;
class clsDB;
class EntornoNavegadorServicios;

// "Consulta de Disponibilidad": for one agenda day, the elements to occupy
// (or the services) that are free and those taken by the open orders on
// that day. "&Agregar" hands a free item back to the order window; the
// window only hides, and its opener reads the answer.
class frmDisponibilidad : public QDialog {
  Q_OBJECT
 public:
  frmDisponibilidad(clsDB& db, std::shared_ptr<EntornoNavegadorServicios> entorno, QWidget* padre = nullptr);
  ~frmDisponibilidad() override;

  QString ItemSeleccionado() const { return itemSeleccionado_; }
  bool UsoInterno() const { return usoInterno_; }
  QDate FechaDesde() const;
  void FechaDesde(const QDate& d);

  void Consultar();
  void Agregar();
  void Cancelar();
  void MoverFecha(int unidad, bool arriba);

  QDateEdit* dtAgenda = nullptr;
  QLabel* lblDiaSemana = nullptr;
  QRadioButton* opElementos = nullptr;
  QRadioButton* opServicios = nullptr;
  QTabBar* TabServicio = nullptr;
  QTreeWidget* lvDisponibilidad = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QPushButton* cmdAgregar = nullptr;
  QPushButton* cmdCancelar = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void construir();

  clsDB& db_;
  std::shared_ptr<EntornoNavegadorServicios> entorno_;
  QString itemSeleccionado_;
  bool usoInterno_ = false;
  // The last query ran on "Disponibles"; absent before the first.
  bool consultadoDisponibles_ = false;
};
