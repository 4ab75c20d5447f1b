#include "tablas/ui/frmFichasTipo2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPair>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ayuda/ui/modHHSubclass.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/CambiosFicha.h"
#include "fichas/ui/TeclasFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "tablas/OperacionesFichaTipo2.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/ImagenesFichaTipo2.h"
#include "tablas/ui/PanelFichaTipo2.h"
#include "tablas/ui/PanelesFichaTipo2.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/PulsacionesVentana.h"
#include "ui/VistaPreviaTeclas.h"
#include "ui/clsDBControles.h"
#include "ServiciosSeguridad.h"

class frmFichasTipo2::PrestamoPanel : public IFichaTipo2 {
 public:
  explicit PrestamoPanel(frmFichasTipo2& f) : f_(f) {}
  clsDB& db() override { return *f_.db_; }
  QString Caption() const override { return f_.windowTitle(); }
  QWidget* Ventana() override { return &f_; }
  qint32 Ficha() const override { return f_.Ficha(); }
  bool PermitirEdicion() const override { return f_.PermitirEdicion(); }
  bool Agregar() const override { return f_.Agregar(); }
  bool CampoMostrar() const override { return f_.CampoMostrar(); }
  bool RegistroUnico() const override { return f_.RegistroUnico(); }
  QString CodigoActual() const override { return f_.CodigoActual(); }
  void FocoPrimerCampo() override { f_.local_FocoPrimerCampo(); }

 private:
  frmFichasTipo2& f_;
};

namespace {
QPushButton* boton(int cadena, const char* nombre, QWidget* padre) {
  auto* b = new QPushButton(TextosFichas::texto(cadena), padre);
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(false);
  return b;
}
}  // namespace

frmFichasTipo2::frmFichasTipo2(clsDB* db, QWidget* parent)
    : FichaRegistro(parent), db_(db ? db : Core::BaseDatosAplicacion()),
      prestamo_(std::make_unique<PrestamoPanel>(*this)) {
  setObjectName(QStringLiteral("frmFichasTipo2"));

  auto* raiz = new QVBoxLayout(this);
  auto* cuerpo = new QHBoxLayout;
  auto* izquierda = new QVBoxLayout;
  etiqueta_ = new QLabel(TextosFichas::texto(TextosFichas::kCaptionCodigo), this);
  etiqueta_->setObjectName(QStringLiteral("lblCodigo"));
  codigo_ = new QComboBox(this);
  codigo_->setObjectName(QStringLiteral("txtCodigo"));
  codigo_->setEditable(true);
  codigo_->setInsertPolicy(QComboBox::NoInsert);
  codigo_->setProperty(TeclasFicha::kPropiedadTag, TextosFichas::kCaptionCodigo);
  etiqueta_->setBuddy(codigo_);
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("cmbCodigos"));
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  izquierda->addWidget(etiqueta_);
  izquierda->addWidget(codigo_);
  izquierda->addWidget(lista_, 1);
  cuerpo->addLayout(izquierda);

  marco_ = new QWidget(this);
  cambios_ = new CambiosFicha(marco_, this);
  marco_->setObjectName(QStringLiteral("pbCuerpo"));
  marcoLayout_ = new QVBoxLayout(marco_);
  marcoLayout_->setContentsMargins(0, 0, 0, 0);
  cuerpo->addWidget(marco_, 1);
  raiz->addLayout(cuerpo, 1);

  auto* botonera = new QHBoxLayout;
  nuevo_ = boton(118, "bNuevo", this);
  guardar_ = boton(116, "bGuardar", this);
  eliminar_ = boton(117, "bElim", this);
  cancelar_ = boton(102, "bCancelar", this);
  // Cancelling never validates the box being left.
  cancelar_->setProperty("CausesValidation", false);
  botonera->addWidget(nuevo_);
  botonera->addWidget(guardar_);
  botonera->addWidget(eliminar_);
  botonera->addStretch(1);
  botonera->addWidget(cancelar_);
  raiz->addLayout(botonera);

  barra_ = new QStatusBar(this);
  barra_->setObjectName(QStringLiteral("StatusBar1"));
  barra_->setProperty(TeclasFicha::kPropiedadEstilo, 1);
  barra_->setSizeGripEnabled(false);
  registros_ = new QLabel(barra_);
  registros_->setObjectName(QStringLiteral("lblRegistros"));
  barra_->addPermanentWidget(registros_);
  raiz->addWidget(barra_);

  connect(nuevo_, &QPushButton::clicked, this, [this] { bNuevo_Click(); });
  connect(guardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  connect(eliminar_, &QPushButton::clicked, this, [this] { bElim_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(true); });
  // The keys choose an entry before making it current; a click makes it
  // current before choosing it: whichever comes second loads the record.
  connect(lista_, &QListWidget::currentRowChanged, this, [this] { alSeleccionarCodigo(); });
  connect(lista_, &QListWidget::itemSelectionChanged, this, [this] { alSeleccionarCodigo(); });
  // A click on the code already shown takes the user into its record too.
  connect(lista_, &QListWidget::itemClicked, this, [this] {
    if (CampoMostrar() && !Agregar()) local_FocoPrimerCampo();
  });
  // The help line of the cancel and delete buttons.
  cancelar_->setProperty(TeclasFicha::kPropiedadTag, 102);
  eliminar_->setProperty(TeclasFicha::kPropiedadTag, 117);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
    if (ahora && (ahora == cancelar_ || ahora == eliminar_)) TeclasFicha::MostrarAyudaControl(this);
  });

  filtro_ = new FiltroCampos(this);
  filtro_->resaltarAlEntrar(codigo_);
  filtro_->alValidar(codigo_, [this](QWidget*, bool& cancelar) { cmbCodigo_Validate(cancelar); });
  new VistaPreviaTeclas(this, [this](QKeyEvent* e) { return alPulsar(e); });
  pulsaciones_ = new PulsacionesVentana(this);

  resize(640, 400);
  CampoMostrar(false);
  marco_->setVisible(false);
  guardar_->setEnabled(false);
  eliminar_->setEnabled(false);
  nuevo_->setEnabled(false);
  codigo_->setEnabled(false);
}

