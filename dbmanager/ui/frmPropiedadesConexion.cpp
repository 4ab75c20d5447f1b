/*
 * Runs the step-by-step window that sets up the program's database connection, for an embedded
 * file, a server on this computer or a workstation that joins an existing server. One dialog swaps
 * a few panels; the current page number decides what is shown, what Next checks and where Back
 * goes. Accepted answers go into the shared RespuestasAsistente object, which the pages read again
 * when they are revisited. The last page of each route prepares and validates the database, and
 * only then does Terminar save the connection and show the closing page. A failure on the way
 * keeps the dialog open for another try.
 */
#include "ui/frmPropiedadesConexion.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CadenaConexion.h"
#include "ClaveInstalacion.h"
#include "CadenasDBCnxManager.h"
#include "ConstructorCadenaConexion.h"
#include "DatosServidorSQL.h"
#include "EstadoDBCnxManager.h"
#include "IAsistenteConexion.h"
#include "IDialogosDBCnxManager.h"
#include "IValidadorConexion.h"
#include "AperturaConexion.h"
#include "RegistroServicios.h"
#include "ui/ProgresoCommitVentana.h"
#include "NombresBaseDeDatos.h"
#include "RespuestasAsistente.h"
#include "UbicacionScripts.h"
#include "ServidorLocal.h"
#include "CuentaDiaria.h"
#include "clsManejadorRespaldo.h"
#include "clsInfoServidores.h"
#include "clsZelDBCnxManager.h"
#include "mensajes/ServicioMensajes.h"
#include "plantillaConexion.h"
#include "ReconocimientoBaseDatos.h"
#include "ui/dlgClaveInstalacion.h"
#include "ui/frmProgresoCreacion.h"
#include "cifrado/SecretosInstalacion.h"

namespace {

QString T(int id) { return CadenasDBCnxManager::TextoRecurso(id); }
QString Producto() { return EstadoDBCnxManager::actual().NombreProducto; }
// The answers live in a shared object and not in the dialog, so the template, the pages and the
// connecting steps all read and write the same values.
RespuestasAsistente& R() { return RespuestasAsistente::actual(); }

class AsistenteVentana : public IAsistenteConexion {
 public:
  bool Mostrar() override {
    // The window needs a widget application; a console or batch program
    // has none and saves nothing.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || ServicioMensajes::desatendido()) return false;
    frmPropiedadesConexion f;
    // The result of exec is ignored on purpose: Esc on the closing page rejects the dialog
    // although the connection is already stored. What counts is whether Terminar reached its end.
    f.exec();
    return f.Guardada();
  }
};

// The library's logic shows the wizard without knowing widgets.
const bool registrado = [] {
  // This runs during static initialization, when there may be no QApplication yet. Registering is
  // therefore all that happens here; the dialog itself is built later, inside Mostrar.
  frmPropiedadesConexion::Instalar();
  return true;
}();

// The stack owns the page and shows it later by pointer through setCurrentWidget, so the order in
// which the pages are created does not matter.
QWidget* panel(QStackedWidget* pila) {
  auto* w = new QWidget(pila);
  pila->addWidget(w);
  return w;
}

}  // namespace

