#include "catalogo/ui/frmMaterialTecnico.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "busqueda/basBusquedaTouch.h"
#include "catalogo/AlmacenMaterialTecnico.h"
#include "catalogo/AperturaMaterialTecnico.h"
#include "catalogo/CarpetaTemporalMaterial.h"
#include "catalogo/EntornoMaterialTecnico.h"
#include "catalogo/RevisionArchivoMaterial.h"
#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "listas/ui/CombosFicha.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"
#include "listas/NombresCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"

namespace {

constexpr int kFichaDepartamentos = 7;
constexpr int kFichaMarcas = 8;
constexpr int kIconoAbrir = 101;
constexpr int kLargoDescripcion = 100;
constexpr int kRolClave = Qt::UserRole;

QString kTituloConfirmar() { return QStringLiteral("Confirmar eliminación"); }

QStringList claveALista(const clsClaveRegistroMaterialTecnico& c) { return {c.Departamento, c.Marca, c.Modelo}; }

clsClaveRegistroMaterialTecnico listaAClave(const QStringList& l) {
  return {l.value(0), l.value(1), l.value(2)};
}

QListWidget* lista(QWidget* padre, const char* nombre) {
  auto* l = new QListWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setAutoDefault(false);
  return b;
}

QComboBox* comboCodigo(QWidget* padre, const char* nombre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

}  // namespace

QString frmMaterialTecnico::TextoExplicacion() {
  return QStringLiteral(
      "Utilice esta ventana si necesita guardar material técnico o informativo (texto/archivos) acerca de uno o "
      "varios modelos de artículos. Clasificado por marca, departamento y modelo o serie de modelos.");
}

QString frmMaterialTecnico::TextoConfirmarArchivo(const QString& nombre) {
  return QStringLiteral("Seguro desea eliminar este archivo \"") + nombre + QStringLiteral("\" de la base de datos");
}

QString frmMaterialTecnico::TextoConfirmarItem(const QString& item) {
  return QStringLiteral("Seguro desea eliminar este Item \"") + item + QStringLiteral("\" de la base de datos");
}

frmMaterialTecnico::frmMaterialTecnico(clsDB& db, std::shared_ptr<EntornoMaterialTecnico> entorno, QWidget* padre)
    : QDialog(padre), db_(db), entorno_(std::move(entorno)) {
  if (!entorno_) entorno_ = std::make_shared<EntornoMaterialTecnico>();
  almacen_ = std::make_unique<AlmacenMaterialTecnico>(db_);
  seleccionarArchivo = [](QWidget* dueno) {
    const QString inicio = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getOpenFileName(dueno, QStringLiteral("Adjuntar Archivo"), inicio,
                                        RevisionArchivoMaterial::FiltroDialogo(), nullptr,
                                        QFileDialog::ReadOnly);
  };
  elegirItem = [](QWidget* dueno, QString& item) {
    QString secundario;
    return basBusquedaTouch::BusquedaTouch(item, 0, dueno, secundario);
  };
  abrirFicha = [this](QComboBox* combo, qint32 ficha, const QString& tabla, const QString& clave) {
    CombosFicha::OpcionesFichaCombo o;
    o.db = &db_;
    CombosFicha::AbrirFichaCombo(this, combo, ficha, tabla, clave, o);
  };
  setObjectName(QStringLiteral("frmMaterialTecnico"));
  setWindowTitle(QStringLiteral("Biblioteca de Información Técnica"));
  setModal(true);
  construir();
  conectar();
  IconosForm::EstablecerIconoFormulario(this);
  permitirEdicion_ = entorno_->Permiso(EntornoMaterialTecnico::kPermisoEditar);
  MostrarContenido(false);
  EstablecerRegistroNuevo(false);
  CodeJockDrawable::AsignarIconoControl(bAbrirDepartamento_, kIconoAbrir, TamanoBaseIcono16);
  CodeJockDrawable::AsignarIconoControl(bAbrirMarca_, kIconoAbrir, TamanoBaseIcono16);
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
  LlenarCodigo();
}

frmMaterialTecnico::~frmMaterialTecnico() = default;

QString frmMaterialTecnico::producto() const { return entorno_->NombreProducto(); }

void frmMaterialTecnico::construir() {
  auto* lDepartamento = new QLabel(QStringLiteral("Departamento:"), this);
  lDepartamento->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("35042"));
  auto* lMarca = new QLabel(QStringLiteral("Marca:"), this);
  lMarca->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("35040"));
  cmbDepartamento_ = comboCodigo(this, "cmbDepartamento");
  cmbMarca_ = comboCodigo(this, "cmbMarca");
  cmbTitulo_ = comboCodigo(this, "cmbTitulo");
  bAbrirDepartamento_ = boton(this, "bAbrirDepartamento", QString());
  bAbrirDepartamento_->setToolTip(QStringLiteral("Abrir la ficha del departamento"));
  bAbrirMarca_ = boton(this, "bAbrirMarca", QString());
  bAbrirMarca_->setToolTip(QStringLiteral("Abrir la ficha de la marca"));
  for (QPushButton* b : {bAbrirDepartamento_, bAbrirMarca_}) b->setFixedWidth(28);
  bConsultar_ = boton(this, "bConsultar", QStringLiteral("Consultar"));

  auto* clave = new QGridLayout;
  clave->addWidget(lDepartamento, 0, 0);
  clave->addWidget(cmbDepartamento_, 0, 1);
  clave->addWidget(bAbrirDepartamento_, 0, 2);
  clave->addWidget(lMarca, 1, 0);
  clave->addWidget(cmbMarca_, 1, 1);
  clave->addWidget(bAbrirMarca_, 1, 2);
  clave->addWidget(new QLabel(QStringLiteral("Modelo/Serie:"), this), 2, 0);
  clave->addWidget(cmbTitulo_, 2, 1);
  clave->addWidget(bConsultar_, 2, 2, 1, 1);
  clave->setColumnStretch(1, 1);
  bConsultar_->setMinimumWidth(90);

  lExplicacion_ = new QLabel(TextoExplicacion(), this);
  lExplicacion_->setObjectName(QStringLiteral("LExplicacion"));
  lExplicacion_->setWordWrap(true);
  lExplicacion_->setAlignment(Qt::AlignCenter);

  pContenido_ = new QWidget(this);
  pContenido_->setObjectName(QStringLiteral("pContenido"));
  txtDescripcion_ = new QLineEdit(pContenido_);
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  txtDescripcion_->setMaxLength(kLargoDescripcion);
  txtContenido_ = new QPlainTextEdit(pContenido_);
  txtContenido_->setObjectName(QStringLiteral("txtContenido"));
  QFont fija(QStringLiteral("Courier New"));
  fija.setStyleHint(QFont::Monospace);
  if (!QFontDatabase::families().contains(fija.family())) fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  txtContenido_->setFont(fija);
  txtContenido_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lArchivos_ = lista(pContenido_, "lArchivos");
  bAgregarMaterial_ = boton(pContenido_, "bAgregarMaterial", QStringLiteral("Agregar Material"));
  lItems_ = lista(pContenido_, "lItems");
  bAgregarItem_ = boton(pContenido_, "bAgregarItem", QStringLiteral("Agregar"));

  auto* contenido = new QGridLayout(pContenido_);
  contenido->setContentsMargins(0, 0, 0, 0);
  contenido->addWidget(new QLabel(QStringLiteral("Descripción:"), pContenido_), 0, 0);
  contenido->addWidget(txtDescripcion_, 0, 1, 1, 3);
  contenido->addWidget(txtContenido_, 1, 0, 1, 4);
  auto* cabArchivos = new QHBoxLayout;
  cabArchivos->addWidget(new QLabel(QStringLiteral("Material Adjunto:"), pContenido_), 1);
  cabArchivos->addWidget(bAgregarMaterial_);
  auto* cabItems = new QHBoxLayout;
  cabItems->addWidget(new QLabel(QStringLiteral("Items Relacionados:"), pContenido_), 1);
  cabItems->addWidget(bAgregarItem_);
  contenido->addLayout(cabArchivos, 2, 0, 1, 2);
  contenido->addLayout(cabItems, 2, 2, 1, 2);
  contenido->addWidget(lArchivos_, 3, 0, 1, 2);
  contenido->addWidget(lItems_, 3, 2, 1, 2);
  contenido->setRowStretch(1, 3);
  contenido->setRowStretch(3, 2);
  contenido->setColumnStretch(1, 1);
  contenido->setColumnStretch(3, 1);

  gBusqueda_ = new QGroupBox(QStringLiteral("Listado rápido"), this);
  gBusqueda_->setObjectName(QStringLiteral("gBusqueda"));
  tBusqueda_ = new QLineEdit(gBusqueda_);
  tBusqueda_->setObjectName(QStringLiteral("tBusqueda"));
  bBusqueda_ = boton(gBusqueda_, "bBusqueda", QStringLiteral("Buscar"));
  lResultadosB_ = lista(gBusqueda_, "lResultadosB");
  auto* busqueda = new QGridLayout(gBusqueda_);
  busqueda->addWidget(tBusqueda_, 0, 0);
  busqueda->addWidget(bBusqueda_, 0, 1);
  busqueda->addWidget(lResultadosB_, 1, 0, 1, 2);

  bGuardarNuevo_ = boton(this, "bGuardarNuevo", QStringLiteral("&Guardar Cambios"));
  bElim_ = boton(this, "bElim", QStringLiteral("&Eliminar"));
  bCerrar_ = boton(this, "bCerrar", QStringLiteral("&Cerrar"));

  auto* izquierda = new QVBoxLayout;
  izquierda->addLayout(clave);
  izquierda->addWidget(lExplicacion_, 1);
  izquierda->addWidget(pContenido_, 1);
  auto* centro = new QHBoxLayout;
  centro->addLayout(izquierda, 5);
  centro->addWidget(gBusqueda_, 2);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bGuardarNuevo_);
  botones->addWidget(bElim_);
  botones->addWidget(bCerrar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(centro, 1);
  todo->addLayout(botones);
  gBusqueda_->setMinimumWidth(280);
  resize(1000, 620);

  setTabOrder(cmbDepartamento_, cmbMarca_);
  setTabOrder(cmbMarca_, cmbTitulo_);
  setTabOrder(cmbTitulo_, bConsultar_);
  setTabOrder(bConsultar_, txtDescripcion_);
  setTabOrder(txtDescripcion_, txtContenido_);
}

