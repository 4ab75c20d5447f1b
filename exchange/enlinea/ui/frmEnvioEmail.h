#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "enlinea/CartaCorreo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class clsDB;
class clsEnvioEmail;

// The e-mail window: the company's SMTP account (settings view, with the
// platform presets and a test message), a message to a customer, a
// supplier, the program's users or a free address (compose view) and the
// send itself (sending view). One window serves one message: prepared once,
// filled, shown modally, then unloaded by its caller.
class frmEnvioEmail : public QDialog {
  Q_OBJECT

 public:
  enum Vista : int { kVistaConfiguracion = 0, kVistaRedaccion = 1, kVistaEnviando = 2 };
  // Settings reached from the compose view need the options window's
  // saving right.
  static constexpr qint32 kPermisoConfigurar = 20068;

  explicit frmEnvioEmail(clsDB& db, QWidget* parent = nullptr);
  ~frmEnvioEmail() override;

  // Closes the window, except while the sending view is shown.
  void reject() override;

  // --- Settings (the options window's entry).
  bool PrepararConfiguracionOK();
  QString CampoDireccionEmail();
  void CampoDireccionEmail(const QString& v);
  QString CampoServidor();
  void CampoServidor(const QString& v);
  QString CampoUsuario();
  void CampoUsuario(const QString& v);
  QString CampoClave() const;
  void CampoClave(const QString& v);
  qint32 CampoPuerto();
  void CampoPuerto(qint32 v);
  bool CampoSSL() const;
  void CampoSSL(bool v);
  bool Verificar(bool AvisarError);
  bool CargarConfiguracion();
  void PrepararObjetoEnvio();
  void MostrarVista(int vista);
  void AplicarPlataforma(qint32 codigo);
  void FijarUsuarioPlataforma(bool fijo);
  qint32 PlataformaActual() const { return plataforma_; }
  int VistaActual() const;
  bool SoloParaConfigurar = false;

  // --- Composing (the callers' entry).
  bool PrepararFormDestinatarioOK(qint32 tipo, const QString& Clave, bool ReporteGerencial);
  void CuerpoMensaje_AgregarParrafo(const QString& Texto);
  void AgregarAdjunto(const QString& Ruta);
  QString Asunto;
  bool Enviado = false;

  // The recipient text of the current panel; the whole body as it is sent.
  QString Destinatarios() const;
  // The addresses typed besides the users, each once, in the order typed.
  QStringList OtrasDirecciones() const;
  QString CuerpoHTML();
  int PanelDestinatario() const { return panel_; }

  // The sender built for the last send or test (null before).
  clsEnvioEmail* ObjetoEnvio() const { return envio_.get(); }

 private:
  void construir();
  QWidget* construirConfiguracion();
  QWidget* construirRedaccion();
  QWidget* construirEnvio();
  void avisar(QWidget* caja, const QString& texto, bool AvisarError);
  void ordenar(QLineEdit* caja);
  void MostrarPanelDestinatario(int panel);
  void LlenarListasUsuarios();
  bool VerificarDestinatario(bool PermitirMensajes);
  bool ActualizarEmailRegistrado();
  QString CuerpoMensaje_Pie();
  void bGuardarParametros_Click();
  void bProbarEmail_Click();
  void bEnviarCorreo_Click();
  void Command2_Click();
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* e) override;

  clsDB& db_;
  QStackedWidget* vistas_ = nullptr;

  // Settings view.
  QComboBox* cmbPlataformaEmail = nullptr;
  QList<QLineEdit*> txtsmtp;
  QList<QLabel*> lblsmtp;
  QCheckBox* chkSSL = nullptr;
  QPushButton* bProbarEmail = nullptr;
  QPushButton* bGuardarParametros = nullptr;
  qint32 plataforma_ = 0;
  bool usuarioFijo_ = false;
  bool aplicandoPlataforma_ = false;
  bool claveAntigua_ = false;

  // Compose view.
  QStackedWidget* panelesDestinatario_ = nullptr;
  QLabel* lblExplicacionDestinatario = nullptr;
  QLineEdit* txtEmail = nullptr;
  // Addresses typed on the users' panel, separated by ";" or ",".
  QLineEdit* txtOtrasDirecciones = nullptr;
  QList<QPlainTextEdit*> txtNota;
  QList<QListWidget*> lbUsuarioDest;
  QPushButton* bEnviarCorreo = nullptr;
  QPushButton* Command2 = nullptr;
  int panel_ = 0;
  qint32 tipo_ = 0;
  QString clave_;
  QString nombre_;
  bool reporteGerencial_ = false;
  QStringList parrafos_;
  QStringList adjuntos_;
  QString pie_;
  bool pieCalculado_ = false;

  std::unique_ptr<clsEnvioEmail> envio_;
};
