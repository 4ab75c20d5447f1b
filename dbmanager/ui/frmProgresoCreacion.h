#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>

#include "IPresentacionAcciones.h"

class QLabel;
class QProgressBar;

// A small window over the program while a database is made from the
// scripts: what is made, the step under way and a progress bar. It appears
// with the run's first step (a question asked before stays alone on the
// screen) and takes no input; the run ends it by deleting it.
class ZEL_DBCNXMANAGER_EXPORT frmProgresoCreacion : public QDialog, public IPresentacionAcciones {
  Q_OBJECT
 public:
  explicit frmProgresoCreacion(const QString& texto, QWidget* parent = nullptr);
  ~frmProgresoCreacion() override;

  // Makes this window the one the connection manager shows (the wizard's
  // installation does it).
  static void Instalar();

  QLabel* lblTexto() const { return lblTexto_; }
  QLabel* lblPaso() const { return lblPaso_; }
  QProgressBar* pBar() const { return pBar_; }

  void MostrarLog(const QString& log) override;
  void MostrarComando(const QString& texto) override;
  void PrepararProgreso(int minimo, int maximo, bool ocultar) override;
  void AvanzarProgreso(int valor) override;

 protected:
  void reject() override;

 private:
  void aparecer();
  void refrescar();

  QLabel* lblTexto_;
  QLabel* lblPaso_;
  QProgressBar* pBar_;
  bool refrescando_ = false;
};