void frmMaterialTecnico::conectar() {
  connect(bAbrirDepartamento_, &QPushButton::clicked, this, &frmMaterialTecnico::abrirFichaDepartamento);
  connect(bAbrirMarca_, &QPushButton::clicked, this, &frmMaterialTecnico::abrirFichaMarca);
  for (QComboBox* c : {cmbDepartamento_, cmbMarca_}) {
    connect(c, &QComboBox::activated, this, [this] {
      if (llenando_) return;
      revisarClave();
      CargarModelos();
    });
  }
  for (QComboBox* c : {cmbDepartamento_, cmbMarca_, cmbTitulo_}) {
    connect(c, &QComboBox::editTextChanged, this, [this] {
      if (!llenando_) revisarClave();
    });
    c->installEventFilter(this);
    c->lineEdit()->installEventFilter(this);
  }
  connect(bConsultar_, &QPushButton::clicked, this, [this] { CargarRegistro(); });
  connect(bGuardarNuevo_, &QPushButton::clicked, this, [this] { GuardarRegistro(); });
  connect(bElim_, &QPushButton::clicked, this, &frmMaterialTecnico::EliminarRegistro);
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(bBusqueda_, &QPushButton::clicked, this, &frmMaterialTecnico::Buscar);
  connect(lResultadosB_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* actual) {
    if (!llenando_ && actual) elegirResultado(actual);
  });
  connect(lResultadosB_, &QListWidget::itemClicked, this, [this](QListWidgetItem* linea) {
    if (!llenando_ && linea && !mostrado_) elegirResultado(linea);
  });
  connect(bAgregarMaterial_, &QPushButton::clicked, this, &frmMaterialTecnico::AgregarMaterial);
  connect(bAgregarItem_, &QPushButton::clicked, this, &frmMaterialTecnico::AgregarItem);
  connect(lArchivos_, &QListWidget::itemDoubleClicked, this, [this] { AbrirArchivo(); });
  for (QWidget* w : {static_cast<QWidget*>(txtDescripcion_), static_cast<QWidget*>(tBusqueda_),
                     static_cast<QWidget*>(lArchivos_), static_cast<QWidget*>(lItems_)})
    w->installEventFilter(this);
}

