#pragma once
#include <QDialog>
#include <QString>

#include <functional>

#include "cuentas/IAvanceSaldos.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// The refresh of every cached balance on screen: the caption "Actualizando
// Saldos", the step under way with its progress over the step's parties,
// and the log of the steps. The refresh itself is the engine's
// (RefrescoSaldosCuentas), run once the window shows; the window cannot be
// closed while it runs and offers "Cerrar" once it is done.
class frmActualizacionSaldos : public QDialog, public IAvanceSaldos {
  Q_OBJECT
 public:
  // `proceso` runs the refresh with this window as its listener and says
  // whether it completed.
  explicit frmActualizacionSaldos(std::function<bool(IAvanceSaldos*)> proceso, QWidget* padre = nullptr);

  // Whether the refresh ran, and whether it completed.
  bool Ejecutado() const { return ejecutado_; }
  bool Completo() const { return completo_; }

  void Titulo(const QString& texto) override;
  void Paso(const QString& texto) override;
  void Progreso(int hechos, int total) override;
  void Registro(const QString& texto) override;

  QLabel* lblTitulo() const { return lblTitulo_; }
  QLabel* lblPaso() const { return lblPaso_; }
  QProgressBar* barra() const { return barra_; }
  QListWidget* lstRegistro() const { return lstRegistro_; }
  QPushButton* bCerrar() const { return bCerrar_; }

  // Runs the refresh now (the window does it by itself when shown).
  void Ejecutar();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void refrescarPantalla();

  std::function<bool(IAvanceSaldos*)> proceso_;
  QLabel* lblTitulo_ = nullptr;
  QLabel* lblPaso_ = nullptr;
  QProgressBar* barra_ = nullptr;
  QListWidget* lstRegistro_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QString pasoActual_;
  bool enCurso_ = false;
  bool ejecutado_ = false;
  bool completo_ = false;
};