// Builds every page at once and fills in only the fixed texts; what depends on the answers is
// loaded when a page is shown. MostrarPortada must stay last, because it touches the header, the
// stack, the hint label and the buttons.
frmPropiedadesConexion::frmPropiedadesConexion(QWidget* parent) : QDialog(parent) {
  (void)registrado;
  setWindowTitle(T(25001));
  setModal(true);
  setFont(QFont(QStringLiteral("Calibri")));
  resize(620, 460);

  pbEncabezado_ = new QWidget(this);
  lblTituloPagina_ = new QLabel(pbEncabezado_);
  lblTituloPagina_->setObjectName(QStringLiteral("lblTituloPagina"));
  QFont negrita = lblTituloPagina_->font();
  negrita.setBold(true);
  lblTituloPagina_->setFont(negrita);
  lblSubtitulo_ = new QLabel(pbEncabezado_);
  lblSubtitulo_->setWordWrap(true);
  auto* capaEncabezado = new QVBoxLayout(pbEncabezado_);
  capaEncabezado->addWidget(lblTituloPagina_);
  capaEncabezado->addWidget(lblSubtitulo_);

  paneles_ = new QStackedWidget(this);

  pbPortada_ = panel(paneles_);
  lblPresentacion_ = new QLabel(pbPortada_);
  lblPresentacion_->setFont(negrita);
  lblPresentacion_->setWordWrap(true);
  lblDescripcionPresentacion_ = new QLabel(pbPortada_);
  lblDescripcionPresentacion_->setWordWrap(true);
  auto* capaPortada = new QVBoxLayout(pbPortada_);
  capaPortada->addWidget(lblPresentacion_);
  capaPortada->addWidget(lblDescripcionPresentacion_);
  capaPortada->addStretch();

  pbSpPregunta_ = panel(paneles_);
  auto* capaPregunta = new QVBoxLayout(pbSpPregunta_);
  for (size_t i = 0; i < opPregunta_.size(); ++i) {
    // The buttons share one parent, so Qt makes them exclusive: checking one unchecks the others,
    // hidden ones included. All the questions reuse these same buttons.
    opPregunta_[i] = new QRadioButton(pbSpPregunta_);
    opPregunta_[i]->setObjectName(QStringLiteral("opPregunta%1").arg(i));
    capaPregunta->addWidget(opPregunta_[i]);
    // The index is captured by value because the loop variable is gone when the signal arrives.
    // The explanation label is created after this loop, which is fine as long as no button is
    // checked before it exists.
    connect(opPregunta_[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
      if (marcada) txtExplicacion_->setText(explicaciones_[i]);
    });
  }
  lblExplicacionTitulo_ = new QLabel(pbSpPregunta_);
  txtExplicacion_ = new QLabel(pbSpPregunta_);
  txtExplicacion_->setWordWrap(true);
  txtExplicacion_->setFrameShape(QFrame::StyledPanel);
  capaPregunta->addSpacing(12);
  capaPregunta->addWidget(lblExplicacionTitulo_);
  capaPregunta->addWidget(txtExplicacion_);
  capaPregunta->addStretch();

  pbModoAvanzado_ = panel(paneles_);
  txtCadenaConexion_ = new QPlainTextEdit(pbModoAvanzado_);
  txtCadenaConexion_->setObjectName(QStringLiteral("txtCadenaConexion"));
  cmdConexion_ = new QPushButton(T(35022), pbModoAvanzado_);
  cmdConexion_->setObjectName(QStringLiteral("cmdConexion"));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press this
  // one. Turning that off here and on the other buttons leaves Enter to the button that the
  // current page makes the default.
  cmdConexion_->setAutoDefault(false);
  connect(cmdConexion_, &QPushButton::clicked, this, &frmPropiedadesConexion::GenerarCadena);
  auto* capaAvanzado = new QVBoxLayout(pbModoAvanzado_);
  capaAvanzado->addWidget(new QLabel(T(35021), pbModoAvanzado_));
  capaAvanzado->addWidget(txtCadenaConexion_);
  capaAvanzado->addWidget(cmdConexion_, 0, Qt::AlignRight);

  pbSeleccionarServidor_ = panel(paneles_);
  cmbServidorSQL_ = new QComboBox(pbSeleccionarServidor_);
  cmbServidorSQL_->setObjectName(QStringLiteral("cmbServidorSQL"));
  // The list is only a suggestion: a server that was not found can be typed in.
  cmbServidorSQL_->setEditable(true);
  lblEjemplos_ = new QLabel(pbSeleccionarServidor_);
  lblEjemplos_->setTextFormat(Qt::PlainText);
  auto* explicacionServidor = new QLabel(T(36545), pbSeleccionarServidor_);
  explicacionServidor->setWordWrap(true);
  auto* capaServidor = new QVBoxLayout(pbSeleccionarServidor_);
  capaServidor->addWidget(new QLabel(T(36544), pbSeleccionarServidor_));
  capaServidor->addWidget(cmbServidorSQL_);
  capaServidor->addWidget(explicacionServidor);
  capaServidor->addWidget(lblEjemplos_);
  capaServidor->addStretch();

  pbDatosLogin_ = panel(paneles_);
  txtBaseDatos_ = new QLineEdit(pbDatosLogin_);
  txtBaseDatos_->setObjectName(QStringLiteral("txtBaseDatos"));
  lblExplicacionLogin_ = new QLabel(T(63707), pbDatosLogin_);
  lblExplicacionLogin_->setWordWrap(true);
  txtSQLLogin_ = new QLineEdit(pbDatosLogin_);
  txtSQLLogin_->setObjectName(QStringLiteral("txtSQLLogin"));
  txtSQLPassword_ = new QLineEdit(pbDatosLogin_);
  txtSQLPassword_->setObjectName(QStringLiteral("txtSQLPassword"));
  txtSQLPassword_->setEchoMode(QLineEdit::Password);
  txtSQLPassword2_ = new QLineEdit(pbDatosLogin_);
  txtSQLPassword2_->setObjectName(QStringLiteral("txtSQLPassword2"));
  txtSQLPassword2_->setEchoMode(QLineEdit::Password);
  lblRepetir_ = new QLabel(T(36581), pbDatosLogin_);
  cmdBasesDatos_ = new QPushButton(QStringLiteral("..."), pbDatosLogin_);
  cmdBasesDatos_->setObjectName(QStringLiteral("cmdBasesDatos"));
  cmdBasesDatos_->setAutoDefault(false);
  connect(cmdBasesDatos_, &QPushButton::clicked, this, &frmPropiedadesConexion::ElegirBaseDeDatos);
  auto* filaBase = new QHBoxLayout;
  filaBase->addWidget(txtBaseDatos_, 1);
  filaBase->addWidget(cmdBasesDatos_);
  auto* formulario = new QFormLayout;
  formulario->addRow(T(63706), filaBase);
  formulario->addRow(new QLabel(T(36578), pbDatosLogin_));
  formulario->addRow(T(36579), txtSQLLogin_);
  formulario->addRow(T(36580), txtSQLPassword_);
  formulario->addRow(lblRepetir_, txtSQLPassword2_);
  auto* capaLogin = new QVBoxLayout(pbDatosLogin_);
  capaLogin->addLayout(formulario);
  capaLogin->addWidget(lblExplicacionLogin_);
  capaLogin->addStretch();

  // The hint beside a field that needs correcting (in place of a balloon).
  lblAviso_ = new QLabel(this);
  lblAviso_->setObjectName(QStringLiteral("lblAviso"));
  lblAviso_->setStyleSheet(QStringLiteral("color: #a00000"));
  lblAviso_->setWordWrap(true);

  auto* capaBotones = new QHBoxLayout;
  capaBotones->addStretch();
  // Texts, buttons and the arguments of EstadoBotones share one order: back, next, finish, cancel.
  // A change to one of them has to be made in all three.
  const int textos[] = {200, 201, 202, 203};
  for (size_t i = 0; i < bAsistente_.size(); ++i) {
    bAsistente_[i] = new QPushButton(T(textos[i]), this);
    bAsistente_[i]->setObjectName(QStringLiteral("bAsistente%1").arg(i));
    bAsistente_[i]->setAutoDefault(false);
    capaBotones->addWidget(bAsistente_[i]);
  }
  connect(boton(bAtras), &QPushButton::clicked, this, &frmPropiedadesConexion::PaginaAnterior);
  connect(boton(bSiguiente), &QPushButton::clicked, this, &frmPropiedadesConexion::PaginaSiguiente);
  // Finish only closes the window. By the time it is enabled, on the closing page, Terminar has
  // already saved the connection.
  connect(boton(bFinalizar), &QPushButton::clicked, this, &QDialog::accept);
  connect(boton(bCancelar), &QPushButton::clicked, this, &QDialog::reject);

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(pbEncabezado_);
  capa->addWidget(paneles_, 1);
  capa->addWidget(lblAviso_);
  capa->addLayout(capaBotones);

  // The chooser opens where this computer keeps the server's backups.
  ImportarClaveInstalacion = [](QWidget* propietario) { return dlgClaveInstalacion::Importar(propietario); };
  // The file chooser and the key import are kept as replaceable functions, and their callers test
  // that they are set. An empty path means that no file was chosen, and page 6 then stays where it
  // is.
  ElegirArchivoRespaldo = [](QWidget* propietario) {
    return QFileDialog::getOpenFileName(propietario, T(63710),
                                        clsManejadorRespaldo::CarpetaRespaldos(clsManejadorRespaldo::Motor::MariaDB),
                                        T(36569) + QStringLiteral(";;*.zip"));
  };

  // The answers are reset before the first page and before the window is shown. The template
  // writes its own answers at the first show, so moving this call after that point could lose
  // them.
  R().ReiniciarInicio();
  MostrarPortada(false);
}