bool frmMaterialTecnico::eventFilter(QObject* objeto, QEvent* evento) {
  auto es = [objeto](QComboBox* c) { return objeto == c || objeto == c->lineEdit(); };
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (es(cmbDepartamento_) || es(cmbMarca_)) {
      if (k->key() == Qt::Key_Space) {
        if (es(cmbDepartamento_))
          abrirFichaDepartamento();
        else
          abrirFichaMarca();
        return true;
      }
    }
    if (enter && (es(cmbDepartamento_) || es(cmbMarca_) || es(cmbTitulo_) || objeto == txtDescripcion_)) {
      focusNextChild();
      return true;
    }
    if (objeto == tBusqueda_ && (enter || k->key() == Qt::Key_Space)) {
      Buscar();
      return true;
    }
    if (k->key() == Qt::Key_Delete && objeto == lArchivos_) {
      EliminarArchivo();
      return true;
    }
    if (k->key() == Qt::Key_Delete && objeto == lItems_) {
      QuitarItemRelacionado();
      return true;
    }
  } else if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
    // A message box or a list popping up and going away is no move of the
    // user's.
    const bool delUsuario = razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
    if (evento->type() == QEvent::FocusIn) {
      if (es(cmbTitulo_) && delUsuario && objeto == cmbTitulo_) MostrarContenido(false);
      if (objeto == txtDescripcion_) txtDescripcion_->selectAll();
    } else {
      if (objeto == cmbTitulo_ && delUsuario && !llenando_ && !cargando_) CargarRegistro();
      if ((objeto == cmbDepartamento_ || objeto == cmbMarca_) && delUsuario) reseleccionarCodigos();
      if (objeto == txtDescripcion_) txtDescripcion_->setText(txtDescripcion_->text().toUpper().trimmed());
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

clsClaveRegistroMaterialTecnico frmMaterialTecnico::claveDeLasCajas() const {
  return AlmacenMaterialTecnico::Normalizar(
      {cmbDepartamento_->currentText(), cmbMarca_->currentText(), cmbTitulo_->currentText()});
}

void frmMaterialTecnico::revisarClave() {
  if (!mostrado_) return;
  const clsClaveRegistroMaterialTecnico c = claveDeLasCajas();
  if (c.Departamento.compare(claveMostrada_.Departamento, Qt::CaseInsensitive) != 0 ||
      c.Marca.compare(claveMostrada_.Marca, Qt::CaseInsensitive) != 0 ||
      c.Modelo.compare(claveMostrada_.Modelo, Qt::CaseInsensitive) != 0)
    MostrarContenido(false);
}

void frmMaterialTecnico::reseleccionarCodigos() {
  const bool antes = llenando_;
  llenando_ = true;
  ZelC_FuncionesControles::SeleccionarTextoCombo(cmbDepartamento_, cmbDepartamento_->currentText(), true, false);
  ZelC_FuncionesControles::SeleccionarTextoCombo(cmbMarca_, cmbMarca_->currentText(), true, false);
  llenando_ = antes;
}

bool frmMaterialTecnico::LlenarCodigo() {
  llenando_ = true;
  DelegadoCodigoNombre::Nombrar(cmbDepartamento_, [this] { return NombresCodigos(db_).Departamentos(); });
  bool hay = CombosFicha::LlenarComboCodigo(cmbDepartamento_, QStringLiteral("Departamentos"),
                                            QStringLiteral("idDepartamento"), true, true, 0, false, false, &db_) &&
             cmbDepartamento_->count() > 0;
  if (hay)
    hay = CombosFicha::LlenarComboCodigo(cmbMarca_, QStringLiteral("Marcas"), QStringLiteral("idMarca"), true, true, 0,
                                         false, false, &db_) &&
          cmbMarca_->count() > 0;
  if (hay) {
    ZelC_FuncionesControles::SeleccionarTextoCombo(cmbMarca_, marcaPredeterminada_, true, false);
    ZelC_FuncionesControles::SeleccionarTextoCombo(cmbDepartamento_, departamentoPredeterminado_, true, false);
  }
  llenando_ = false;
  if (hay) CargarModelos();
  return hay;
}

void frmMaterialTecnico::MostrarContenido(bool mostrar) {
  mostrado_ = mostrar;
  bGuardarNuevo_->setEnabled(mostrar && permitirEdicion_);
  bElim_->setEnabled(mostrar && !nuevo_ && permitirEdicion_);
  pContenido_->setVisible(mostrar);
  lExplicacion_->setVisible(!mostrar);
}

void frmMaterialTecnico::EstablecerRegistroNuevo(bool nuevo) {
  nuevo_ = nuevo;
  txtContenido_->setPlaceholderText(nuevo ? QStringLiteral("Introduzca aquí la nueva información en texto")
                                          : QString());
  bAgregarMaterial_->setEnabled(!nuevo);
  bAgregarItem_->setEnabled(!nuevo);
  bElim_->setEnabled(mostrado_ && !nuevo_ && permitirEdicion_);
}

void frmMaterialTecnico::CargarModelos() {
  const bool antes = llenando_;
  llenando_ = true;
  cmbTitulo_->clear();
  const QStringList modelos = almacen_->Modelos(cmbDepartamento_->currentText(), cmbMarca_->currentText());
  cmbTitulo_->addItems(modelos);
  if (!modelos.isEmpty())
    cmbTitulo_->setCurrentIndex(0);
  else
    cmbTitulo_->setEditText(QString());
  llenando_ = antes;
  revisarClave();
}

bool frmMaterialTecnico::ValidarDatos() {
  reseleccionarCodigos();
  const AlmacenMaterialTecnico::FaltaClave falta = AlmacenMaterialTecnico::Falta(claveDeLasCajas());
  if (falta != AlmacenMaterialTecnico::FaltaClave::Ninguna) {
    ServicioMensajes::MsgBox(AlmacenMaterialTecnico::TextoFalta(falta), vb::Exclamation, producto());
    return false;
  }
  if (txtDescripcion_->text().trimmed().isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(txtDescripcion_,
                                       QStringLiteral("Se requiere colocar un valor en este campo: Descripción"),
                                       QStringLiteral("Error de validación"), vb::Exclamation, true);
    return false;
  }
  return true;
}

bool frmMaterialTecnico::CargarRegistro() {
  if (cargando_) return false;
  cargando_ = true;
  reseleccionarCodigos();
  const clsClaveRegistroMaterialTecnico clave = claveDeLasCajas();
  bool resultado = false;
  // The model is looked up as it is stored.
  if (cmbTitulo_->currentText() != clave.Modelo) {
    llenando_ = true;
    cmbTitulo_->setEditText(clave.Modelo);
    llenando_ = false;
  }
  EntradaMaterialTecnico entrada;
  bool existe = false;
  if (AlmacenMaterialTecnico::Falta(clave) == AlmacenMaterialTecnico::FaltaClave::Ninguna &&
      almacen_->Leer(clave, entrada, existe)) {
    claveMostrada_ = clave;
    EstablecerRegistroNuevo(!existe);
    txtContenido_->setPlainText(existe ? entrada.Texto : QString());
    txtDescripcion_->setText(existe ? entrada.Descripcion : QString());
    CargarItems();
    CargarArchivos();
    resultado = true;
  }
  MostrarContenido(resultado);
  if (resultado && !existe) txtDescripcion_->setFocus(Qt::OtherFocusReason);
  cargando_ = false;
  return resultado;
}

bool frmMaterialTecnico::GuardarRegistro() {
  if (!mostrado_ || !permitirEdicion_) return false;
  if (!ValidarDatos()) return false;
  EntradaMaterialTecnico e;
  e.Clave = claveMostrada_;
  e.Descripcion = txtDescripcion_->text().trimmed();
  e.Texto = txtContenido_->toPlainText().trimmed();
  e.CreadoPor = entorno_->UsuarioActual();
  if (!almacen_->Guardar(e)) return false;
  llenando_ = true;
  ZelC_FuncionesControles::SeleccionarTextoCombo(cmbTitulo_, claveMostrada_.Modelo, true, true);
  llenando_ = false;
  EstablecerRegistroNuevo(false);
  ServicioMensajes::MsgBox(QStringLiteral("Cambios guardados con éxito"), vb::Information, producto());
  return true;
}

void frmMaterialTecnico::EliminarRegistro() {
  if (nuevo_ || !permitirEdicion_ || !mostrado_ || !ValidarDatos()) return;
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar este registro?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, kTituloConfirmar()) != vb::Yes)
    return;
  const bool hecho = almacen_->Eliminar(claveMostrada_);
  llenando_ = true;
  ZelC_FuncionesControles::SeleccionarTextoCombo(cmbTitulo_, claveMostrada_.Modelo, true, false);
  if (hecho && cmbTitulo_->currentIndex() >= 0) cmbTitulo_->removeItem(cmbTitulo_->currentIndex());
  cmbTitulo_->setCurrentIndex(-1);
  cmbTitulo_->setEditText(QString());
  llenando_ = false;
  MostrarContenido(false);
  if (hecho) ServicioMensajes::MsgBox(QStringLiteral("Registro eliminado con éxito"), vb::Information, producto());
}

