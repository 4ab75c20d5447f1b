#pragma once
#include <QDialog>
#include <QString>

#include <memory>

class IOyenteConteo;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class clsControlesFormProgreso;
class clsDB;
class clsDatosTransporteXML;

// "Lectura archivo de dispositivo": reads a count file that a counting
// device wrote. On its first showing it lets the user pick the transport
// package, checks the file it holds, hands every count line to the
// listener its opener set (IOyenteConteo) and, when every line was
// accepted, registers the file as applied and closes itself. Otherwise it
// stays open with the log of what happened until the user closes it.
//
// While it reads, the close box and Escape do nothing: the reading is
// never left half way with the window gone.
//
// The opener that keeps the lines in a transaction of its own turns the
// registration off (RegistrarAlTerminar(false)) and registers the file
// (Archivo()->RegistrarEnDB()) inside that transaction, so that the file
// counts as applied exactly when its lines are kept.
class frmTransporteConteo : public QDialog {
  Q_OBJECT

 public:
  static inline const QString kCaption = QStringLiteral("Lectura archivo de dispositivo");

  explicit frmTransporteConteo(clsDB& db, QWidget* parent = nullptr);
  ~frmTransporteConteo() override;

  // Who receives the lines (not owned).
  void Oyente(IOyenteConteo* oyente) { oyente_ = oyente; }
  // The package to read; empty: the user picks it.
  void RutaPaquete(const QString& ruta) { rutaPaquete_ = ruta; }
  void RegistrarAlTerminar(bool registrar) { registrar_ = registrar; }

  // Every line was handed over and accepted (and, unless turned off, the
  // file registered).
  bool LecturaOK() const { return lecturaOK_; }
  // The transport file read, once the reading has started.
  clsDatosTransporteXML* Archivo() const { return archivo_.get(); }
  // The file read, taken over by the opener that registers it later.
  std::unique_ptr<clsDatosTransporteXML> TomarArchivo();

  QPlainTextEdit* txtProceso = nullptr;
  QLabel* lblProceso = nullptr;
  QWidget* pbBarraProgreso = nullptr;
  QProgressBar* pBar01 = nullptr;
  QWidget* pbEtapa = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* bCerrar = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void Leer();

  clsDB& db_;
  IOyenteConteo* oyente_ = nullptr;
  QString rutaPaquete_;
  bool registrar_ = true;
  bool iniciado_ = false;
  bool leyendo_ = false;
  bool lecturaOK_ = false;
  std::unique_ptr<clsControlesFormProgreso> progreso_;
  std::unique_ptr<clsDatosTransporteXML> archivo_;
};