frmPropiedadesConexion::~frmPropiedadesConexion() = default;

void frmPropiedadesConexion::Instalar() {
  RegistroServicios::Instalar<IAsistenteConexion>(std::make_shared<AsistenteVentana>());
  frmProgresoCreacion::Instalar();
  // Every commit of the program's database shows its progress in the
  // caption of the window that asked for it.
  RegistroServicios::Instalar<IProgresoCommit>(std::make_shared<ProgresoCommitVentana>());
}

void frmPropiedadesConexion::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Qt sends a show event each time the window is shown again. Without the flag, the template
  // would overwrite the answers and throw the person back to its starting page. It is set before
  // the call so that a nested show does not repeat the work.
  if (!plantillaHecha_) {
    plantillaHecha_ = true;
    ConfigurarPlantilla();
  }
}

// Lets a template skip the first questions. Mode 3 makes this a workstation that links, and opens
// page 9 with the server filled in; modes 1 and 2 make it a server that creates or restores, and
// open page 6 with that action preselected. With mode 0 or less the cover stays and only the
// connection name is taken.
void frmPropiedadesConexion::ConfigurarPlantilla() {
  const plantillaConexion plantilla(plantillaConexion::ArchivoPlantilla(), false);
  R().NombreConexionActual = plantilla.NombreConexion();
  if (plantilla.Modo() <= 0) return;
  // A template prepares the server's name and database; the daily login is
  // always typed by the person.
  if (!plantilla.ServidorNombreDatabase().isEmpty()) {
    R().NombreDBActual = plantilla.ServidorNombreDatabase();
    R().NombreDBDePlantilla = true;
  }
  if (plantilla.Modo() == 3) {
    R().EntornoEquipo = RespuestasAsistente::kEstacion;
    R().ServidorSQL = plantilla.ServidorRuta();
    R().EstablecerAccion(RespuestasAsistente::kEnlazar);
    // Jumping here skips pages 1 and 2, but Back still works: it goes to page 2, which preselects
    // the role stored just above.
    MostrarPagina(9);
  } else if (plantilla.Modo() == 1 || plantilla.Modo() == 2) {
    R().EntornoEquipo = RespuestasAsistente::kServidor;
    R().EstablecerAccion(plantilla.Modo() == 1 ? RespuestasAsistente::kCrear : RespuestasAsistente::kRestaurar);
    MostrarPagina(6);
  }
}

// Each argument is a code for one button: 1 hides it, 2 shows it greyed, 3 shows it enabled, and
// another value such as 0 leaves it as it was. The opening cover passes 1, 3, 2, 0: no Back, Next
// enabled, Finish greyed and Cancel untouched. A hidden button is disabled as well, so it cannot
// be triggered while out of sight.
void frmPropiedadesConexion::EstadoBotones(int atras, int siguiente, int finalizar, int cancelar) {
  const int estados[] = {atras, siguiente, finalizar, cancelar};
  for (size_t i = 0; i < bAsistente_.size(); ++i) {
    switch (estados[i]) {
      case 1:
        bAsistente_[i]->setVisible(false);
        bAsistente_[i]->setEnabled(false);
        break;
      case 2:
        bAsistente_[i]->setVisible(true);
        bAsistente_[i]->setEnabled(false);
        break;
      case 3:
        bAsistente_[i]->setVisible(true);
        bAsistente_[i]->setEnabled(true);
        break;
      default:
        break;
    }
  }
}