void frmMaterialTecnico::Buscar() {
  llenando_ = true;
  lResultadosB_->hide();
  lResultadosB_->clear();
  bool ok = false;
  const auto encontrados = almacen_->Buscar(tBusqueda_->text(), &ok);
  if (!ok) {
    llenando_ = false;
    return;
  }
  for (const auto& f : encontrados) {
    auto* linea = new QListWidgetItem(f.Clave.Modelo + QStringLiteral(": ") + f.Descripcion, lResultadosB_);
    linea->setData(kRolClave, claveALista(f.Clave));
  }
  lResultadosB_->show();
  lResultadosB_->setCurrentRow(-1);
  llenando_ = false;
  if (lResultadosB_->count() == 1) lResultadosB_->setCurrentRow(0);
}

void frmMaterialTecnico::elegirResultado(QListWidgetItem* linea) {
  const clsClaveRegistroMaterialTecnico c = listaAClave(linea->data(kRolClave).toStringList());
  llenando_ = true;
  const bool hay = ZelC_FuncionesControles::SeleccionarTextoCombo(cmbDepartamento_, c.Departamento, true, false) &&
                   ZelC_FuncionesControles::SeleccionarTextoCombo(cmbMarca_, c.Marca, true, false);
  llenando_ = false;
  if (!hay) {
    revisarClave();
    return;
  }
  CargarModelos();
  llenando_ = true;
  const bool modelo = ZelC_FuncionesControles::SeleccionarTextoCombo(cmbTitulo_, c.Modelo, true, false);
  llenando_ = false;
  if (modelo) CargarRegistro();
}