frmFichasTipo2::~frmFichasTipo2() {
  // Hiding the dialog in its base's destructor moves the focus; by then the
  // buttons the handler looks at are gone.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  if (filtrando_) qApp->removeEventFilter(this);
  modHHSubclass::DesactivarAyudaForm(this);
}

bool frmFichasTipo2::permiso(qint32 numero) const {
  if (numero < 0) return true;
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(numero, QString(), QString(), false, false);
}

bool frmFichasTipo2::EstablecerFicha(qint32 numero) {
  if (panel_) return Ficha() == numero;
  PanelFichaTipo2* panel = db_ ? PanelesFichaTipo2::Crear(numero) : nullptr;
  if (!panel) {
    ServicioMensajes::MsgBox(QString::fromUtf8(kNoImplementado), vb::OKOnly, windowTitle());
    return false;
  }
  panel_ = panel;
  config_ = panel_->Configuracion();
  config_.Ficha = numero;
  Ficha(numero);
  // The topic F1 opens for this table.
  setProperty(modHHSubclass::kPropiedadContexto, config_.ContextoAyuda);

  etiqueta_->setText(config_.EtiquetaCodigo.isEmpty() ? TextosFichas::texto(TextosFichas::kCaptionCodigo)
                                                      : config_.EtiquetaCodigo);
  if (QLineEdit* le = codigo_->lineEdit()) le->setMaxLength(config_.LongitudCodigo);
  setWindowTitle(config_.TituloCadena != -1 ? TextosFichas::texto(config_.TituloCadena) : config_.TituloFijo);
  DejarRegistro(false);

  // The title's string number is the right to open and the next one the
  // right to change; a table without a title names its rights itself.
  const qint32 abrir = config_.TituloCadena != -1 ? config_.TituloCadena : config_.PermisoAbrir;
  const qint32 editar = config_.TituloCadena != -1 ? config_.TituloCadena + 1 : config_.PermisoEditar;
  PermisoOK(permiso(abrir));
  FichaRegistro::PermitirEdicion(PermisoOK() && permiso(editar));
  PermitirAgregar(FichaRegistro::PermitirEdicion());
  PermitirEliminar(FichaRegistro::PermitirEdicion());

  panel_->setParent(marco_);
  marcoLayout_->addWidget(panel_);
  ImagenesFichaTipo2::CargarImagenes(panel_);
  if (!PermisoOK()) {
    local_MostrarCampos(false);
    return true;
  }
  panel_->Preparar(*prestamo_);
  // A list of codes may need the connection's dialect or the session's
  // company, which the panel knows only now.
  config_.ConsultaCodigos = panel_->Configuracion().ConsultaCodigos;
  local_MostrarCampos(false);
  // The window's layout is remembered under the number of its right to
  // open, so two tables never share one.
  setProperty(TeclasFicha::kPropiedadTag, QString::number(abrir));
  MemoriaVentana::Instalar(this);
  modHHSubclass::PrepararAyudaForm(this);
  return true;
}