void frmPropiedadesConexion::MostrarEncabezado(const QString& titulo, const QString& subtitulo) {
  lblTituloPagina_->setText(titulo);
  lblSubtitulo_->setText(subtitulo);
  pbEncabezado_->setVisible(true);
}

// The same panel serves as the first and the last page. At the end only Finish remains, since the
// connection is saved and there is nothing to go back to or cancel. The closing text is put
// together here, so avisoFinal_ must be complete before the call.
void frmPropiedadesConexion::MostrarPortada(bool final) {
  pbEncabezado_->setVisible(false);
  paneles_->setCurrentWidget(pbPortada_);
  lblAviso_->clear();
  if (!final) {
    pagina_ = kPortada;
    lblPresentacion_->setText(T(35011));
    lblDescripcionPresentacion_->setText(T(35009) + QStringLiteral("\n\n") + T(35010));
    EstadoBotones(1, 3, 2, 0);
    boton(bSiguiente)->setDefault(true);
    boton(bSiguiente)->setFocus();
  } else {
    pagina_ = kFinal;
    lblPresentacion_->setText(T(35023));
    lblDescripcionPresentacion_->setText(avisoFinal_.isEmpty() ? T(35024)
                                                               : avisoFinal_ + QStringLiteral("\n\n") + T(35024));
    EstadoBotones(1, 1, 3, 1);
    boton(bFinalizar)->setDefault(true);
  }
}

// Shows one question with the first "opciones" buttons and hides the rest. A preselection outside
// that range falls back to the first: with 3 options, both -1 and 3 select button 0. If all the
// explanations are empty, as on page 1, the explanation box and its title disappear.
void frmPropiedadesConexion::MostrarPregunta(int opciones, int preseleccion, const std::array<QString, 3>& textos,
                                             const std::array<QString, 3>& explicaciones) {
  // Stored before a button is checked, because the toggled handler reads this array; later, it
  // would show the previous question's explanation.
  explicaciones_ = explicaciones;
  for (size_t i = 0; i < opPregunta_.size(); ++i) {
    opPregunta_[i]->setText(textos[i]);
    opPregunta_[i]->setVisible(static_cast<int>(i) < opciones);
  }
  const bool sinExplicacion = explicaciones[0].isEmpty() && explicaciones[1].isEmpty() && explicaciones[2].isEmpty();
  lblExplicacionTitulo_->setText(sinExplicacion ? QString() : T(35017));
  txtExplicacion_->setVisible(!sinExplicacion);
  const int elegida = preseleccion >= 0 && preseleccion < opciones ? preseleccion : 0;
  opPregunta_[static_cast<size_t>(elegida)]->setChecked(true);
  // Set directly as well, because checking a button that is already checked emits no signal. Going
  // from page 1 to page 2 with option 0 selected on both would otherwise leave the old text.
  txtExplicacion_->setText(explicaciones_[static_cast<size_t>(elegida)]);
  paneles_->setCurrentWidget(pbSpPregunta_);
  opPregunta_[static_cast<size_t>(elegida)]->setFocus();
}

// The index is stored directly as the computer's role or the database action and compared with
// their constants. The order of the texts passed to MostrarPregunta on pages 2 and 6 must
// therefore match those constants.
int frmPropiedadesConexion::OpcionMarcada() const {
  for (size_t i = 0; i < opPregunta_.size(); ++i)
    if (opPregunta_[i]->isChecked()) return static_cast<int>(i);
  return 0;
}

// Puts the message at the foot of the window and the cursor in the field at fault, if one is
// given. MostrarPagina clears the message, so a caller that also changes page must do that first.
void frmPropiedadesConexion::Avisar(QWidget* campo, const QString& texto) {
  lblAviso_->setText(texto);
  if (campo) campo->setFocus();
}

// Switches to a page and loads it from the shared answers, without checking anything; the checks
// belong to PaginaSiguiente. The pages are 1 guided or advanced, 2 the computer's role, 5 the
// typed connection string, 6 the database action, 9 the server and 11 the database and login.
void frmPropiedadesConexion::MostrarPagina(int pagina) {
  pagina_ = pagina;
  lblAviso_->clear();
  if (pagina == 1)
    EstadoBotones(0, 3, 2, 3);
  else
    EstadoBotones(3, 3, 2, 3);
  boton(bSiguiente)->setDefault(true);
  switch (pagina) {
    case 1:
      MostrarEncabezado(T(20004), T(20005));
      MostrarPregunta(2, 0, {T(35019), T(35020), QString()}, {});
      break;
    case 2:
      MostrarEncabezado(T(20001), T(20002));
      MostrarPregunta(3, R().EntornoEquipo, {T(63702), T(35012), T(35013)}, {T(63703), T(63704), T(63705)});
      break;
    case 5:
      MostrarEncabezado(T(20006), T(20007));
      paneles_->setCurrentWidget(pbModoAvanzado_);
      txtCadenaConexion_->setFocus();
      break;
    case 6:
      MostrarEncabezado(T(20010), T(20008));
      MostrarPregunta(3, R().AccionBaseDatos, {T(35047), T(35049), T(35118)}, {T(35048), T(35050), T(35119)});
      break;
    case 9:
      MostrarEncabezado(T(20010), T(20011));
      CargarServidores();
      paneles_->setCurrentWidget(pbSeleccionarServidor_);
      cmbServidorSQL_->setFocus();
      break;
    case 11:
      MostrarEncabezado(T(20010), T(36582));
      // Must come before the focus is chosen: it fills in the login, and the cursor goes to the
      // password only when a login is already there.
      PrepararLogins();
      paneles_->setCurrentWidget(pbDatosLogin_);
      (txtSQLLogin_->text().isEmpty() ? txtSQLLogin_ : txtSQLPassword_)->setFocus();
      break;
    default:
      break;
  }
}