void frmMaterialTecnico::CargarItems() {
  lItems_->clear();
  if (nuevo_) return;
  for (const auto& i : almacen_->Items(claveMostrada_)) {
    auto* linea = new QListWidgetItem(i.idItem + QStringLiteral(": ") + i.Descripcion, lItems_);
    linea->setData(kRolClave, i.idItem);
  }
}

void frmMaterialTecnico::CargarArchivos() {
  lArchivos_->clear();
  if (nuevo_) return;
  for (const auto& a : almacen_->Archivos(claveMostrada_)) {
    auto* linea = new QListWidgetItem(u'[' + a.Extension + QStringLiteral("] ") + a.NombreArchivo, lArchivos_);
    linea->setData(kRolClave, a.NombreArchivo);
  }
}

bool frmMaterialTecnico::puedeCambiar() { return mostrado_ && permitirEdicion_ && ValidarDatos(); }

void frmMaterialTecnico::AgregarMaterial() {
  if (nuevo_ || !puedeCambiar()) return;
  const QString ruta = seleccionarArchivo ? seleccionarArchivo(this) : QString();
  if (ruta.isEmpty()) return;
  const QString nombre = RevisionArchivoMaterial::NombreDesdeRuta(ruta);
  // The name first: a file that could never be stored is not even read.
  const RevisionArchivoMaterial::Resultado porNombre = RevisionArchivoMaterial::RevisarNombre(nombre);
  if (!porNombre.Aceptado()) {
    ServicioMensajes::MsgBox(porNombre.Mensaje(), vb::Exclamation, producto());
    return;
  }
  QFile f(ruta);
  if (f.size() > RevisionArchivoMaterial::kTamanoMaximo) {
    RevisionArchivoMaterial::Resultado r = porNombre;
    r.veredicto = RevisionArchivoMaterial::Veredicto::DemasiadoGrande;
    ServicioMensajes::MsgBox(r.Mensaje(), vb::Exclamation, producto());
    return;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo leer el archivo \"") + nombre + QStringLiteral("\": ") +
                                 f.errorString(),
                             vb::Exclamation, producto());
    return;
  }
  const QByteArray bytes = f.readAll();
  f.close();
  QString motivo;
  const AlmacenMaterialTecnico::ResultadoArchivo r = almacen_->GuardarArchivo(claveMostrada_, nombre, bytes, &motivo);
  if (r != AlmacenMaterialTecnico::ResultadoArchivo::Guardado && !motivo.isEmpty())
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, producto());
  CargarArchivos();
}

