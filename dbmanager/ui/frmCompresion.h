#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// "Compresión de Archivos": packs one file into a zip archive, or takes one
// file out of one, showing what it does; the work is ArchivoZip's. The
// caller sets the properties and shows the window modally: the run starts
// when it is first shown, a successful run hides the window at once, a
// failed one stays with its error until the button is pressed. Estado()
// says how it ended.
class ZEL_DBCNXMANAGER_EXPORT frmCompresion : public QDialog {
  Q_OBJECT
 public:
  // Asks for the archive's user name and password after a wrong one; false
  // when the user cancels.
  using Credenciales = std::function<bool(QString& usuario, QString& clave)>;

  explicit frmCompresion(QWidget* parent = nullptr);
  ~frmCompresion() override;

  bool SinConfirmarComentario() const { return sinConfirmarComentario_; }
  void SinConfirmarComentario(bool v) { sinConfirmarComentario_ = v; }
  void Origen(const QString& v) { origen_ = v; }
  void Destino(const QString& v) { destino_ = v; }
  bool Estado() const { return estado_; }
  // Kept in lower case.
  void Password(const QString& v) { password_ = v.toLower(); }
  QString Password() const { return password_; }
  QString Comentario() const { return comentario_; }
  void Comentario(const QString& v) { comentario_ = v; }
  void Zipping(bool v) { zipping_ = v; }
  void ExtraerARuta(const QString& v) { extraerARuta_ = v; }
  void EstablecerCredenciales(Credenciales c) { credenciales_ = std::move(c); }

  // The result of the last run (0 success, else ArchivoZip's code).
  int Resultado() const { return resultado_; }
  QLabel* lblbEstado() const { return lblbEstado_; }
  QPushButton* bCerrar() const { return bCerrar_; }

  // The run, once (showing the window calls it).
  void Ejecutar();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  bool preguntarCredenciales(QString& usuario, QString& clave);

  QLabel* lblbEstado_ = nullptr;
  QProgressBar* ProgressBar1_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  Credenciales credenciales_;
  bool sinConfirmarComentario_ = false;
  QString origen_, destino_, password_, comentario_, extraerARuta_;
  bool zipping_ = true;
  bool estado_ = false;
  bool iniciado_ = false;
  bool trabajando_ = false;
  bool abortar_ = false;
  int resultado_ = -1;
};