QAbstractButton* frmFichasTipo2::bGuardar() const { return guardar_; }

std::optional<QString> frmFichasTipo2::vNombreTabla() const {
  return config_.Tabla.isEmpty() ? std::nullopt : std::optional<QString>(config_.Tabla);
}

std::optional<QString> frmFichasTipo2::vNombreCC() const {
  return config_.CampoClave.isEmpty() ? std::nullopt : std::optional<QString>(config_.CampoClave);
}

QString frmFichasTipo2::CodigoActual() const { return CamposFormulario::textoDe(codigo_); }

OperacionesFichaTipo2 frmFichasTipo2::operaciones() const {
  return OperacionesFichaTipo2(*db_, config_, *panel_, windowTitle());
}

bool frmFichasTipo2::llenarLista() {
  if (!panel_ || !db_) return false;
  if (!config_.CampoAmbito.isEmpty()) return llenarListaConAmbito();
  const QString sql = config_.ConsultaCodigos.isEmpty()
                          ? QStringLiteral("SELECT ") + config_.CampoClave + QStringLiteral(" FROM ") + config_.Tabla
                          : config_.ConsultaCodigos;
  if (!config_.CampoTitulo.isEmpty()) return llenarListaConTitulo(sql);
  llenando_ = true;
  const bool ok = clsDBControles(*db_).LlenarComboBox_ListBox(sql, lista_, config_.CampoClave);
  llenando_ = false;
  return ok;
}

bool frmFichasTipo2::llenarListaConAmbito() {
  // Every code with its second key, a repeated code shown with it.
  clsRecordset rs;
  if (!db_->AbrirRs(rs,
                    QStringLiteral("SELECT ") + config_.CampoClave + QStringLiteral(", ") + config_.CampoAmbito +
                        QStringLiteral(" FROM ") + config_.Tabla + QStringLiteral(" ORDER BY ") + config_.CampoAmbito +
                        QStringLiteral(", ") + config_.CampoClave,
                    {.avisarError = false}))
    return false;
  QList<QPair<QString, QString>> filas;
  QHash<QString, int> veces;
  for (; !rs.Eof(); rs.MoveNext()) {
    filas.append({rs.Texto(config_.CampoClave), rs.Texto(config_.CampoAmbito)});
    ++veces[filas.last().first.toUpper()];
  }
  llenando_ = true;
  lista_->clear();
  for (const auto& [codigo, ambito] : filas) agregarALista(codigo, ambito, veces.value(codigo.toUpper()) > 1);
  llenando_ = false;
  return true;
}

bool frmFichasTipo2::llenarListaConTitulo(const QString& sql) {
  clsRecordset rs;
  if (!db_->AbrirRs(rs, sql)) return false;
  llenando_ = true;
  lista_->clear();
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString codigo = rs.Texto(config_.CampoClave);
    const QString titulo = rs.Texto(config_.CampoTitulo).trimmed();
    auto* item = new QListWidgetItem(titulo.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + titulo);
    item->setData(kRolCodigo, codigo);
    lista_->addItem(item);
  }
  llenando_ = false;
  return true;
}

void frmFichasTipo2::rellenarYSeleccionar(const QString& codigo, const QString& ambito) {
  llenarLista();
  ActualizarCantidadRegistros();
  for (int i = 0; i < lista_->count(); ++i) {
    const QListWidgetItem* item = lista_->item(i);
    const QVariant c = item->data(kRolCodigo);
    if ((c.isValid() ? c.toString() : item->text()) == codigo && item->data(kRolAmbito).toString() == ambito) {
      seleccionarFila(i);
      return;
    }
  }
}

void frmFichasTipo2::agregarALista(const QString& codigo, const QString& ambito, bool repetido) {
  auto* item = new QListWidgetItem(repetido ? codigo + QStringLiteral(" (") + ambito + QLatin1Char(')') : codigo);
  item->setData(kRolCodigo, codigo);
  item->setData(kRolAmbito, ambito);
  lista_->addItem(item);
}

