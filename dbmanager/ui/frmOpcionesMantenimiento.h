#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>
#include <QSqlDatabase>
#include <array>

#include "OpcionesMantenimiento.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Opciones de mantenimiento": the working hours, the backup folders, the
// days kept, the scheduled task (the systemd timer) and the one-time space
// recovery of one database. An interactive maintenance shows it modally;
// the settings are stored in the database's VelmoraMantenimiento row.
class ZEL_DBCNXMANAGER_EXPORT frmOpcionesMantenimiento : public QDialog {
  Q_OBJECT
 public:
  explicit frmOpcionesMantenimiento(QWidget* parent = nullptr);
  ~frmOpcionesMantenimiento() override;

  // Keeps the lent connection and the settings read from it.
  void SetConexion(QSqlDatabase db, const OpcionesMantenimiento& opciones);

  bool IniciarMantenimiento = false;
  bool Cancelado = false;
  bool ApagarAlTerminar() const;
  bool RecuperarEspacio() const;
  const OpcionesMantenimiento& Opciones() const { return opciones_; }

  // Saving from the two save buttons; false leaves the window open.
  bool GuardarParametros(bool iniciarAhora);
  void CompactarCarpetas();
  void PestanaProgramar_Click();
  void PestanaCarpetas_Click();

  QTabWidget* TabControl1() const { return tabs_; }
  QComboBox* cmbJornada2(int i) const { return jornada_[i]; }
  QCheckBox* chkApagar() const { return chkApagar_; }
  QLineEdit* txtRuta(int i) const { return rutas_[i]; }
  QLineEdit* txtDiasPreservar() const { return dias_; }
  QPushButton* bAcciones(int i) const { return acciones_[i]; }
  QCheckBox* chkRecuperarEspacio() const { return chkRecuperar_; }
  QPushButton* bSoloGuardar() const { return bSoloGuardar_; }
  QPushButton* bGuardarEIniciar() const { return bGuardarEIniciar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void programar(bool activar);
  void explorar(int i);
  void enlace(const QString& destino);

  QSqlDatabase db_;
  OpcionesMantenimiento opciones_;
  QTabWidget* tabs_;
  std::array<QComboBox*, 2> jornada_{};
  QCheckBox* chkApagar_;
  std::array<QLineEdit*, 3> rutas_{};
  std::array<QPushButton*, 3> explorar_{};
  QLineEdit* dias_;
  std::array<QPushButton*, 2> acciones_{};
  QCheckBox* chkRecuperar_;
  QPushButton* bSoloGuardar_;
  QPushButton* bGuardarEIniciar_;
  QPushButton* bCancelar_;
};