// The list is read again on each visit to page 9, and the server accepted earlier is then selected
// again.
void frmPropiedadesConexion::CargarServidores() {
  clsInfoServidores info;
  const QStringList servidores = info.ActualizarListadoSQLServer(EstadoDBCnxManager::actual().Conexiones);
  cmbServidorSQL_->clear();
  cmbServidorSQL_->addItems(servidores);
  lblEjemplos_->setText(info.ExplicacionTextoSQL());
  if (R().ServidorSQL.isEmpty()) {
    if (cmbServidorSQL_->count() > 0) cmbServidorSQL_->setCurrentIndex(0);
  } else {
    // MatchFixedString ignores case, so a name that differs only in capitals is not added twice. A
    // missing one is appended and selected: with 3 entries it becomes index 3, which is count
    // minus 1.
    const int i = cmbServidorSQL_->findText(R().ServidorSQL, Qt::MatchFixedString);
    if (i < 0) cmbServidorSQL_->addItem(R().ServidorSQL);
    cmbServidorSQL_->setCurrentIndex(i < 0 ? cmbServidorSQL_->count() - 1 : i);
  }
}

void frmPropiedadesConexion::PrepararLogins() {
  const bool servidor = R().EntornoEquipo == RespuestasAsistente::kServidor;
  // Only an empty box gets a proposal, so a name typed before going back is kept. The proposals
  // are tried in order: the name in the answers, the one in use now, then the one for a new
  // database.
  if (txtBaseDatos_->text().isEmpty()) {
    // Running the wizard again proposes the database this computer works
    // with now, not a new name; a first set-up proposes the name a new
    // database gets, as the database-name question does.
    QString propuesto = R().NombreDBActual;
    if (propuesto.isEmpty()) propuesto = NombresBaseDeDatos::NombreBaseDeDatosActual();
    if (propuesto.isEmpty()) propuesto = NombresBaseDeDatos::NombreBaseDeDatosNueva();
    txtBaseDatos_->setText(propuesto);
  }
  txtBaseDatos_->setReadOnly(R().NombreDBDePlantilla);
  // Login and password come from the answers, which take them only once page 11 has passed its
  // checks. The repetition is filled too, so that a return to this page does not ask for the
  // password again.
  txtSQLLogin_->setText(R().LoginUsuario);
  txtSQLPassword_->setText(R().ClaveUsuario);
  txtSQLPassword2_->setText(R().ClaveUsuario);
  // A new daily login is typed twice; a workstation uses the one the
  // server already has.
  cmdBasesDatos_->setVisible(!servidor && !R().NombreDBDePlantilla);
  lblRepetir_->setVisible(servidor);
  txtSQLPassword2_->setVisible(servidor);
  lblExplicacionLogin_->setVisible(servidor);
}

