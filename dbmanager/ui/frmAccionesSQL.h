#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>

#include <memory>

#include "EjecutorAccionesSQL.h"
#include "IPresentacionAcciones.h"
#include "ParametrosAccionesSQL.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// "Acciones SQL": shows a creation or upgrade run of the script runner, its
// log and its progress. The window only presents; the work is the runner's.
class ZEL_DBCNXMANAGER_EXPORT frmAccionesSQL : public QDialog, public IPresentacionAcciones {
  Q_OBJECT
 public:
  explicit frmAccionesSQL(QWidget* parent = nullptr);
  ~frmAccionesSQL() override;

  // One run: shown modally (its showing starts the run), or run unseen for
  // an unattended caller or a maintenance run that is not interactive.
  static bool EjecutarAccionesSQL(ParametrosAccionesSQL& p);

  void Preparar(const ParametrosAccionesSQL& p);
  // The run; once per window.
  void Dale();

  bool Exito() const { return exito_; }
  bool HuboComandoEjecutado() const;
  const QString& NombreDatabase() const;
  EjecutorAccionesSQL* Ejecutor() const { return ejecutor_.get(); }

  QLabel* lblProceso() const { return lblProceso_; }
  QPlainTextEdit* txtProceso() const { return txtProceso_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QProgressBar* pBar01() const { return pBar01_; }

  void MostrarLog(const QString& log) override;
  void MostrarComando(const QString& texto) override;
  void PrepararProgreso(int minimo, int maximo, bool ocultar) override;
  void AvanzarProgreso(int valor) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void procesarEventos();

  QLabel* lblProceso_;
  QPlainTextEdit* txtProceso_;
  QWidget* Picture1_;
  QLabel* Label1_;
  QLabel* lblComando_;
  QProgressBar* pBar01_;
  QPushButton* bCerrar_;

  std::unique_ptr<EjecutorAccionesSQL> ejecutor_;
  ParametrosAccionesSQL parametros_;
  bool iniciado_ = false;
  bool enCurso_ = false;
  bool exito_ = false;
  bool procesando_ = false;
};