bool frmFichasTipo2::LlenarCodigo() {
  if (!llenarLista()) return false;
  ActualizarCantidadRegistros();
  if (lista_->count() > 0) seleccionarFila(0);
  return true;
}

void frmFichasTipo2::ActualizarCantidadRegistros() {
  if (RegistroUnico()) {
    registros_->clear();
    return;
  }
  registros_->setText(TextosFichas::texto(kRegistros) + QLatin1Char(' ') + QString::number(lista_->count()));
}

void frmFichasTipo2::seleccionarFila(int fila) {
  if (lista_->currentRow() == fila) {
    // The same entry again: load it anyway, as picking it would.
    if (QListWidgetItem* item = lista_->item(fila)) item->setSelected(true);
    alSeleccionarCodigo();
    return;
  }
  lista_->setCurrentRow(fila);
}

void frmFichasTipo2::alSeleccionarCodigo() {
  if (llenando_ || !panel_) return;
  QListWidgetItem* item = lista_->currentItem();
  // The list taking the focus makes its first entry current without
  // choosing it: only an entry chosen (selected) is loaded.
  if (!item || !item->isSelected()) return;
  ArgumentosLlenarForm a;
  const QVariant codigo = item->data(kRolCodigo);
  a.id = codigo.isValid() ? codigo.toString() : item->text();
  a.ambito = item->data(kRolAmbito).toString();
  // Walked to with the keys (the arrows, or a code's first letters typed
  // in the list), the record shows and the focus stays in the list: the
  // next keys go on choosing, never into the record's fields.
  const bool conTeclado = lista_->hasFocus() && QApplication::mouseButtons() == Qt::NoButton;
  if (Local_LlenarForm(a) && !conTeclado) local_FocoPrimerCampo();
}

void frmFichasTipo2::local_AbiertaSinClave() {
  if (!panel_ || RegistroUnico()) return;
  llenando_ = true;
  lista_->setCurrentRow(-1);
  lista_->clearSelection();
  llenando_ = false;
  CamposFormulario::ponerTexto(codigo_, QString());
  codigo_->setEnabled(false);
  Agregar(false);
  local_MostrarCampos(false);
  lista_->setFocus(Qt::OtherFocusReason);
}

bool frmFichasTipo2::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  if (!panel_ || !db_) return false;
  clsRecordset rs;
  if (!operaciones().AbrirRegistro(rs, a.id, a.vAgregar, a.AvisarError, &a.ErrorAlAbrir, a.ambito)) return false;
  Agregar(a.vAgregar);
  if (a.LlenarCampos) {
    CamposFormulario::ponerTexto(codigo_, a.vAgregar ? a.id.trimmed().toUpper() : rs.Texto(config_.CampoClave));
    codigo_->setEnabled(a.vAgregar);
    panel_->Cargar(rs, a.vAgregar);
    local_MostrarCampos(true);
  }
  return true;
}

void frmFichasTipo2::local_MostrarCampos(bool mostrar) {
  cambios_->vigilar();
  cambios_->olvidar();
  CampoMostrar(mostrar);
  const bool editar = FichaRegistro::PermitirEdicion() && panel_;
  marco_->setVisible(mostrar && panel_);
  if (panel_) {
    panel_->setVisible(mostrar);
    panel_->setEnabled(editar);
  }
  guardar_->setEnabled(editar);
  eliminar_->setEnabled(editar && !Agregar() && !RegistroUnico());
  nuevo_->setEnabled(editar && PermitirAgregar());
}

void frmFichasTipo2::local_FocoPrimerCampo() {
  if (codigo_->isEnabled()) codigo_->setFocus(Qt::OtherFocusReason);
  if (Agregar() || !CampoMostrar() || !panel_) return;
  QWidget* primero = panel_->PrimerCampo();
  if (primero && primero->isEnabled()) primero->setFocus(Qt::OtherFocusReason);
}

void frmFichasTipo2::normalizarCodigo() {
  if (config_.CodigoLibre) {
    QString t = CodigoActual().trimmed().toUpper();
    if (t.size() > config_.LongitudCodigo) t.truncate(config_.LongitudCodigo);
    CamposFormulario::ponerTexto(codigo_, t);
  } else {
    CamposFormulario::AcomodarCodigo_STD(codigo_, config_.LongitudCodigo);
  }
}

