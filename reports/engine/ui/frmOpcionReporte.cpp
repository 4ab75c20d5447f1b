/*
 * Edits the stored settings of the reports, one report at a time, on a working copy (copia_) that
 * the controls write into as the user changes them. Picking another row registers the working copy
 * in the collection of the current report state and then loads the new report; the Cerrar button
 * checks the boxes and registers the last one. Two flags steer this: cargando_ silences the
 * control handlers while code fills the window, and cargado_ says that copia_ came from the list
 * and may be written back. Local_PrepararForm must fill the list before a row is selected, and
 * because the selecting methods are silent, liInformes_Click has to be called after them to load
 * the report.
 */
#include "frmOpcionReporte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "engine/ColeccionConfiguraciones.h"
#include "DialogoImpresoraReportes.h"
#include "engine/EdicionOpcionesReporte.h"
#include "engine/EstadoReportes.h"
#include "RegistroServicios.h"
#include "ServiciosImpresionTexto.h"
#include "archivos/FileTool.h"
#include "engine/clsZelReportes.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "ui/FiltroCampos.h"

namespace {

// The replaceable file chooser is one static shared by every window of this class and lasts as
// long as the process. While it holds an empty function, elegirArchivo falls back to the Qt
// dialog.
frmOpcionReporte::ElegirArchivo& dialogoArchivo() {
  static frmOpcionReporte::ElegirArchivo f;
  return f;
}

// Returns an empty string when the Qt dialog is cancelled; abrirPlantilla relies on that to leave
// the template unchanged.
QString elegirArchivo(QWidget* dueno, const QString& titulo, const QString& inicial, const QString& filtro) {
  if (dialogoArchivo()) return dialogoArchivo()(dueno, titulo, inicial, filtro);
  return QFileDialog::getOpenFileName(dueno, titulo, inicial, filtro, nullptr, QFileDialog::DontUseNativeDialog);
}

// Gives null when there is no current report state, so callers test the result. The pointer is not
// owned: it is asked for again at each use rather than kept in the window.
ColeccionConfiguraciones* coleccion() {
  const auto estado = EstadoReportes::Actual();
  return estado ? &estado->Configuraciones() : nullptr;
}

QToolButton* botonImagen(QWidget* padre, const QString& nombre, QStyle::StandardPixmap icono, const QString& ayuda) {
  auto* b = new QToolButton(padre);
  b->setObjectName(nombre);
  b->setIcon(padre->style()->standardIcon(icono));
  b->setToolTip(ayuda);
  return b;
}

}  // namespace

// Replaces the chooser for windows already open as well as later ones. Passing an empty function
// brings the Qt dialog back.
void frmOpcionReporte::EstablecerDialogoArchivo(ElegirArchivo elegir) { dialogoArchivo() = std::move(elegir); }

frmOpcionReporte::frmOpcionReporte(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmOpcionReporte"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 45170);
  setWindowTitle(QStringLiteral("Preferencias de reportes"));
  setModal(true);
  // The filter must exist before construir, which registers the number boxes with it.
  filtro_ = new FiltroCampos(this);
  construir();
  // Runs after construir so that the window is handed over with its controls already made. The
  // section name has to match the one used in the destructor.
  ZelC_ConfiguracionesVentana::CargarVentana(this, true, QStringLiteral("REPORTES"));
}

// The call is made in the destructor body because the child controls are still alive here; Qt
// deletes them later, in the base class destructors.
frmOpcionReporte::~frmOpcionReporte() { ZelC_ConfiguracionesVentana::GuardarVentana(this, QStringLiteral("REPORTES")); }

