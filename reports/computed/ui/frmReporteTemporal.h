#pragma once
#include <QDateTime>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "computed/IVentanaReporteTemporal.h"

class EjecucionReporteTemporal;
class FiltroCampos;
class IAplicacion;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class clsControlesFormProgreso;
class clsDB;

// "Generación de Reporte": the options of one long computed report, then
// its run with the progress the builder reports. The builder's questions
// come first, on this thread; then it fills its table on a worker with a
// connection of its own while the window shows the bar. Meanwhile the
// window refuses to close, and Cancelar stays available: it stops the
// builder and rolls its rows back. The errors the run met are shown once,
// when it is over. The window serves one run and hides itself at the end,
// on Cancelar and on the close box; its opener reads it and lets it go.
class frmReporteTemporal : public QDialog, public IVentanaReporteTemporal {
  Q_OBJECT

 public:
  static constexpr int kTextoAceptar = 101;
  static constexpr int kTextoCancelar = 102;
  static constexpr int kAnnoMinimo = 2000;
  static constexpr int kAnnoMaximo = 3000;

  frmReporteTemporal(IAplicacion& aplicacion, clsDB& db, QWidget* parent = nullptr);
  ~frmReporteTemporal() override;

  // --- IVentanaReporteTemporal.
  void TipoAccion(const QString& accion) override;
  QString TipoAccion() const override { return tipoAccion_; }
  void IdInstancia(const QString& id) override { idInstancia_ = id; }
  QString IdInstancia() const override { return idInstancia_; }
  void TablaTemporal(const QString& tabla) override { tablaTemporal_ = tabla; }
  QString TablaTemporal() const override { return tablaTemporal_; }
  void MostrarModal() override;
  QString IdResultado() const override { return idResultado_; }
  QString Descriptor() const override { return descriptor_; }

  // A builder is running.
  bool EnCurso() const { return enCurso_; }

  // The local clock the default period is taken from when the action is
  // set (a test sets its own first).
  std::function<QDateTime()> Reloj;

  // Makes it the generation window of the computed report tables.
  static void Instalar();

  QFrame* pbOpciones[3] = {};
  QCheckBox* chkOP1[2] = {};
  QComboBox* cmbOP2Mes = nullptr;
  QLineEdit* txtOP2Anno = nullptr;
  QFrame* pbBarraProgreso = nullptr;
  QProgressBar* pBar01 = nullptr;
  QLabel* lblProceso = nullptr;
  QPushButton* bAceptar = nullptr;
  QPushButton* bCancelar = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void MostrarOpciones(int n);
  void OcultarOpciones();
  void EjecutarAccion();
  void bCancelar_Click();
  void alTerminar();

  IAplicacion& aplicacion_;
  clsDB& db_;
  QString tipoAccion_;
  QString idInstancia_;
  QString tablaTemporal_;
  QString idResultado_;
  QString descriptor_;
  bool enCurso_ = false;
  bool ejecutada_ = false;
  FiltroCampos* filtro_ = nullptr;
  std::unique_ptr<clsControlesFormProgreso> Progreso;
  EjecucionReporteTemporal* ejecucion_ = nullptr;
};