// Checks the current page, stores its answers and moves on. Routes end in Terminar, from page 2
// for the embedded file and from pages 5 and 11 for the others, and only if the connecting step
// returned true. On a failure the person stays in the dialog with the answers kept.
void frmPropiedadesConexion::PaginaSiguiente() {
  lblAviso_->clear();
  switch (pagina_) {
    case kPortada:
      MostrarPagina(1);
      break;
    case 1:
      R().UsoAsistente = OpcionMarcada();
      MostrarPagina(R().UsoAsistente == 0 ? 2 : 5);
      break;
    case 2:
      R().EntornoEquipo = OpcionMarcada();
      if (R().EntornoEquipo == RespuestasAsistente::kEmbebida) {
        if (ConectarEmbebida()) Terminar();
      } else if (R().EntornoEquipo == RespuestasAsistente::kServidor) {
        // The server route works on an instance installed on this computer, so it is looked for
        // before any further question. If it is missing, the person stays on page 2 and can choose
        // another role.
        const ServidorLocal::Informe informe = ServidorLocal::DetectarInstanciaLocal();
        if (!informe.instalado) {
          ServicioMensajes::MsgBox(ServidorLocal::TextoResultado(informe), vb::Exclamation, Producto());
          return;
        }
        MostrarPagina(6);
      } else {
        // A workstation can only link to a database that is already on a server, so page 6 is
        // skipped and its answer is set here.
        R().EstablecerAccion(RespuestasAsistente::kEnlazar);
        MostrarPagina(9);
      }
      break;
    case 5: {
      QString cadena = txtCadenaConexion_->toPlainText();
      // Breaks are removed and not turned into blanks, which undoes the layout made by
      // GenerarCadena: "A=1;", a break and "B=2" become "A=1;B=2" again.
      cadena.replace(u'\n', QString()).replace(u'\r', QString());
      R().CadenaConexionActual = cadena.trimmed();
      R().NombreDBActual = CadenaConexion::leer(R().CadenaConexionActual).valor(QStringLiteral("Database"));
      // The order matters: an empty database is filled first, so that the validation then meets
      // one with its tables.
      if (PrepararBaseVacia(R().CadenaConexionActual) && Validar(R().CadenaConexionActual, R().NombreDBActual))
        Terminar();
      break;
    }
    case 6: {
      const int accion = OpcionMarcada();
      if (accion == RespuestasAsistente::kRestaurar) {
        // The file is asked for before anything is stored, so cancelling the chooser leaves the
        // previous action and backup untouched.
        const QString archivo = ElegirArchivoRespaldo ? ElegirArchivoRespaldo(this) : QString();
        if (archivo.isEmpty()) return;
        R().EstablecerAccion(accion);
        R().ArchivoRespaldo = archivo;
      } else {
        R().EstablecerAccion(accion);
      }
      MostrarPagina(11);
      break;
    }
    case 9: {
      const QString texto = cmbServidorSQL_->currentText().trimmed();
      QString host;
      quint16 puerto = 0;
      // Used here only as a check: host and port are dropped and the text is kept as typed.
      // ElegirBaseDeDatos and ConectarEstacion parse it again when they connect.
      if (!ConstructorCadenaConexion::LeerDireccion(texto, host, puerto)) {
        Avisar(cmbServidorSQL_, T(63711));
        return;
      }
      R().ServidorSQL = texto;
      MostrarPagina(11);
      break;
    }
    case 11: {
      const bool servidor = R().EntornoEquipo == RespuestasAsistente::kServidor;
      if (txtSQLLogin_->text().trimmed().isEmpty()) return Avisar(txtSQLLogin_, T(36601));
      if (txtSQLPassword_->text().isEmpty()) return Avisar(txtSQLPassword_, T(36601));
      // Compared as typed: a repetition that differs only in blanks is a
      // different password.
      if (servidor && txtSQLPassword_->text() != txtSQLPassword2_->text())
        return Avisar(txtSQLPassword_, T(36588));
      const QString base = txtBaseDatos_->text().trimmed();
      const QString login = txtSQLLogin_->text().trimmed();
      // One message covers both names, so the focus tells them apart: if the database name is
      // valid, the login must be the wrong one.
      if (!ConstructorCadenaConexion::EsNombreBaseValido(base) || !ConstructorCadenaConexion::EsLoginValido(login))
        return Avisar(ConstructorCadenaConexion::EsNombreBaseValido(base) ? txtSQLLogin_ : txtBaseDatos_, T(63712));
      R().NombreDBActual = base;
      R().LoginUsuario = login;
      R().ClaveUsuario = txtSQLPassword_->text().trimmed();
      if (servidor ? ConectarServidorLocal() : ConectarEstacion()) Terminar();
      break;
    }
    default:
      break;
  }
}

// Follows the routes backwards. Page 11 is reached by two of them, so the role decides: a server
// returns to page 6 and a workstation to page 9. The cover and the closing page have no way back.
void frmPropiedadesConexion::PaginaAnterior() {
  switch (pagina_) {
    case 2:
    case 5:
      MostrarPagina(1);
      break;
    case 6:
    case 9:
      MostrarPagina(2);
      break;
    case 11:
      MostrarPagina(R().EntornoEquipo == RespuestasAsistente::kServidor ? 6 : 9);
      break;
    default:
      break;
  }
}

// Lists the server's databases using the login typed on the page, before that login is accepted
// into the answers. No database is named in the connection data, since that is what is being
// chosen.
void frmPropiedadesConexion::ElegirBaseDeDatos() {
  DatosServidorSQL d;
  QString cadena, error;
  if (!ConstructorCadenaConexion::LeerDireccion(R().ServidorSQL, d.Servidor, d.Puerto)) return;
  d.Login = txtSQLLogin_->text().trimmed();
  d.Clave = txtSQLPassword_->text().trimmed();
  if (!ConstructorCadenaConexion::Servidor(d, cadena, &error)) return Avisar(txtSQLLogin_, error);
  // The window's address makes the Qt connection name its own, so it does not replace a connection
  // that is already open under another name.
  const QString nombreQt = QStringLiteral("zel_dbcnx_bases_%1").arg(reinterpret_cast<quintptr>(this));
  QStringList bases;
  int elegida = -1;
  {
    // The inner block destroys the QSqlDatabase before removeDatabase is called. Qt warns that the
    // connection is still in use if a copy is alive at that point.
    QSqlDatabase db;
    QSqlError e;
    if (AperturaConexion::abrir(db, nombreQt, cadena, &e)) {
      bases = NombresBaseDeDatos::LlenarListaBasesDeDatos(RespuestasAsistente::kEnlazar, db, &elegida);
      db.close();
    } else {
      error = AperturaConexion::textoError(e);
    }
  }
  QSqlDatabase::removeDatabase(nombreQt);
  if (!error.isEmpty()) {
    ServicioMensajes::MsgBox(T(36587) + QStringLiteral("\r\n\r\n") + error, vb::Exclamation, Producto());
    return;
  }
  // A name the server does not have (the default one of a new database)
  // gives way to the database the server offers.
  const QString escrito = txtBaseDatos_->text().trimmed();
  // If the typed name is not among the databases and elegida is 2, the third one is proposed; with
  // elegida at -1 there is nothing to index and the typed name stays. The comparison ignores case.
  const QString propuesto = !bases.contains(escrito, Qt::CaseInsensitive) && elegida >= 0 ? bases[elegida] : escrito;
  const QString nombre = Servicio<IDialogosDBCnxManager>()->PedirNombreBaseDeDatos(bases, propuesto);
  if (!nombre.isEmpty()) txtBaseDatos_->setText(nombre);
}