void frmMaterialTecnico::AgregarItem() {
  if (nuevo_ || !puedeCambiar()) return;
  QString item;
  if (!elegirItem || !elegirItem(this, item) || item.isEmpty()) return;
  if (almacen_->RelacionarItem(claveMostrada_, item)) CargarItems();
}

void frmMaterialTecnico::EliminarArchivo() {
  if (!mostrado_ || !lArchivos_->currentItem()) return;
  const QString nombre = lArchivos_->currentItem()->data(kRolClave).toString();
  if (nombre.isEmpty() || !puedeCambiar()) return;
  if (ServicioMensajes::MsgBox(TextoConfirmarArchivo(nombre), vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               kTituloConfirmar()) != vb::Yes)
    return;
  almacen_->EliminarArchivo(claveMostrada_, nombre);
  CargarArchivos();
}

void frmMaterialTecnico::QuitarItemRelacionado() {
  if (!mostrado_ || !lItems_->currentItem()) return;
  const QString item = lItems_->currentItem()->data(kRolClave).toString();
  if (item.isEmpty() || !puedeCambiar()) return;
  if (ServicioMensajes::MsgBox(TextoConfirmarItem(item), vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               kTituloConfirmar()) != vb::Yes)
    return;
  almacen_->QuitarItem(claveMostrada_, item);
  CargarItems();
}

