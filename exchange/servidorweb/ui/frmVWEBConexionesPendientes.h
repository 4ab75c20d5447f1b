#pragma once
#include <QDialog>

#include "servidorweb/ConexionesVWEB.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QTreeView;
class ModeloCandidatosVWEB;
class ModeloSesionesVWEB;
class clsDB;

// "Conexiones al Servidor VelmoraWeb": the databases that connected to the
// web-shop server, to be assigned to a point; the points' open sessions,
// refreshed every minute while their tab is shown, which may be closed by
// force; a point's call history; the points card and the items pending for
// the points. Assigning, clearing the unassigned connections and closing a
// session need right 535. Every question comes before the database is
// written, every message after.
class frmVWEBConexionesPendientes : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kIntervaloMs = 60 * 1000;
  static constexpr qint32 kFichaPuntos = 82;

  explicit frmVWEBConexionesPendientes(clsDB& db, QWidget* parent = nullptr);
  ~frmVWEBConexionesPendientes() override;

  // The window shown modally over the owner on the application's database.
  static void Mostrar(QWidget* dueno);

  QTabWidget* TabControl1() const { return tab_; }
  QTreeView* lvConexiones() const { return lvConexiones_; }
  QTreeView* lvSesiones() const { return lvSesiones_; }
  QComboBox* cmbPuntoVWeb() const { return cmbPuntoVWeb_; }
  QPushButton* cmdAsignar() const { return cmdAsignar_; }
  QPushButton* bRefrescarConexiones() const { return bRefrescarConexiones_; }
  QPushButton* PushButton2() const { return PushButton2_; }
  QPushButton* PushButton1() const { return PushButton1_; }
  QPushButton* bForzarCierre() const { return bForzarCierre_; }
  QPushButton* bConfigurarPuntos() const { return bConfigurarPuntos_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QTimer* Timer1() const { return timer_; }
  const ModeloCandidatosVWEB* ModeloConexiones() const { return modeloConexiones_; }
  const ModeloSesionesVWEB* ModeloSesiones() const { return modeloSesiones_; }
  QString SesionSeleccionada() const { return sesion_; }
  // How many times the sessions were read (a refresh the timer skipped
  // leaves it as it was).
  int RecargasSesiones() const { return recargasSesiones_; }

 protected:
  void done(int r) override;

 private:
  void EstablecerSesionSeleccionada(const QString& clave);
  void CargarPuntos();
  bool ObtenerConexionSeleccionada(ConexionesVWEB::ClaveCandidato& clave, QString& punto);
  void RefrescarConexiones();
  void MostrarHistorialPunto(const QString& idPunto);
  void RefrescarSesiones();
  void PasoTemporizador();
  bool Permitido();

  void cmdAsignar_Click();
  void PushButton2_Click();
  void bForzarCierre_Click();
  void lvConexiones_DblClick();
  void lvSesiones_Click();
  void lvSesiones_DblClick();
  void bConfigurarPuntos_Click();

  clsDB& db_;
  ConexionesVWEB conexiones_;
  QTabWidget* tab_ = nullptr;
  QTreeView* lvConexiones_ = nullptr;
  QTreeView* lvSesiones_ = nullptr;
  QStackedWidget* pilaSesiones_ = nullptr;
  QLabel* lblActualizando_ = nullptr;
  QComboBox* cmbPuntoVWeb_ = nullptr;
  QPushButton* cmdAsignar_ = nullptr;
  QPushButton* bRefrescarConexiones_ = nullptr;
  QPushButton* PushButton2_ = nullptr;
  QPushButton* PushButton1_ = nullptr;
  QPushButton* bForzarCierre_ = nullptr;
  QPushButton* bConfigurarPuntos_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QTimer* timer_ = nullptr;
  ModeloCandidatosVWEB* modeloConexiones_ = nullptr;
  ModeloSesionesVWEB* modeloSesiones_ = nullptr;
  QString sesion_;
  bool ocupado_ = false;
  bool guardado_ = false;
  int recargasSesiones_ = 0;
};