void frmFichasTipo2::cmbCodigo_Validate(bool& Cancel) {
  Cancel = false;
  // No look-up here: a stored record is reached through the code list.
  if (panel_) normalizarCodigo();
}

bool frmFichasTipo2::Local_GuardarRegistro(bool Avisar) {
  if (!panel_ || !db_ || !FichaRegistro::PermitirEdicion()) return false;
  const bool nuevo = Agregar();
  if (nuevo) normalizarCodigo();
  const QString codigo = CodigoActual();
  // An empty code would be stored as a NULL key.
  if (codigo.trimmed().isEmpty()) {
    CamposFichaTipo2::Requerido(codigo_, etiqueta_->text());
    return false;
  }
  if (operaciones().Guardar(codigo, nuevo, Avisar) != OperacionesFichaTipo2::Resultado::Hecho) return false;
  cambios_->olvidar();
  Agregar(false);
  if (nuevo && !RegistroUnico() && !config_.CampoAmbito.isEmpty()) {
    // The list again, for a code that now repeats shows its second key;
    // selecting the new record reloads it.
    rellenarYSeleccionar(codigo, panel_->AmbitoActual());
  } else if (!RegistroUnico() && !config_.CampoTitulo.isEmpty()) {
    // The entry shows the title as saved, a new one in its place.
    rellenarYSeleccionar(codigo, QString());
  } else if (nuevo && !RegistroUnico()) {
    // At the end of the list, not in order; selecting it reloads it.
    llenando_ = true;
    lista_->addItem(codigo);
    llenando_ = false;
    ActualizarCantidadRegistros();
    seleccionarFila(lista_->count() - 1);
  }
  return true;
}

void frmFichasTipo2::bGuardar_Click() {
  if (!FichaRegistro::PermitirEdicion()) return;
  if (Local_GuardarRegistro(true) && RegistroUnico()) hide();
}

void frmFichasTipo2::bNuevo_Click() {
  if (!panel_) return;
  if (Agregar() && CampoMostrar()) {
    const int r = ServicioMensajes::MsgBox(QString::fromUtf8(kGuardarAntesDeOtro), vb::YesNoCancel | vb::Question,
                                           windowTitle());
    if (r == vb::Cancel) return;
    if (r == vb::Yes && !Local_GuardarRegistro(false)) return;
  }
  if (!PermitirAgregar() || !FichaRegistro::PermitirEdicion()) return;
  ArgumentosLlenarForm a;
  a.vAgregar = true;
  if (!Local_LlenarForm(a)) return;
  local_FocoPrimerCampo();
  BalonesEdicion::XP_MessageBoxBalon(codigo_, QString::fromUtf8(kIntroduzcaCodigo),
                                     QString::fromUtf8(kNuevoRegistroDe) + windowTitle(), vb::Information);
}

void frmFichasTipo2::bElim_Click() {
  if (!panel_) return;
  const QString titulo = windowTitle();
  if (!PermitirEliminar()) {
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSePermiteEliminar), vb::Exclamation, titulo);
    return;
  }
  if (!CampoMostrar() || Agregar()) return;
  const QString codigo = CodigoActual();
  OperacionesFichaTipo2 operacion = operaciones();
  if (!operacion.ConfirmarEliminar(codigo, CajaCodigo::ElementoPrincipal())) return;
  // A failure, or the panel's own delete stopped half-way: the record stays.
  if (operacion.Eliminar(codigo) != OperacionesFichaTipo2::Resultado::Hecho) return;

  if (RegistroUnico()) {
    hide();
    return;
  }
  local_MostrarCampos(false);
  CamposFormulario::ponerTexto(codigo_, QString());
  llenarLista();
  ActualizarCantidadRegistros();
  lista_->setFocus(Qt::OtherFocusReason);
  if (lista_->count() > 0) seleccionarFila(lista_->count() - 1);
}

bool frmFichasTipo2::HayCambios() const {
  return CampoMostrar() && FichaRegistro::PermitirEdicion() && cambios_->HayCambios();
}