void frmMaterialTecnico::AbrirArchivo() {
  if (!mostrado_ || !lArchivos_->currentItem()) return;
  const QString nombre = lArchivos_->currentItem()->data(kRolClave).toString();
  if (nombre.isEmpty() || !puedeCambiar()) return;
  AperturaMaterialTecnico apertura(*almacen_, entorno_->Abridor(), CarpetaTemporalMaterial::Proceso());
  QString motivo;
  const AperturaMaterialTecnico::Resultado r = apertura.Abrir(claveMostrada_, nombre, &motivo);
  if (r != AperturaMaterialTecnico::Resultado::Abierto && !motivo.isEmpty())
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, producto());
}

void frmMaterialTecnico::abrirFichaDepartamento() {
  if (abrirFicha)
    abrirFicha(cmbDepartamento_, kFichaDepartamentos, QStringLiteral("Departamentos"), QStringLiteral("idDepartamento"));
  revisarClave();
  CargarModelos();
}

void frmMaterialTecnico::abrirFichaMarca() {
  const QString departamento = cmbDepartamento_->currentText();
  if (abrirFicha) abrirFicha(cmbMarca_, kFichaMarcas, QStringLiteral("Marcas"), QStringLiteral("idMarca"));
  if (!departamento.isEmpty() && permitirEdicion_) {
    llenando_ = true;
    CombosFicha::LlenarComboCodigo(cmbDepartamento_, QStringLiteral("Departamentos"), QStringLiteral("idDepartamento"),
                                   true, false, 0, false, false, &db_);
    ZelC_FuncionesControles::SeleccionarTextoCombo(cmbDepartamento_, departamento, true, false);
    llenando_ = false;
  }
  revisarClave();
  CargarModelos();
}