void frmPropiedadesConexion::GenerarCadena() {
  // An empty box gets the embedded database's string to start from; a
  // string on one line is shown one property a line.
  QString texto = txtCadenaConexion_->toPlainText();
  if (texto.trimmed().isEmpty()) {
    const auto& lista = EstadoDBCnxManager::actual().Conexiones;
    texto = ConstructorCadenaConexion::Embebida(lista.RutaBaseEmbebida.isEmpty()
                                                    ? lista.RutaDatos + plantillaConexion::ArchivoEmbebidoPredeterminado()
                                                    : lista.RutaBaseEmbebida);
  }
  // Text that already has line breaks is taken as laid out by the person and is left alone. A
  // string in which no property is recognised is also put back unchanged, instead of being
  // emptied.
  if (!texto.contains(u'\n') && !texto.contains(u'\r')) {
    const CadenaConexion c = CadenaConexion::leer(texto);
    // The lines are joined again when the page goes on, so a break after a
    // ";" inside a quoted value changes nothing.
    QString lineas = c.texto();
    lineas.replace(QStringLiteral(";"), QStringLiteral(";\n"));
    texto = c.vacia() ? texto : lineas;
  }
  txtCadenaConexion_->setPlainText(texto);
}

bool frmPropiedadesConexion::Validar(const QString& cadena, const QString& catalogo) {
  return Servicio<IValidadorConexion>()->ValidarConexion(cadena, catalogo);
}

// Uses the configured file or, without one, the default name under the data folder. The answers
// change only once the file exists, so a failed creation leaves them as they were.
bool frmPropiedadesConexion::ConectarEmbebida() {
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  const QString archivo = lista.RutaBaseEmbebida.isEmpty()
                              ? lista.RutaDatos + plantillaConexion::ArchivoEmbebidoPredeterminado()
                              : lista.RutaBaseEmbebida;
  // An existing file is somebody's data: it is used, never replaced.
  if (!QFileInfo::exists(archivo)) {
    QString error;
    if (!clsZelDBCnxManager::CrearBaseEmbebida(archivo, UbicacionScripts::Carpeta(), &error)) {
      ServicioMensajes::MsgBox(T(36902) + QStringLiteral("\r\n") + archivo + QStringLiteral("\r\n") + error,
                               vb::Critical, Producto());
      return false;
    }
  }
  R().CadenaConexionActual = ConstructorCadenaConexion::Embebida(archivo);
  // The embedded database is a file, so a name left by a template or an earlier attempt at another
  // route is cleared.
  R().NombreDBActual.clear();
  R().SintaxisActual = esSQL_SQLite;
  return Validar(R().CadenaConexionActual, QString());
}

// The steps depend on each other: the server and its logins are prepared first, then a backup is
// restored or an existing database confirmed, then the database is prepared, and last the daily
// connection is validated. Each failure returns false, which keeps Terminar from saving.
bool frmPropiedadesConexion::ConectarServidorLocal() {
  auto& r = R();
  const ServidorLocal::Informe informe = ServidorLocal::PrepararServidor(r.NombreDBActual, r.LoginUsuario, r.ClaveUsuario);
  if (!informe.ok()) {
    ServicioMensajes::MsgBox(ServidorLocal::TextoResultado(informe), vb::Exclamation, Producto());
    return false;
  }
  // "Create" on a database that already holds data links to it, never
  // replaces it; an empty one becomes this system's only after the
  // question the preparation asks.
  const QString restaurar = r.RespaldoARestaurar();
  if (restaurar.isEmpty()) {
    // With the create action and 12 tables found, the person must confirm and No stops here. With
    // 0 tables, or with another action, this question is not asked.
    if (r.AccionBaseDatos == RespuestasAsistente::kCrear && informe.tablas > 0 &&
        ServicioMensajes::MsgBox(T(63708), vb::YesNo | vb::Question, Producto()) != vb::Yes)
      return false;
  } else if (!Servicio<IValidadorConexion>()->RestaurarRespaldo(
                 // The backup login the helper just made restores it.
                 restaurar, ServidorLocal::CadenaConexionDiaria(informe, r.NombreDBActual,
                                                                CuentaDiaria::LoginRespaldo(r.LoginUsuario), r.ClaveUsuario))) {
    return false;
  }
  QString error;
  if (!ServidorLocal::PrepararBaseDeDatos(informe, r.NombreDBActual, r.LoginUsuario, &error)) {
    // False with an empty error is treated as a stop that needs no message, such as a No to the
    // question asked during the preparation.
    if (!error.isEmpty())
      ServicioMensajes::MsgBox(T(63718) + QStringLiteral("\r\n\r\n") + error, vb::Exclamation, Producto());
    return false;
  }
  // The saved connection uses the daily login; the backup login serves only for the restore above.
  r.CadenaConexionActual = ServidorLocal::CadenaConexionDiaria(informe, r.NombreDBActual, r.LoginUsuario, r.ClaveUsuario);
  r.SintaxisActual = esSQL_MySQL;
  if (!Validar(r.CadenaConexionActual, r.NombreDBActual)) return false;
  const QString aviso = ServidorLocal::TextoResultado(informe);
  if (!aviso.isEmpty()) ServicioMensajes::MsgBox(aviso, vb::Information, Producto());
  // The final page says which login backs up.
  avisoFinal_ = CuentaDiaria::TextoLoginRespaldo(r.LoginUsuario);
  return true;
}

