#pragma once
#include <QDialog>

class ControladorImpresoraFiscal;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The fiscal printer window: the log of the current operation, its
// progress and the buttons of the mode. It only shows the controller and
// passes the user's clicks on; the printer work never runs here.
class frmImpresoraFiscal : public QDialog {
  Q_OBJECT

 public:
  explicit frmImpresoraFiscal(ControladorImpresoraFiscal& controlador, QWidget* parent = nullptr);

  QPlainTextEdit* Text1() const { return text1_; }
  QProgressBar* Progreso() const { return progreso_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QPushButton* bComando() const { return bComando_; }
  QPushButton* bConfigurar() const { return bConfigurar_; }
  QPushButton* bX() const { return bX_; }
  QPushButton* bZ() const { return bZ_; }
  QMenu* mnuComando() const { return mnuComando_; }

  // The look of the controller's mode: the caption and which buttons show.
  void PrepararModoVentana();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Cerrar();
  void Activar();
  // The reports and copies of the "Comandos" menu.
  void PrepararMenuComandos();
  // The maintenance commands of its "&Avanzado" submenu.
  void PrepararMenuAvanzado(QMenu* avanzado);

  ControladorImpresoraFiscal& c_;
  QPlainTextEdit* text1_ = nullptr;
  QProgressBar* progreso_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QPushButton* bComando_ = nullptr;
  QPushButton* bConfigurar_ = nullptr;
  QPushButton* bX_ = nullptr;
  QPushButton* bZ_ = nullptr;
  QMenu* mnuComando_ = nullptr;
  bool activado_ = false;
};