// Builds the controls first and connects them afterwards, so nothing set during construction
// reaches a handler. Index 0 of the paired arrays is graphic mode and index 1 is text mode, in the
// same order as the tabs.
void frmOpcionReporte::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* lbl0 = new QLabel(QStringLiteral("1. Seleccionar un reporte de la lista:"), this);
  lbl0->setObjectName(QStringLiteral("lbl0"));
  raiz->addWidget(lbl0);
  liInformes_ = new QListWidget(this);
  liInformes_->setObjectName(QStringLiteral("liInformes"));
  liInformes_->setMinimumHeight(150);
  raiz->addWidget(liInformes_, 1);
  auto* lbl1 = new QLabel(QStringLiteral("2. Parámetros reporte seleccionado:"), this);
  lbl1->setObjectName(QStringLiteral("lbl1"));
  raiz->addWidget(lbl1);
  tab_ = new QTabWidget(this);
  tab_->setObjectName(QStringLiteral("TabControl1"));
  raiz->addWidget(tab_);

  for (int m = 0; m < 2; ++m) {
    auto* cont = new QWidget(tab_);
    cont->setObjectName(QStringLiteral("cont%1").arg(m));
    auto* g = new QGridLayout(cont);
    const QString sufijo = QString::number(m);
    chk_[m] = new QCheckBox(m == 0 ? QStringLiteral("Permitir generar este reporte en modo gráfico")
                                   : QStringLiteral("&Permitir imprimir este reporte en modo texto"),
                            cont);
    chk_[m]->setObjectName(QStringLiteral("chk") + sufijo);
    g->addWidget(chk_[m], 0, 0, 1, 4);
    // A reference to the member pointer, so that the label created on the next statement is stored
    // in lblNoWindows_ or lblNoDOS_ and not in a local.
    QLabel*& lblNo = m == 0 ? lblNoWindows_ : lblNoDOS_;
    lblNo = new QLabel(m == 0 ? QStringLiteral("(Este reporte no soporta modo gráfico)")
                              : QStringLiteral("(Este informe no soporta impresión directa en modo texto)"),
                       cont);
    lblNo->setObjectName(m == 0 ? QStringLiteral("lblNoWindows") : QStringLiteral("lblNoDOS"));
    g->addWidget(lblNo, 1, 0, 1, 4);

    lblImpresora_[m] = new QLabel(QStringLiteral("Imprimir en:"), cont);
    txtImpresora_[m] = new QLineEdit(cont);
    txtImpresora_[m]->setObjectName(QStringLiteral("txtImpresora") + sufijo);
    txtImpresora_[m]->setReadOnly(true);
    bAbrirImpresora_[m] = botonImagen(cont, QStringLiteral("bAbrirImpresora") + sufijo, QStyle::SP_FileDialogStart,
                                      QStringLiteral("Elegir impresora"));
    bImpresoraDefecto_[m] = botonImagen(cont, QStringLiteral("bImpresoraDefecto") + sufijo,
                                        QStyle::SP_DialogResetButton, QStringLiteral("Impresora predeterminada"));
    g->addWidget(lblImpresora_[m], 2, 0);
    g->addWidget(txtImpresora_[m], 2, 1);
    g->addWidget(bAbrirImpresora_[m], 2, 2);
    g->addWidget(bImpresoraDefecto_[m], 2, 3);

    lblPlantilla_[m] = new QLabel(QStringLiteral("Plantilla:"), cont);
    txtPlantilla_[m] = new QLineEdit(cont);
    txtPlantilla_[m]->setObjectName(QStringLiteral("txtPlantilla") + sufijo);
    txtPlantilla_[m]->setReadOnly(true);
    bAbrirPlantilla_[m] = botonImagen(cont, QStringLiteral("bAbrirPlantilla") + sufijo, QStyle::SP_DirOpenIcon,
                                      QStringLiteral("Seleccionar Plantilla"));
    g->addWidget(lblPlantilla_[m], 3, 0);
    g->addWidget(txtPlantilla_[m], 3, 1);
    g->addWidget(bAbrirPlantilla_[m], 3, 2);

    // Rows 0 to 3 are the same on both tabs; from here the row is counted because the tabs differ.
    // Graphic mode uses 4 to 7 and stretches row 8, while text mode uses 4 to 10 and stretches row
    // 11.
    int fila = 4;
    if (m == 1) {
      // Slot 2 of lblPlantilla_ holds the emulation label, and slot 2 of lblImpresora_ the quality
      // label. Both belong to a single tab, and MostrarControlesModo shows or hides them with it.
      lblPlantilla_[2] = new QLabel(QStringLiteral("Emulación:"), cont);
      cmbEmulacion_ = new QComboBox(cont);
      cmbEmulacion_->setObjectName(QStringLiteral("cmbEmulacion"));
      bAbrirEmulacion_ = botonImagen(cont, QStringLiteral("bAbrirEmulacion1"), QStyle::SP_FileDialogDetailedView,
                                     QStringLiteral("Ver/Editar secuencias de emulación"));
      g->addWidget(lblPlantilla_[2], fila, 0);
      g->addWidget(cmbEmulacion_, fila, 1);
      g->addWidget(bAbrirEmulacion_, fila, 2);
      ++fila;
      chkImprimirContinuo_ = new QCheckBox(QStringLiteral("Imprimir en papel contínuo (Rollo de papel)"), cont);
      chkImprimirContinuo_->setObjectName(QStringLiteral("chkImprimirContinuo"));
      g->addWidget(chkImprimirContinuo_, fila++, 0, 1, 4);
    }
    chkPedirImpresora_[m] = new QCheckBox(QStringLiteral("Mostrar siempre la ventana de selección de impresoras"), cont);
    chkPedirImpresora_[m]->setObjectName(QStringLiteral("chkPedirImpresora") + sufijo);
    g->addWidget(chkPedirImpresora_[m], fila++, 0, 1, 4);
    if (m == 0) {
      lblImpresora_[2] = new QLabel(QStringLiteral("Calidad/Velocidad Impresión:"), cont);
      cmbCalidad_ = new QComboBox(cont);
      cmbCalidad_->setObjectName(QStringLiteral("cmbCalidadImpresionReporte"));
      g->addWidget(lblImpresora_[2], fila, 0);
      g->addWidget(cmbCalidad_, fila++, 1);
    } else {
      frame1_ = new QGroupBox(QStringLiteral("Márgenes y Página"), cont);
      frame1_->setObjectName(QStringLiteral("Frame1"));
      auto* gf = new QGridLayout(frame1_);
      // Two columns of three: top, bottom and page length; header, footer and indent.
      const int orden[6] = {0, 1, 4, 2, 3, 5};
      // These captions follow the order on screen, while orden gives the index of the box beside
      // each one. For i = 2 the caption is the page length, its box is txtMargenDOS_[4] and it
      // sits in row 2, column 0; for i = 3 it is the header, box 2, in row 0, column 2. The box
      // indices must agree with campoDe and CargarControles.
      const QString textos[6] = {QStringLiteral("Superior:"),   QStringLiteral("Inferior:"),
                                 QStringLiteral("Largo de Página:"), QStringLiteral("Encabezado:"),
                                 QStringLiteral("Pie de Página:"), QStringLiteral("Identar:")};
      for (int i = 0; i < 6; ++i) {
        const int indice = orden[i];
        auto* l = new QLabel(textos[i], frame1_);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        txtMargenDOS_[indice] = new QLineEdit(frame1_);
        txtMargenDOS_[indice]->setObjectName(QStringLiteral("txtMargenDOS%1").arg(indice));
        txtMargenDOS_[indice]->setMaximumWidth(70);
        gf->addWidget(l, i % 3, (i / 3) * 2);
        gf->addWidget(txtMargenDOS_[indice], i % 3, (i / 3) * 2 + 1);
      }
      g->addWidget(frame1_, fila++, 0, 1, 4);
    }
    lblNumeroCopias_[m] = new QLabel(QStringLiteral("Número de copias:"), cont);
    txtNumeroCopias_[m] = new QLineEdit(cont);
    txtNumeroCopias_[m]->setObjectName(QStringLiteral("txtNumeroCopias") + sufijo);
    txtNumeroCopias_[m]->setMaximumWidth(70);
    g->addWidget(lblNumeroCopias_[m], fila, 0);
    g->addWidget(txtNumeroCopias_[m], fila++, 1);
    chkIntercalarCopias_[m] = new QCheckBox(QStringLiteral("Intercalar copias"), cont);
    chkIntercalarCopias_[m]->setObjectName(QStringLiteral("chkIntercalarCopias") + sufijo);
    g->addWidget(chkIntercalarCopias_[m], fila++, 0, 1, 4);
    if (m == 1) {
      chkPausaPaginas_ = new QCheckBox(QStringLiteral("Habilitar pausa entre páginas"), cont);
      chkPausaPaginas_->setObjectName(QStringLiteral("chkPausaPaginas"));
      g->addWidget(chkPausaPaginas_, fila++, 0, 1, 4);
    }
    g->setRowStretch(fila, 1);
    g->setColumnStretch(1, 1);
    tab_->addTab(cont, m == 0 ? QStringLiteral("Modo Gráfico") : QStringLiteral("Modo Texto (Tickeras y matriciales)"));
  }

  auto* botones = new QHBoxLayout;
  bConfigurarTickera_ = new QPushButton(QStringLiteral("Asignar Tickera"), this);
  bConfigurarTickera_->setObjectName(QStringLiteral("bConfigurarTickera"));
  bResetear_ = new QPushButton(QStringLiteral("Restablecer Predeterminados"), this);
  bResetear_->setObjectName(QStringLiteral("bResetear"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  botones->addWidget(bConfigurarTickera_);
  botones->addWidget(bResetear_);
  botones->addStretch(1);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);

  // Behaviour.
  connect(liInformes_, &QListWidget::currentRowChanged, this, [this](int fila) {
    // Clearing the list reports row -1, which is not a choice. Rows selected by code under
    // cargando_ are skipped too, and the caller then loads the report itself.
    if (fila >= 0 && !cargando_) liInformes_Click();
  });
  for (int m = 0; m < 2; ++m) {
    // m is captured by value because the loop variable is gone by the time the signal arrives.
    connect(chk_[m], &QCheckBox::toggled, this, [this, m] { modoCambiado(m); });
    connect(bAbrirImpresora_[m], &QToolButton::clicked, this, [this, m] { abrirImpresora(m); });
    connect(bImpresoraDefecto_[m], &QToolButton::clicked, this, [this, m] { impresoraDefecto(m); });
    connect(bAbrirPlantilla_[m], &QToolButton::clicked, this, [this, m] { abrirPlantilla(m); });
    connect(chkPedirImpresora_[m], &QCheckBox::toggled, this, [this, m](bool v) {
      // toggled is also emitted when code calls setChecked. Without this test, clearing the
      // controls for a new report would overwrite the values just copied into copia_.
      if (cargando_) return;
      (m == 0 ? copia_.PedirImpresora_Windows : copia_.PedirImpresora_DOS) = v;
    });
    connect(chkIntercalarCopias_[m], &QCheckBox::toggled, this, [this, m](bool v) {
      if (cargando_) return;
      (m == 0 ? copia_.CopiasIntercaladas_Windows : copia_.CopiasIntercaladas_DOS) = v;
    });
    filtro_->numero(txtNumeroCopias_[m], QVariant(), QVariant(), false);
    filtro_->resaltarAlEntrar(txtNumeroCopias_[m]);
    // The number boxes store their value through this check and not on each keystroke, so a
    // half-typed number never reaches copia_.
    filtro_->alValidar(txtNumeroCopias_[m], [this](QWidget* c, bool& cancelar) { validarNumero(c, cancelar); });
  }
  for (auto* t : txtMargenDOS_) {
    filtro_->numero(t, QVariant(), QVariant(), false);
    filtro_->resaltarAlEntrar(t);
    filtro_->alValidar(t, [this](QWidget* c, bool& cancelar) { validarNumero(c, cancelar); });
  }
  connect(chkImprimirContinuo_, &QCheckBox::toggled, this, [this](bool v) {
    // The box says continuous paper and the field says loose sheets, so the value is inverted here
    // and again in CargarControles.
    if (!cargando_) copia_.PaginaDOS_HojasSueltas = !v;
  });
  connect(chkPausaPaginas_, &QCheckBox::toggled, this, [this](bool v) {
    if (!cargando_) copia_.PaginaDOS_PausaEntrePaginas = v;
  });
  connect(cmbCalidad_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // An emptied combo reports index -1, which has no quality. The position is translated by
    // CalidadDePosicion, and CargarControles goes the other way with PosicionDeCalidad.
    if (!cargando_ && i >= 0) copia_.CalidadImpresion_Windows = EdicionOpcionesReporte::CalidadDePosicion(i);
  });
  connect(cmbEmulacion_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // What is stored is the emulation number kept as item data, not the position, so the order of
    // the list can change without altering saved settings.
    if (!cargando_ && i >= 0) copia_.EmulacionImpresora_DOS = cmbEmulacion_->itemData(i).toInt();
  });
  connect(bAbrirEmulacion_, &QToolButton::clicked, this, [this] { abrirEmulacion(); });
  connect(bConfigurarTickera_, &QPushButton::clicked, this, [this] { configurarTickera(); });
  connect(bResetear_, &QPushButton::clicked, this, [this] { resetear(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { cerrar(); });
  bCancelar_->setProperty("CausesValidation", false);
  // Enter moves on to the next control (a box's check runs as it is left)
  // and never presses a button of the window.
  for (auto* b : {bConfigurarTickera_, bResetear_, bCancelar_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  // These controls send their keys through eventFilter, where Enter becomes a move to the next
  // control. A new input needs to be added here to behave the same way.
  QList<QWidget*> conEnter = {chkImprimirContinuo_, chkPausaPaginas_, cmbCalidad_, cmbEmulacion_};
  for (int m = 0; m < 2; ++m)
    conEnter << txtNumeroCopias_[m] << chkIntercalarCopias_[m] << chkPedirImpresora_[m] << chk_[m];
  for (auto* t : txtMargenDOS_) conEnter << t;
  for (QWidget* w : conEnter) w->installEventFilter(this);
  // The graphic template box is read-only, so typing cannot empty it; it is filtered so that
  // Delete can clear the path.
  txtPlantilla_[0]->installEventFilter(this);
}

// Fills the list from the collection and resets the combos, all under cargando_ so that no handler
// stores a value. It selects no report and loads none; with no collection the list is simply left
// empty.
bool frmOpcionReporte::Local_PrepararForm() {
  cargando_ = true;
  claves_.clear();
  liInformes_->clear();
  if (ColeccionConfiguraciones* c = coleccion()) {
    const QList<typeConfiguracionReporte> entradas = c->Entradas();
    for (qsizetype i = 0; i < entradas.size(); ++i) {
      const typeConfiguracionReporte& t = entradas[i];
      // claves_ gets one slot per collection entry, with a blank for a subreport, so its positions
      // match the collection's. With entries A, a subreport and C it holds A, blank, C, and the
      // two visible rows carry the numbers 1 and 3.
      claves_.append(t.EsSubReporte ? QString() : t.Clave);
      if (t.EsSubReporte) continue;
      auto* item = new QListWidgetItem(t.Modulo + QStringLiteral(": ") + t.NombreReporte, liInformes_);
      // The number is counted from 1 over the entries, so it can differ from the row; readers
      // subtract 1 to index claves_.
      item->setData(Qt::UserRole, int(i + 1));
    }
  }
  llenarEmulaciones();
  if (cmbEmulacion_->count() > 0) cmbEmulacion_->setCurrentIndex(0);
  chk_[0]->setChecked(false);
  chk_[1]->setChecked(false);
  cmbCalidad_->clear();
  // The order of these four texts is what CalidadDePosicion and PosicionDeCalidad translate, so a
  // change here has to be matched there.
  cmbCalidad_->addItems({QStringLiteral("Borrador"), QStringLiteral("Baja resolución"),
                         QStringLiteral("Resolución media"), QStringLiteral("Alta calidad")});
  cmbCalidad_->setCurrentIndex(0);
  cargando_ = false;
  return true;
}

// Callers set cargando_ first, because filling an empty combo selects its first item and would
// otherwise store that emulation in copia_.
void frmOpcionReporte::llenarEmulaciones() {
  cmbEmulacion_->clear();
  for (const auto& [nombre, numero] : Servicio<ServiciosImpresionTexto>()->Emulaciones())
    cmbEmulacion_->addItem(nombre, numero);
}

// Tabs are numbered from 1 here, so 1 shows graphic mode and 2 text mode; another number leaves
// the tab as it is.
void frmOpcionReporte::SeleccionarPestana(int pestana) {
  if (pestana == 1) tab_->setCurrentIndex(0);
  if (pestana == 2) tab_->setCurrentIndex(1);
}

// Moves the selection without loading the report, which lets the caller choose a different row
// before calling liInformes_Click.
void frmOpcionReporte::SeleccionarPrimero() {
  cargando_ = true;
  if (liInformes_->count() > 0) liInformes_->setCurrentRow(0);
  cargando_ = false;
}

void frmOpcionReporte::UbicarFichaReportes(const QString& clave) {
  const qsizetype i = claves_.indexOf(clave);
  // The empty key has to be refused because it would match the blank slot of a subreport. An
  // unknown key keeps the present selection.
  if (i < 0 || clave.isEmpty()) return;
  for (int f = 0; f < liInformes_->count(); ++f) {
    // A key found at position 2 of claves_ belongs to the row whose number is 3, which may well be
    // row 1 when a subreport was left out.
    if (liInformes_->item(f)->data(Qt::UserRole).toInt() == i + 1) {
      cargando_ = true;
      liInformes_->setCurrentRow(f);
      cargando_ = false;
      return;
    }
  }
}

void frmOpcionReporte::liInformes_Click() {
  // copia_ still holds the report being left, so it must be registered before it is overwritten
  // below. The test skips this on the first load and after the collection was changed behind the
  // working copy.
  if (cargado_) GuardarConfiguracionActual();
  QListWidgetItem* item = liInformes_->currentItem();
  ColeccionConfiguraciones* c = coleccion();
  if (!item || !c) return;
  const int numero = item->data(Qt::UserRole).toInt();
  if (numero < 1 || numero > claves_.size()) return;
  const auto t = c->Buscar(claves_[numero - 1]);
  if (!t) return;
  // The controls work on this copy, so the collection sees nothing until
  // GuardarConfiguracionActual registers it.
  copia_ = *t;
  cargando_ = true;
  // The controls are emptied first because CargarControles fills only the modes the report
  // supports; values of the previous report would otherwise linger in the rest.
  LimpiarControles();
  MostrarControlesModo(0, copia_.Soporta_ModoImpresora_Windows);
  MostrarControlesModo(1, copia_.Soporta_ModoImpresora_DOS);
  CargarControles();
  cargando_ = false;
  cargado_ = true;
}

void frmOpcionReporte::GuardarConfiguracionActual() {
  ColeccionConfiguraciones* c = coleccion();
  // An empty key means that no report has been loaded yet, and there is nothing to register.
  if (c && !copia_.Clave.isEmpty()) c->Registrar(copia_, true);
}

// Must run with cargando_ set, since unchecking the boxes fires the handlers that write into
// copia_.
void frmOpcionReporte::LimpiarControles() {
  for (int m = 0; m < 2; ++m) {
    chk_[m]->setChecked(false);
    chkPedirImpresora_[m]->setChecked(false);
    txtImpresora_[m]->clear();
  }
  chkImprimirContinuo_->setChecked(false);
  for (auto* t : txtMargenDOS_) t->clear();
  txtPlantilla_[1]->clear();
}

// Swaps a whole tab between its controls and the label saying that the mode is not supported. The
// tab itself stays, so the user can still read why it is empty.
void frmOpcionReporte::MostrarControlesModo(int modo, bool soportado) {
  QList<QWidget*> controles = {chk_[modo],           lblImpresora_[modo],       txtImpresora_[modo],
                               bAbrirImpresora_[modo], bImpresoraDefecto_[modo], lblPlantilla_[modo],
                               txtPlantilla_[modo],  bAbrirPlantilla_[modo],    lblNumeroCopias_[modo],
                               txtNumeroCopias_[modo], chkIntercalarCopias_[modo], chkPedirImpresora_[modo]};
  if (modo == 0) {
    controles << lblImpresora_[2] << cmbCalidad_;
  } else {
    controles << frame1_ << lblPlantilla_[2] << cmbEmulacion_ << bAbrirEmulacion_ << chkImprimirContinuo_
              << chkPausaPaginas_;
  }
  for (QWidget* w : controles) w->setVisible(soportado);
  (modo == 0 ? lblNoWindows_ : lblNoDOS_)->setVisible(!soportado);
}

// Selects by emulation number. When the number is no longer in the list, the first emulation is
// taken and also written into copia_ directly, because under cargando_ the combo's handler would
// not store it.
void frmOpcionReporte::seleccionarEmulacion(int id) {
  const int i = cmbEmulacion_->findData(id);
  if (i >= 0) {
    cmbEmulacion_->setCurrentIndex(i);
  } else if (cmbEmulacion_->count() > 0) {
    cmbEmulacion_->setCurrentIndex(0);
    copia_.EmulacionImpresora_DOS = cmbEmulacion_->itemData(0).toInt();
  }
}

// Expects cargando_ to be set and copia_ to hold the report. The mode boxes are first set from the
// preference, then cleared again for a mode the report does not support.
void frmOpcionReporte::CargarControles() {
  chk_[0]->setChecked(EdicionOpcionesReporte::ModoGraficoMarcado(copia_.PreferirVersion));
  chk_[1]->setChecked(EdicionOpcionesReporte::ModoTextoMarcado(copia_.PreferirVersion));
  if (copia_.Soporta_ModoImpresora_DOS) {
    seleccionarEmulacion(copia_.EmulacionImpresora_DOS);
    txtMargenDOS_[0]->setText(QString::number(copia_.PaginaDOS_MargenSuperior));
    txtMargenDOS_[1]->setText(QString::number(copia_.PaginaDOS_MargenInferior));
    txtMargenDOS_[2]->setText(QString::number(copia_.PaginaDOS_Encabezado));
    txtMargenDOS_[3]->setText(QString::number(copia_.PaginaDOS_PiePagina));
    txtMargenDOS_[4]->setText(QString::number(copia_.PaginaDOS_AlturaPagina));
    txtMargenDOS_[5]->setText(QString::number(copia_.PaginaDOS_MargenIdentar));
    txtImpresora_[1]->setText(copia_.NombreImpresora_DOS);
    txtPlantilla_[1]->setText(copia_.RutaPlantilla_DOS);
    txtPlantilla_[1]->end(false);
    chkImprimirContinuo_->setChecked(!copia_.PaginaDOS_HojasSueltas);
    chkPedirImpresora_[1]->setChecked(copia_.PedirImpresora_DOS);
    chkIntercalarCopias_[1]->setChecked(copia_.CopiasIntercaladas_DOS);
    // A stored 0 (a configuration never edited) prints one copy.
    txtNumeroCopias_[1]->setText(QString::number(qMax(1, copia_.NumeroCopias_DOS)));
    chkPausaPaginas_->setChecked(copia_.PaginaDOS_PausaEntrePaginas);
  } else {
    // Leaving the hidden box unchecked matters to modoCambiado, which reads both: the one visible
    // mode then cannot be switched off.
    chk_[1]->setChecked(false);
  }
  if (copia_.Soporta_ModoImpresora_Windows) {
    txtPlantilla_[0]->setText(copia_.RutaPlantilla_Windows);
    txtPlantilla_[0]->end(false);
    txtImpresora_[0]->setText(copia_.NombreImpresora_Windows);
    chkPedirImpresora_[0]->setChecked(copia_.PedirImpresora_Windows);
    cmbCalidad_->setCurrentIndex(EdicionOpcionesReporte::PosicionDeCalidad(copia_.CalidadImpresion_Windows));
    chkIntercalarCopias_[0]->setChecked(copia_.CopiasIntercaladas_Windows);
    txtNumeroCopias_[0]->setText(QString::number(qMax(1, copia_.NumeroCopias_Windows)));
  } else {
    chk_[0]->setChecked(false);
  }
}

// Maps a box to the field it edits, as a pointer to member, so that validarNumero can serve all
// eight number boxes. Any other widget gives null.
qint32 typeConfiguracionReporte::*frmOpcionReporte::campoDe(QWidget* caja) const {
  using T = typeConfiguracionReporte;
  if (caja == txtNumeroCopias_[0]) return &T::NumeroCopias_Windows;
  if (caja == txtNumeroCopias_[1]) return &T::NumeroCopias_DOS;
  if (caja == txtMargenDOS_[0]) return &T::PaginaDOS_MargenSuperior;
  if (caja == txtMargenDOS_[1]) return &T::PaginaDOS_MargenInferior;
  if (caja == txtMargenDOS_[2]) return &T::PaginaDOS_Encabezado;
  if (caja == txtMargenDOS_[3]) return &T::PaginaDOS_PiePagina;
  if (caja == txtMargenDOS_[4]) return &T::PaginaDOS_AlturaPagina;
  if (caja == txtMargenDOS_[5]) return &T::PaginaDOS_MargenIdentar;
  return nullptr;
}

// After the box's number rule: copies at least one, the text page still
// fitting its margins; then the value goes into the working copy.
void frmOpcionReporte::validarNumero(QWidget* caja, bool& cancelar) {
  const auto campo = campoDe(caja);
  if (!campo) return;
  bool ok = false;
  // Empty text and a number too large for 32 bits both fail the conversion, and the box is then
  // refused without a message. The cast is sound because campoDe has already recognised the widget
  // as one of the line edits.
  const qint32 valor = static_cast<QLineEdit*>(caja)->text().trimmed().toInt(&ok);
  if (!ok) {
    cancelar = true;
    return;
  }
  const bool esCopias = caja == txtNumeroCopias_[0] || caja == txtNumeroCopias_[1];
  if (esCopias && valor < 1) {
    ServicioMensajes::MsgBox(QStringLiteral("El número de copias debe ser por lo menos 1."), vb::Exclamation,
                             titulo());
    cancelar = true;
    return;
  }
  // The new value is tried on a scratch copy, together with the other margins already accepted, so
  // a refused value never touches copia_. Since the boxes are checked one by one, enlarging
  // several margins may require raising the page length first.
  typeConfiguracionReporte prueba = copia_;
  prueba.*campo = valor;
  // The indent (box 5) is left out of the page test, as are the copies.
  if (!esCopias && caja != txtMargenDOS_[5] && !EdicionOpcionesReporte::PaginaTextoCabe(prueba)) {
    ServicioMensajes::MsgBox(EdicionOpcionesReporte::TextoPaginaPequena(), vb::Exclamation, titulo());
    cancelar = true;
    return;
  }
  copia_.*campo = valor;
}

void frmOpcionReporte::modoCambiado(int modo) {
  if (cargando_) return;
  // The preference is worked out in a local and stored only on success, so clearing the last mode
  // leaves copia_ as it was.
  enumPreferenciasOpcionReporte p = copia_.PreferirVersion;
  if (!EdicionOpcionesReporte::PreferenciaDeModos(chk_[0]->isChecked(), chk_[1]->isChecked(), p)) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe activar por lo menos una opción entre modo gráfico y modo texto."),
                             vb::Exclamation, titulo());
    // Checking the box again would call this method a second time; cargando_ makes that call
    // return at once.
    cargando_ = true;
    chk_[modo]->setChecked(true);
    cargando_ = false;
    chk_[modo]->setFocus();
    return;
  }
  copia_.PreferirVersion = p;
}

void frmOpcionReporte::abrirImpresora(int modo) {
  EleccionImpresora e;
  e.nombre = modo == 0 ? copia_.NombreImpresora_Windows : copia_.NombreImpresora_DOS;
  // Tray, paper and orientation are offered to the dialog in both modes, but only graphic mode
  // takes them back. Text mode keeps just the printer name.
  e.bandeja = copia_.PreferirBandeja_Windows;
  e.papel = copia_.PreferirTamanoPapel_Windows;
  e.orientacion = copia_.PreferirOrientacion_Windows;
  // A cancelled dialog leaves everything as it was.
  if (!DialogoImpresoraReportes::Mostrar(this, e)) return;
  if (modo == 0) {
    copia_.NombreImpresora_Windows = e.nombre;
    copia_.PreferirBandeja_Windows = e.bandeja;
    copia_.PreferirTamanoPapel_Windows = e.papel;
    copia_.PreferirOrientacion_Windows = e.orientacion;
  } else {
    copia_.NombreImpresora_DOS = e.nombre;
  }
  txtImpresora_[modo]->setText(e.nombre);
}

void frmOpcionReporte::impresoraDefecto(int modo) {
  if (ServicioMensajes::MsgBox(
          QStringLiteral("¿Desea establecer la impresora predeterminada de Windows para este informe?"),
          vb::YesNo | vb::Question, titulo()) != vb::Yes)
    return;
  // The default printer is represented by an empty name, both in the box and in the working copy.
  txtImpresora_[modo]->clear();
  (modo == 0 ? copia_.NombreImpresora_Windows : copia_.NombreImpresora_DOS).clear();
}

void frmOpcionReporte::abrirPlantilla(int modo) {
  if (modo == 0 && !copia_.EsModificable_Windows) {
    ServicioMensajes::MsgBox(QStringLiteral("Este reporte no se puede personalizar con plantillas"), vb::Exclamation,
                             Seguridad::NombreProducto());
    // A template path left over from earlier is dropped as well, so a report that cannot be
    // customised does not keep one.
    copia_.RutaPlantilla_Windows.clear();
    txtPlantilla_[0]->clear();
    return;
  }
  // A reference into copia_: assigning the chosen path further down updates the working copy
  // directly.
  QString& ruta = modo == 0 ? copia_.RutaPlantilla_Windows : copia_.RutaPlantilla_DOS;
  const QString filtro = modo == 0 ? QStringLiteral("Plantillas Reportes (*.vrd);;Todos los Archivos (*)")
                                   : QStringLiteral("Archivo de Texto (*.txt);;Todos los archivos (*)");
  const QString inicial = ruta.trimmed().isEmpty() ? QString() : ruta;
  const QString elegido = elegirArchivo(this, QStringLiteral("Seleccionar Plantilla"), inicial, filtro);
  if (elegido.isEmpty()) return;
  ruta = elegido;
  txtPlantilla_[modo]->setText(elegido);
  txtPlantilla_[modo]->end(false);
}

bool frmOpcionReporte::eventFilter(QObject* objeto, QEvent* evento) {
  // Enter is consumed here so that it never reaches the dialog. The template box is left out and
  // its Enter goes on to QDialog.
  if (evento->type() == QEvent::KeyPress && objeto != txtPlantilla_[0]) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  if (objeto == txtPlantilla_[0] && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
    // Both places are cleared together because the box has no handler that would carry its text
    // into copia_.
    txtPlantilla_[0]->clear();
    copia_.RutaPlantilla_Windows.clear();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

// Opens the sequence editor on the selected emulation, or on number 1 when none is selected, and
// passes on whether the user may configure reports; with no clase_ that right is false. The list
// is then rebuilt, as the editor may have changed it.
void frmOpcionReporte::abrirEmulacion() {
  const int id = cmbEmulacion_->currentIndex() >= 0 ? cmbEmulacion_->currentData().toInt() : 1;
  Servicio<ServiciosImpresionTexto>()->EditarEmulacion(this, id, clase_ && clase_->PermisoConfigReportes());
  cargando_ = true;
  llenarEmulaciones();
  cargando_ = false;
  seleccionarEmulacion(id);
  // Stored explicitly because choosing the index that is already current emits no signal, and the
  // handler would then not run.
  if (cmbEmulacion_->currentIndex() >= 0) copia_.EmulacionImpresora_DOS = cmbEmulacion_->currentData().toInt();
}

void frmOpcionReporte::configurarTickera() {
  const QString texto =
      QStringLiteral("Esto asignará la impresora de Tickets EPSON ESC/POS (o compatible) a todos los reportes que "
                     "soporten esta impresora\n\nLa impresora tickera debe previamente aparecer como instalada en "
                     "Windows\n\n¿Seguro desea continuar?");
  if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question | vb::DefaultButton2,
                               QStringLiteral("Asignación de Tickera")) != vb::Yes)
    return;
  EleccionImpresora e;
  // A cancelled dialog assigns nothing.
  if (!DialogoImpresoraReportes::Mostrar(this, e)) return;
  ColeccionConfiguraciones* c = coleccion();
  if (!c) return;
  QString lista;
  // Walks the visible rows, so subreports are not touched. Only the reports for which
  // AsignarTickera returns true are registered and named in the closing message.
  for (int f = 0; f < liInformes_->count(); ++f) {
    const int numero = liInformes_->item(f)->data(Qt::UserRole).toInt();
    if (numero < 1 || numero > claves_.size()) continue;
    auto t = c->Buscar(claves_[numero - 1]);
    if (!t) continue;
    if (EdicionOpcionesReporte::AsignarTickera(*t, e.nombre)) {
      lista += QLatin1Char('\n') + t->NombreReporte;
      c->Registrar(*t, true);
    }
  }
  ServicioMensajes::MsgBox(QStringLiteral("La impresora tickera \"%1\" ha sido asignada a los siguientes reportes: \n%2"
                                          "\n\nPara que los cambios hagan efecto haga click en \"Cerrar\"")
                               .arg(e.nombre, lista),
                           vb::Information, Seguridad::NombreProducto());
  // The collection is now newer than copia_. Clearing the flag stops the next call from
  // registering the old copy over the printer just assigned, and the current report is read again.
  cargado_ = false;
  liInformes_Click();
}

void frmOpcionReporte::resetear() {
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea restablecer los valores de fábrica?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, Seguridad::NombreProducto()) != vb::Yes)
    return;
  // The key is kept because the list is about to be rebuilt, and the same report should be
  // selected again afterwards.
  const QString clave = copia_.Clave;
  if (ColeccionConfiguraciones* c = coleccion()) c->Vaciar();
  if (clase_) clase_->InicializarConfiguracionReportes();
  // The list is made again from what the collection now holds.
  cargado_ = false;
  Local_PrepararForm();
  // The first row is the fallback: if the remembered key no longer exists, UbicarFichaReportes
  // changes nothing. Both calls are silent, so the load is made explicitly after them.
  SeleccionarPrimero();
  UbicarFichaReportes(clave);
  liInformes_Click();
}

void frmOpcionReporte::cerrar() {
  // A box that fails its check keeps the window open, before anything is marked or registered.
  if (!filtro_->validarTodo(this)) return;
  // Marks the report state as modified whether or not a value was really changed, since no
  // comparison with the stored settings is made.
  if (const auto estado = EstadoReportes::Actual()) estado->ConfiguracionModificada(true);
  GuardarConfiguracionActual();
  hide();
  accept();
}