bool frmPropiedadesConexion::ConectarEstacion() {
  auto& r = R();
  DatosServidorSQL d;
  QString error;
  if (!ConstructorCadenaConexion::LeerDireccion(r.ServidorSQL, d.Servidor, d.Puerto)) {
    // The page is changed before the warning because MostrarPagina clears the hint label and sets
    // its own focus.
    MostrarPagina(9);
    Avisar(cmbServidorSQL_, T(63711));
    return false;
  }
  d.BaseDatos = r.NombreDBActual;
  d.Login = r.LoginUsuario;
  d.Clave = r.ClaveUsuario;
  // The daily login only: a workstation never creates or changes a login.
  if (!ConstructorCadenaConexion::Servidor(d, r.CadenaConexionActual, &error)) {
    Avisar(txtSQLLogin_, error);
    return false;
  }
  r.SintaxisActual = esSQL_MySQL;
  return PrepararBaseVacia(r.CadenaConexionActual) && Validar(r.CadenaConexionActual, r.NombreDBActual);
}

// Fills the database if it is empty and returns whether the route may go on. Creada is remembered,
// Rechazada stops without a message, Fallida shows the error, and other results mean that the
// connection can simply be validated.
bool frmPropiedadesConexion::PrepararBaseVacia(const QString& cadena) {
  using P = ReconocimientoBaseDatos::Preparacion;
  QString error;
  P r;
  {
    // The progress window lives only in this block, so it is gone before a failure message is
    // shown.
    frmProgresoCreacion progreso(T(63722), this);
    // The station that fills a database is the installation's first: its
    // key is made before the first table, so that no crash leaves a
    // database whose connections nobody can seal. A key this station
    // already holds becomes the installation's.
    const auto conClave = [](QString* motivo) {
      if (ClaveInstalacion::Crear()) return true;
      if (motivo)
        *motivo = QStringLiteral("No se pudo crear la clave de instalación de este equipo en ") +
                  QDir::toNativeSeparators(SecretosInstalacion::rutaClave()) + u'.';
      return false;
    };
    r = ReconocimientoBaseDatos::PrepararVaciaConSuLogin(cadena, UbicacionScripts::Carpeta(), &error, &progreso,
                                                         conClave);
  }
  // Terminar uses this to treat the computer as the first station. It stays set if the validation
  // fails afterwards: on a second try the database is no longer empty, yet this computer is still
  // the one that filled it.
  if (r == P::Creada) llenadaAqui_ = true;
  if (r == P::Rechazada) return false;
  if (r == P::Fallida) {
    ServicioMensajes::MsgBox(T(63718) + QStringLiteral("\r\n\r\n") + error, vb::Exclamation, Producto());
    return false;
  }
  return true;
}

// Saves the connection at the end of every route. The key must be settled before saving, and
// guardada_ is set only after a successful save, since it is what the caller of the wizard gets
// back.
void frmPropiedadesConexion::Terminar() {
  // The connection's password is sealed with the installation key when it
  // is saved: an additional workstation must hold the first station's key
  // before, or it would seal with a key of its own.
  if (R().EntornoEquipo == RespuestasAsistente::kEstacion && !llenadaAqui_ && !ClaveInstalacion::Existe()) {
    // The key is looked for again after the import, so a reported success without a key on this
    // computer does not get through. Returning here saves nothing and leaves the page open.
    if (!ImportarClaveInstalacion || !ImportarClaveInstalacion(this) || !ClaveInstalacion::Existe()) {
      ServicioMensajes::MsgBox(ClaveInstalacion::MensajeSinClave(), vb::Exclamation, Producto());
      return;
    }
  }
  if (!R().GuardarConexion()) return;
  if ((R().EntornoEquipo == RespuestasAsistente::kServidor || llenadaAqui_) && ClaveInstalacion::Crear()) {
    const QString clave = QStringLiteral("La clave de instalación de este equipo está en ") +
                          QDir::toNativeSeparators(SecretosInstalacion::rutaClave()) +
                          QStringLiteral(": cada equipo adicional la necesita (copie ese archivo y guárdelo en un "
                                         "lugar seguro).");
    // On the server route the text about the backup login is already there, so the key notice is
    // added below it after a blank line and the closing page shows both.
    avisoFinal_ = avisoFinal_.isEmpty() ? clave : avisoFinal_ + QStringLiteral("\n\n") + clave;
  }
  guardada_ = true;
  MostrarPortada(true);
}
