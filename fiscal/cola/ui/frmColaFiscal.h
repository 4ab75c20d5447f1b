#pragma once
#include <QString>
#include <QWidget>

#include <memory>

#include "cola/BloqueoColaFiscal.h"
#include "cola/ServidorColaFiscal.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class clsDB;
class IImpresionVentaCola;

// The queue server's window: the first entries of the queue, the log of the
// last print, and the operator's commands. Every five seconds it refreshes
// the list and lets the server work off what waits; the server decides
// everything, the window only shows it.
class frmColaFiscal : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kIntervaloMs = 5000;

  frmColaFiscal(clsDB& db, std::shared_ptr<IImpresionVentaCola> impresora, const QString& idEstacion,
                const QString& carpetaEquipo = QString(), QWidget* parent = nullptr);
  ~frmColaFiscal() override;

  ServidorColaFiscal& Servidor() { return servidor_; }
  // One tick of the timer, also run by "Salir".
  void Tic();
  void ActualizarLista();

  QTreeWidget* Lista() const { return lvCola_; }
  QPushButton* BotonPausa() const { return bPausa_; }
  QPushButton* BotonLimpiar() const { return bLimpiar_; }
  QPushButton* BotonResetear() const { return bResetear_; }
  QPushButton* BotonZ() const { return bZ_; }
  QPushButton* BotonSalir() const { return bCancelar_; }
  QTimer* Temporizador() const { return timer_; }
  // The log of the last entry.
  QString Registro() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void MostrarPausa();
  void HabilitarComandosCola(bool habilitar);
  void Salir();
  void MostrarVentana();

  ServidorColaFiscal servidor_;
  BloqueoColaFiscal bloqueo_;
  bool seguir_ = true;
  bool ocioso_ = true;
  bool activada_ = false;
  bool cerrando_ = false;

  QTreeWidget* lvCola_ = nullptr;
  QPlainTextEdit* txtEventoImpresora_ = nullptr;
  QGroupBox* fraComandosImpresora_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QPushButton* bPausa_ = nullptr;
  QPushButton* bLimpiar_ = nullptr;
  QPushButton* bResetear_ = nullptr;
  QPushButton* bZ_ = nullptr;
  QTimer* timer_ = nullptr;
};
