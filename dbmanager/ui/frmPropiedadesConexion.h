#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

#include "ServidorLocal.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// The connection wizard: leads the person who installs the program through
// the one database connection this computer uses and ends by saving it as
// the only entry of the connections file. This computer works alone on the
// embedded database, serves the database to the others (the server is set
// up through the root helper, once), or joins a server as an additional
// workstation with the daily login; an expert can type the connection
// string instead.
//
// Pages: 0 the cover, 1 how to use the wizard, 2 how this computer works,
// 5 the connection string, 6 create, link or restore, 9 the server, 11 the
// database and the daily login; the final cover closes it.
class ZEL_DBCNXMANAGER_EXPORT frmPropiedadesConexion : public QDialog {
  Q_OBJECT
 public:
  enum Boton { bAtras = 0, bSiguiente = 1, bFinalizar = 2, bCancelar = 3 };
  static constexpr int kPortada = 0;
  static constexpr int kFinal = 100;

  explicit frmPropiedadesConexion(QWidget* parent = nullptr);
  ~frmPropiedadesConexion() override;

  // Makes this window the connection manager's wizard (the program calls it
  // at start-up; loading the library does it too).
  static void Instalar();

  // Runs once, at the first showing: the connection template's answers.
  void ConfigurarPlantilla();

  int PaginaActual() const { return pagina_; }
  // A connection was saved.
  bool Guardada() const { return guardada_; }

  void PaginaSiguiente();
  void PaginaAnterior();

  // Chooses the backup archive (the open-file dialog unless replaced);
  // empty when cancelled.
  std::function<QString(QWidget*)> ElegirArchivoRespaldo;
  // An additional workstation takes the installation key of the first
  // station (its key file, or the file's text pasted) before the
  // connection is saved; true when this station holds it afterwards.
  // dlgClaveInstalacion by default.
  std::function<bool(QWidget*)> ImportarClaveInstalacion;

  QPushButton* boton(Boton b) const { return bAsistente_[static_cast<size_t>(b)]; }
  QRadioButton* opcion(int i) const { return opPregunta_[static_cast<size_t>(i)]; }
  QLabel* lblTituloPagina() const { return lblTituloPagina_; }
  QLabel* lblAviso() const { return lblAviso_; }
  QLabel* lblDescripcionPresentacion() const { return lblDescripcionPresentacion_; }
  QLabel* txtExplicacion() const { return txtExplicacion_; }
  QPlainTextEdit* txtCadenaConexion() const { return txtCadenaConexion_; }
  QPushButton* cmdConexion() const { return cmdConexion_; }
  QComboBox* cmbServidorSQL() const { return cmbServidorSQL_; }
  QLabel* lblEjemplos() const { return lblEjemplos_; }
  QLineEdit* txtBaseDatos() const { return txtBaseDatos_; }
  QPushButton* cmdBasesDatos() const { return cmdBasesDatos_; }
  QLineEdit* txtSQLLogin() const { return txtSQLLogin_; }
  QLineEdit* txtSQLPassword() const { return txtSQLPassword_; }
  QLineEdit* txtSQLPassword2() const { return txtSQLPassword2_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void MostrarPagina(int pagina);
  void MostrarPortada(bool final);
  void MostrarEncabezado(const QString& titulo, const QString& subtitulo);
  void MostrarPregunta(int opciones, int preseleccion, const std::array<QString, 3>& textos,
                       const std::array<QString, 3>& explicaciones);
  void EstadoBotones(int atras, int siguiente, int finalizar, int cancelar);
  int OpcionMarcada() const;
  void Avisar(QWidget* campo, const QString& texto);
  void CargarServidores();
  void PrepararLogins();
  void GenerarCadena();
  // The databases the daily login reaches on the server, to choose from.
  void ElegirBaseDeDatos();

  bool ConectarEmbebida();
  bool ConectarServidorLocal();
  bool ConectarEstacion();
  // An empty server database whose login may fill it is filled (after the
  // person agrees) before the checks; false when declined or failed.
  bool PrepararBaseVacia(const QString& cadena);
  bool Validar(const QString& cadena, const QString& catalogo);
  void Terminar();

  int pagina_ = kPortada;
  bool guardada_ = false;
  // Shown on the final page: what the person must know about the server
  // just set up.
  QString avisoFinal_;
  // This station filled the database it connects to: it is the first of
  // the installation and keeps its key, as the server computer does.
  bool llenadaAqui_ = false;
  bool plantillaHecha_ = false;
  std::array<QString, 3> explicaciones_;

  QLabel* lblTituloPagina_;
  QLabel* lblSubtitulo_;
  QWidget* pbEncabezado_;
  QStackedWidget* paneles_;
  QWidget* pbPortada_;
  QLabel* lblPresentacion_;
  QLabel* lblDescripcionPresentacion_;
  QWidget* pbSpPregunta_;
  std::array<QRadioButton*, 3> opPregunta_{};
  QLabel* lblExplicacionTitulo_;
  QLabel* txtExplicacion_;
  QWidget* pbModoAvanzado_;
  QPlainTextEdit* txtCadenaConexion_;
  QPushButton* cmdConexion_;
  QWidget* pbSeleccionarServidor_;
  QComboBox* cmbServidorSQL_;
  QLabel* lblEjemplos_;
  QWidget* pbDatosLogin_;
  QLineEdit* txtBaseDatos_;
  QPushButton* cmdBasesDatos_;
  QLabel* lblExplicacionLogin_;
  QLineEdit* txtSQLLogin_;
  QLineEdit* txtSQLPassword_;
  QLabel* lblRepetir_;
  QLineEdit* txtSQLPassword2_;
  QLabel* lblAviso_;
  std::array<QPushButton*, 4> bAsistente_{};
};