bool frmFichasTipo2::PuedeDejarRegistro() {
  if (!HayCambios() || !isVisible() || QCoreApplication::closingDown()) return true;
  switch (CambiosFicha::Preguntar(this)) {
    case CambiosFicha::Respuesta::Quedarse: return false;
    case CambiosFicha::Respuesta::Descartar: cambios_->olvidar(); return true;
    case CambiosFicha::Respuesta::Guardar: return Local_GuardarRegistro(false);
  }
  return false;
}

void frmFichasTipo2::bCancelar_Click(bool porBoton) {
  if ((porBoton || !CampoMostrar() || RegistroUnico()) && PuedeDejarRegistro()) hide();
}

void frmFichasTipo2::NavegarLista(bool siguiente) {
  const int fila = lista_->currentRow();
  const int destino = siguiente ? fila + 1 : fila - 1;
  if (lista_->count() == 0 || fila < 0 || destino < 0 || destino >= lista_->count()) {
    CamposFormulario::pitar();
    return;
  }
  seleccionarFila(destino);
}

void frmFichasTipo2::reject() {
  // Escape closes from the cancel button itself, with no record shown, or
  // in single-record mode; from a field of a shown record it does nothing.
  bCancelar_Click(focusWidget() == cancelar_);
}

void frmFichasTipo2::closeEvent(QCloseEvent* e) {
  if (!PuedeDejarRegistro()) {
    e->ignore();
    return;
  }
  e->accept();
  hide();
}

// Tab goes from the table's fields on to the buttons. The fields come with
// the table, after the buttons were made, and would otherwise lead Tab from
// the last of them back to the list of codes.
void frmFichasTipo2::ordenarTabulacion() {
  QWidget* ultimo = nullptr;
  for (QWidget* w = marco_->nextInFocusChain(); w && w != marco_; w = w->nextInFocusChain())
    // Qt leaves a control that never takes the focus out of the order.
    if (marco_->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) ultimo = w;
  if (!ultimo) return;
  for (QWidget* boton : {static_cast<QWidget*>(nuevo_), static_cast<QWidget*>(guardar_),
                         static_cast<QWidget*>(eliminar_), static_cast<QWidget*>(cancelar_)}) {
    QWidget::setTabOrder(ultimo, boton);
    ultimo = boton;
  }
}

void frmFichasTipo2::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) ordenarTabulacion();
  if (!filtrando_) {
    qApp->installEventFilter(this);
    filtrando_ = true;
  }
  FichaRegistro::showEvent(e);
}

void frmFichasTipo2::hideEvent(QHideEvent* e) {
  if (filtrando_) {
    qApp->removeEventFilter(this);
    filtrando_ = false;
  }
  FichaRegistro::hideEvent(e);
}

// The card keys act when the key is released, wherever the focus is.
bool frmFichasTipo2::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyRelease && objeto->isWidgetType()) {
    auto* e = static_cast<QKeyEvent*>(evento);
    auto* w = static_cast<QWidget*>(objeto);
    if (!e->isAutoRepeat() && w->window() == this) {
      // A key pressed in another window and released over this one.
      if (!pulsaciones_->soltadaAqui(e)) return FichaRegistro::eventFilter(objeto, evento);
      switch (e->key()) {
        case Qt::Key_F8:
        case Qt::Key_F9:
          TeclasFicha::FormKeyUpGuardar(*this, e->key());
          return true;
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
          NavegarLista(e->key() == Qt::Key_PageDown);
          return true;
        default:
          if (panel_ && panel_->TeclaSoltada(e->key())) return true;
      }
    }
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

bool frmFichasTipo2::alPulsar(QKeyEvent* e) {
  // The release moves through the list; the press must not move it too.
  if (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp) return true;
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (!enter || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  QWidget* foco = QApplication::focusWidget();
  if (!foco || foco->window() != this) return false;
  const bool enCodigo = foco == codigo_ || codigo_->isAncestorOf(foco);
  const bool enCampos = panel_ && panel_->isAncestorOf(foco);
  if (!enCodigo && !enCampos && foco != lista_) return false;
  if (qobject_cast<QAbstractButton*>(foco) || qobject_cast<QTextEdit*>(foco) || qobject_cast<QPlainTextEdit*>(foco))
    return false;
  // A box whose Enter does its own work (adding an option to a list).
  if (foco->property(PanelFichaTipo2::kEnterPropio).toBool()) return false;
  int tecla = CajaCodigo::kEnter;
  TeclasFicha::EnterComoTab(tecla);
  return true;
}
