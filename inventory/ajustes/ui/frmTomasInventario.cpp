#include "ajustes/ui/frmTomasInventario.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>
#include <vector>

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "ServiciosCompania.h"
#include "ServiciosLecturaConteo.h"
#include "ServiciosSeguridad.h"
#include "ajustes/clsIE_TomaFisicaInventario.h"
#include "busqueda/basVentanaBusqueda.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "codigos/ResolucionCodigoItem.h"
#include "dialogos/DialogosInstalados.h"
#include "diseno/ui/MemoriaVentana.h"
#include "formato/FormatoValores.h"
#include "entorno/RegionalVelmora.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "stock/AvisosInventario.h"
#include "traslados/ListaDepositos.h"

namespace {

const QString kMascara = QStringLiteral("#,##0.00");
const QString kLoteDefecto = QStringLiteral("DEF");

QString textoAreas() { return QStringLiteral("Artículos contabilizados en el área o espacio físico"); }

}  // namespace

// ------------------------------------------------------------ environment

frmTomasInventario::Entorno frmTomasInventario::Entorno::DeLaAplicacion() {
  Entorno e;
  e.db = Core::BaseDatosAplicacion();
  const typeDatosCompania c = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania();
  if (!c.Inv.isEmpty()) e.inventario = c.Inv;
  e.usuario = UsuarioActual::nombre();
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  e.buscarItem = [db = e.db](QWidget* dueno, const QString& sql) {
    ArgumentosVentanaBusqueda a;
    a.vSQL = sql;
    a.FormOrigen = dueno;
    a.db = db;
    ResultadoVentanaBusqueda r;
    basVentanaBusqueda::MostrarVentanaBusqueda(a, r);
    return r.Resultado;
  };
  e.elegirElemento = [db = e.db](QWidget* dueno, const QString& pregunta, const QString& sql, QString& clave) {
    return Core::PedirElementoLista(sql, clave, pregunta, {}, false, dueno ? dueno->windowTitle() : QString(), db);
  };
  e.hoja = AccionesHoja::DeLaHojaDeConteo(e.db, e.inventario, e.usuario);
  e.elegirArchivoHoja = [](QWidget* dueno) {
    return QFileDialog::getOpenFileName(dueno, QStringLiteral("Seleccionar archivo de Excel"),
                                        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                        QStringLiteral("Libro de Excel (*.xls *.xlsx)"));
  };
  return e;
}

frmTomasInventario::AccionesHoja frmTomasInventario::AccionesHoja::DeLaHojaDeConteo(
    clsDB* db, const QString& inventario, const QString& usuario, TomasInventario::Verificar verificar,
    std::function<bool(const QString& ruta)> abrir) {
  AccionesHoja h;
  if (!db) return h;
  const auto hojaNueva = [db, inventario, usuario, verificar, abrir] {
    auto hoja = std::make_unique<clsIE_TomaFisicaInventario>(*db, inventario, usuario);
    if (verificar) hoja->Verificador(verificar);
    if (abrir) hoja->Abridor(abrir);
    return hoja;
  };
  h.mostrar = [hojaNueva](QWidget*) { return hojaNueva()->AbrirPlantilla(); };
  h.cargar = [hojaNueva](QWidget* dueno, const QString& ruta, const QString& area, const QString& deposito) {
    const std::unique_ptr<clsIE_TomaFisicaInventario> una = hojaNueva();
    clsIE_TomaFisicaInventario& hoja = *una;
    // The progress shows in the owner's caption, given back at the end.
    const QString titulo = dueno ? dueno->windowTitle() : QString();
    const clsIE_TomaFisicaInventario::Progreso progreso = [dueno, titulo](const QString& texto) {
      if (!dueno) return;
      dueno->setWindowTitle(texto.isEmpty() ? titulo : titulo + QStringLiteral(" - ") + texto);
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    hoja.rutaArchivo(ruta);
    const bool ok = hoja.Procesar(progreso, area, deposito, QStringLiteral("DEF")) && hoja.Iniciar(progreso, area);
    if (dueno) dueno->setWindowTitle(titulo);
    return ok;
  };
  return h;
}

// ------------------------------------------------------------ window

frmTomasInventario::frmTomasInventario(QWidget* parent) : frmTomasInventario(Entorno::DeLaAplicacion(), parent) {}

frmTomasInventario::frmTomasInventario(Entorno entorno, QWidget* parent) : QDialog(parent), e_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmTomasInventario"));
  setWindowTitle(Titulo());
  construir();
  MemoriaVentana::Instalar(this)->RecordarLista(rejilla_, {90, 90, 240, 60, 60, 60, 60, 60});
  LlenarCombos();
}

frmTomasInventario::~frmTomasInventario() = default;

void frmTomasInventario::Mostrar(QWidget* dueno) {
  frmTomasInventario f(dueno);
  f.exec();
}

void frmTomasInventario::construir() {
  auto* raiz = new QVBoxLayout(this);

  auto* arriba = new QGridLayout;
  arriba->addWidget(new QLabel(QStringLiteral("Seleccionar o tipear nombre de área o espacio físico:"), this), 0, 0);
  cmbModulo_ = new QComboBox(this);
  cmbModulo_->setObjectName(QStringLiteral("cmbModulo"));
  cmbModulo_->setEditable(true);
  cmbModulo_->setInsertPolicy(QComboBox::NoInsert);
  cmbModulo_->setMinimumWidth(160);
  arriba->addWidget(cmbModulo_, 1, 0);
  arriba->addWidget(new QLabel(QStringLiteral("Seleccionar depósito:"), this), 0, 1);
  cmbDeposito_ = new QComboBox(this);
  cmbDeposito_->setObjectName(QStringLiteral("cmbDeposito"));
  cmbDeposito_->setMinimumWidth(120);
  arriba->addWidget(cmbDeposito_, 1, 1);
  arriba->setColumnStretch(2, 1);
  raiz->addLayout(arriba);

  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("pbPanelIngresar"));
  panel_->setFrameShape(QFrame::StyledPanel);
  auto* entrada = new QGridLayout(panel_);
  entrada->addWidget(new QLabel(QStringLiteral("ARTICULO"), panel_), 0, 0);
  entrada->addWidget(new QLabel(QStringLiteral("CANT"), panel_), 0, 1);
  cmbItem_ = new QComboBox(panel_);
  cmbItem_->setObjectName(QStringLiteral("cmbItem"));
  cmbItem_->setEditable(true);
  cmbItem_->setInsertPolicy(QComboBox::NoInsert);
  cmbItem_->setMinimumWidth(200);
  entrada->addWidget(cmbItem_, 1, 0);
  txtCantidad_ = new QLineEdit(QStringLiteral("1"), panel_);
  txtCantidad_->setObjectName(QStringLiteral("txtCantidad"));
  // Digits with up to four decimals after the program's decimal mark: the
  // mark is never dropped, so 7,5 stays 7,5 and never becomes 75.
  txtCantidad_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]*(%1[0-9]{0,4})?")
                             .arg(QRegularExpression::escape(RegionalVelmora::locale().decimalPoint()))),
      this));
  txtCantidad_->setMaximumWidth(90);
  entrada->addWidget(txtCantidad_, 1, 1);
  bAgregar_ = new QPushButton(QStringLiteral("A&gregar"), panel_);
  bAgregar_->setObjectName(QStringLiteral("bAgregar"));
  bAgregar_->setAutoDefault(false);
  entrada->addWidget(bAgregar_, 1, 2);
  entrada->setColumnStretch(3, 1);
  raiz->addWidget(panel_);

  lblArticulos_ = new QLabel(textoAreas(), this);
  raiz->addWidget(lblArticulos_);
  rejilla_ = new QTreeWidget(this);
  rejilla_->setObjectName(QStringLiteral("rpConteo"));
  rejilla_->setRootIsDecorated(false);
  rejilla_->setUniformRowHeights(true);
  rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
  rejilla_->setHeaderLabels({QStringLiteral("Área"), QStringLiteral("Item"), QStringLiteral("Descripción"),
                             QStringLiteral("Unid"), QStringLiteral("Lote"), QStringLiteral("Depósito"),
                             QStringLiteral("Física"), QStringLiteral("Teórica")});
  const int anchos[] = {90, 90, 240, 60, 60, 60, 60, 60};
  for (int c = 0; c < 8; ++c) rejilla_->setColumnWidth(c, anchos[c]);
  rejilla_->header()->setSectionResizeMode(ColItem, QHeaderView::Fixed);
  rejilla_->header()->setSectionResizeMode(ColFisica, QHeaderView::Fixed);
  rejilla_->header()->setSectionResizeMode(ColTeorica, QHeaderView::Fixed);
  rejilla_->setColumnHidden(ColArea, true);
  raiz->addWidget(rejilla_, 1);

  lblTotal_ = new QLabel(this);
  lblTotal_->setObjectName(QStringLiteral("lblTotalPiezas"));
  raiz->addWidget(lblTotal_);

  auto* botones = new QHBoxLayout;
  const auto boton = [&](QPushButton*& b, const char* nombre, const QString& texto) {
    b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    botones->addWidget(b);
  };
  boton(bQuitar_, "bQuitar", QStringLiteral("&Quitar"));
  boton(bImprimir_, "bImprimir", QStringLiteral("&Imprimir"));
  boton(bCargar_, "bCargar", QStringLiteral("Car&gar"));
  boton(bCeros_, "bCeros", QStringLiteral("&Incluir Ceros"));
  boton(bVaciar_, "bVaciar", QStringLiteral("&Vaciar Área"));
  botones->addStretch(1);
  boton(bCancelar_, "bCancelar", QStringLiteral("&Cerrar"));
  raiz->addLayout(botones);
  resize(760, 520);

  panel_->setVisible(false);
  bVaciar_->setEnabled(false);

  cmbModulo_->installEventFilter(this);
  cmbModulo_->lineEdit()->installEventFilter(this);
  cmbDeposito_->installEventFilter(this);
  cmbItem_->installEventFilter(this);
  cmbItem_->lineEdit()->installEventFilter(this);
  txtCantidad_->installEventFilter(this);

  connect(cmbModulo_, &QComboBox::activated, this, [this](int i) { EstablecerArea(cmbModulo_->itemText(i)); });
  connect(bAgregar_, &QPushButton::clicked, this, [this] { AgregarConteo(); });
  connect(bQuitar_, &QPushButton::clicked, this, &frmTomasInventario::Quitar);
  connect(bImprimir_, &QPushButton::clicked, this, &frmTomasInventario::Imprimir);
  connect(bCargar_, &QPushButton::clicked, this, &frmTomasInventario::CargarExterna);
  connect(bCeros_, &QPushButton::clicked, this, &frmTomasInventario::IncluirCeros);
  connect(bVaciar_, &QPushButton::clicked, this, &frmTomasInventario::VaciarArea);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmTomasInventario::Deposito() const { return cmbDeposito_->currentText().trimmed(); }

std::unique_ptr<TomasInventario> frmTomasInventario::tomas() const {
  if (!e_.db) return nullptr;
  auto t = std::make_unique<TomasInventario>(*e_.db, e_.inventario);
  t->Usuario(e_.usuario);
  return t;
}

QString frmTomasInventario::cantidadVista(const Monto& m) {
  // Fractions beyond the mask's two decimals stay visible.
  const Monto dos = m.redondear(2);
  return dos == m ? FormatoValores::formatear(m, kMascara) : m.aTextoLocal();
}

void frmTomasInventario::avisar(const QString& texto, const QString& titulo) const {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, titulo.isEmpty() ? windowTitle() : titulo);
}

qint32 frmTomasInventario::opcion(const QString& titulo, const QStringList& opciones) const {
  if (e_.elegirOpcion) return e_.elegirOpcion(titulo, opciones);
  return DialogosInstalados::PromptOpciones(false, qint32(opciones.size()), 1, titulo, opciones.value(0),
                                            opciones.value(1), opciones.value(2), opciones.value(3));
}

bool frmTomasInventario::elegir(const QString& pregunta, const QString& sql, QString& clave) {
  clave.clear();
  // Yes opens the list, No takes none, Cancel ends the operation.
  const int r = ServicioMensajes::MsgBox(pregunta, vb::YesNoCancel | vb::Question | vb::DefaultButton2, windowTitle());
  if (r == vb::No) return true;
  if (r != vb::Yes) return false;
  if (!e_.elegirElemento) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La lista de selección"));
    return false;
  }
  return e_.elegirElemento(this, pregunta, sql, clave);
}

// ------------------------------------------------------------ lists

void frmTomasInventario::LlenarCombos() {
  cmbDeposito_->clear();
  if (e_.db) {
    ListaDepositos lista(*e_.db, e_.usuario, e_.inventario);
    ListaDepositos::Filtro f;
    f.Ajuste = true;
    f.TipoCero = true;
    QString inv = e_.inventario;
    if (lista.Llenar(f, inv)) {
      cmbDeposito_->addItems(lista.Codigos());
      const int def = cmbDeposito_->findText(kLoteDefecto, Qt::MatchFixedString);
      if (def >= 0) cmbDeposito_->setCurrentIndex(def);
    }
  }
  bVaciar_->setEnabled(e_.permiso && e_.permiso(TomasInventario::kPermisoVaciarArea));
  const QString area = cmbModulo_->currentText();
  llenarAreas();
  EstablecerArea(area);
}

void frmTomasInventario::llenarAreas() {
  cmbModulo_->clear();
  const std::unique_ptr<TomasInventario> t = tomas();
  if (!t) return;
  if (const std::optional<QStringList> areas = t->Areas()) cmbModulo_->addItems(*areas);
}

void frmTomasInventario::EstablecerArea(const QString& texto) {
  area_ = TomasInventario::NormalizarArea(texto);
  if (area_.isEmpty()) {
    total_ = Monto(0);
    lblTotal_->clear();
    rejilla_->clear();
    lblArticulos_->setText(textoAreas());
    cmbModulo_->setCurrentIndex(-1);
    cmbModulo_->setEditText(QString());
  } else {
    int i = cmbModulo_->findText(area_, Qt::MatchFixedString);
    if (i < 0) {
      cmbModulo_->addItem(area_);
      i = cmbModulo_->count() - 1;
    }
    cmbModulo_->setCurrentIndex(i);
    cmbModulo_->setEditText(area_);
    mostrarTotal();
    llenarLista();
    lblArticulos_->setText(textoAreas() + QLatin1Char(' ') + area_ + QLatin1Char(':'));
  }
  panel_->setVisible(!area_.isEmpty());
}

void frmTomasInventario::mostrarTotal() {
  total_ = Monto(0);
  if (!area_.isEmpty())
    if (const std::unique_ptr<TomasInventario> t = tomas())
      if (const std::optional<Monto> suma = t->TotalArea(area_)) total_ = *suma;
  lblTotal_->setText(total_ == Monto(0) ? QString() : QStringLiteral("Total Piezas: ") + cantidadVista(total_));
}

void frmTomasInventario::llenarLista(const std::optional<ClaveToma>& seleccionar) {
  const int antes = rejilla_->currentItem() ? rejilla_->indexOfTopLevelItem(rejilla_->currentItem()) : -1;
  rejilla_->clear();
  const std::unique_ptr<TomasInventario> t = tomas();
  if (!t || area_.isEmpty()) return;
  std::vector<TomaInventario> filas;
  QString motivo;
  if (!t->Listar(area_, filas, motivo)) {
    avisar(motivo);
    return;
  }
  QList<QTreeWidgetItem*> items;
  items.reserve(qsizetype(filas.size()));
  int elegida = -1;
  for (const TomaInventario& f : filas) {
    auto* it = new QTreeWidgetItem(
        QStringList{f.Clave.Area, f.Clave.Item, f.Descripcion, f.Clave.Unidad, f.Clave.Capa, f.Clave.Deposito,
                    cantidadVista(f.Cant), f.Teorica ? cantidadVista(*f.Teorica) : QString()});
    it->setTextAlignment(ColFisica, Qt::AlignRight | Qt::AlignVCenter);
    it->setTextAlignment(ColTeorica, Qt::AlignRight | Qt::AlignVCenter);
    if (seleccionar && f.Clave.Item.compare(seleccionar->Item, Qt::CaseInsensitive) == 0 &&
        f.Clave.Deposito.compare(seleccionar->Deposito, Qt::CaseInsensitive) == 0 &&
        f.Clave.Unidad.compare(seleccionar->Unidad, Qt::CaseInsensitive) == 0 &&
        f.Clave.Capa.compare(seleccionar->Capa, Qt::CaseInsensitive) == 0)
      elegida = int(items.size());
    items << it;
  }
  rejilla_->addTopLevelItems(items);
  if (items.isEmpty()) return;
  if (elegida < 0) elegida = antes >= 0 && antes < items.size() ? antes : 0;
  rejilla_->setCurrentItem(items[elegida]);
}

// ------------------------------------------------------------ hand entry

bool frmTomasInventario::eventFilter(QObject* objeto, QEvent* evento) {
  const bool modulo = objeto == cmbModulo_ || objeto == cmbModulo_->lineEdit();
  const bool item = objeto == cmbItem_ || objeto == cmbItem_->lineEdit();
  if (evento->type() == QEvent::FocusIn) {
    if (modulo) panel_->setVisible(false);
    if (item) bAgregar_->setText(QStringLiteral("A&gregar"));
    if (objeto == txtCantidad_) {
      txtCantidad_->selectAll();
      bAgregar_->setDefault(true);
    }
  } else if (evento->type() == QEvent::FocusOut) {
    const auto* f = static_cast<QFocusEvent*>(evento);
    if (modulo && !cmbModulo_->view()->isVisible()) EstablecerArea(cmbModulo_->currentText());
    if (item && f->reason() != Qt::PopupFocusReason && !cmbItem_->currentText().trimmed().isEmpty() &&
        cmbItem_->currentText().trimmed() != itemValidado_)
      ValidarItem();
    if (objeto == txtCantidad_) {
      bAgregar_->setDefault(false);
      if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason) salirDeCantidad();
    }
  } else if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (modulo && enter) {
      EstablecerArea(cmbModulo_->currentText());
      cmbDeposito_->setFocus();
      return true;
    }
    if (objeto == cmbDeposito_ && enter) {
      if (panel_->isVisible()) cmbItem_->setFocus();
      return true;
    }
    if (item && enter) {
      if (area_.isEmpty() || Deposito().isEmpty() || cmbItem_->currentText().trimmed().isEmpty()) {
        QApplication::beep();
        return true;
      }
      if (ValidarItem()) txtCantidad_->setFocus();
      return true;
    }
    if (item && k->key() == Qt::Key_Space) {
      if (!area_.isEmpty() && !Deposito().isEmpty()) buscarItem();
      return true;
    }
    if (objeto == txtCantidad_ && enter) {
      AgregarConteo();
      return true;
    }
    if (objeto == txtCantidad_ && k->key() == Qt::Key_Escape) {
      limpiarEntrada();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmTomasInventario::keyReleaseEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_F3) {
    IncluirCeros();
    return;
  }
  QDialog::keyReleaseEvent(evento);
}

void frmTomasInventario::buscarItem() {
  if (!e_.db) return;
  if (!e_.buscarItem) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La búsqueda de artículos"));
    return;
  }
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  const QString texto = cmbItem_->currentText().trimmed();
  // The typed text is found literally: its wildcards are escaped.
  const QString sql =
      QStringLiteral("SELECT idItem, idItem AS Codigo, Descripcion, idMarca AS Marca FROM Items WHERE TipoItem = 0 "
                     "AND RequiereSeriales = %1 AND idPatron IS NULL AND ( %2 OR %3 )")
          .arg(s.sFalse(), s.CondicionLike(QStringLiteral("idItem"), texto),
               s.CondicionLike(QStringLiteral("Descripcion"), texto));
  const QString elegido = e_.buscarItem(this, sql);
  if (!elegido.isEmpty()) cmbItem_->setEditText(elegido);
  cmbItem_->setFocus();
}

bool frmTomasInventario::ValidarItem() {
  const QString texto = cmbItem_->currentText().trimmed();
  itemValidado_.clear();
  unidad_.clear();
  if (area_.isEmpty() || texto.isEmpty() || !e_.db) return false;
  CodigoItemResuelto r;
  r.Codigo = texto;
  ResolucionCodigoItem::ResolverCodigoItem(r, e_.inventario, this, false, false, e_.db);
  if (!r.Encontrado) {
    QApplication::beep();
    cmbItem_->setFocus();
    return false;
  }
  capa_ = r.Capa.trimmed().isEmpty() ? kLoteDefecto : r.Capa.trimmed();
  const QString codigo = r.Codigo.trimmed();
  cmbItem_->setEditText(codigo);
  const std::unique_ptr<TomasInventario> t = tomas();
  QString motivo;
  switch (t->ItemValidoParaConteo(codigo, motivo)) {
    case TomasInventario::Resultado::Guardado:
      break;
    case TomasInventario::Resultado::Rechazado:
      avisar(motivo);
      cmbItem_->setFocus();
      return false;
    case TomasInventario::Resultado::Fallido:
      avisar(motivo);
      cmbItem_->setFocus();
      return false;
  }
  ConsultasInventario consultas(*e_.db, e_.inventario);
  const qint32 no = ConsultasInventario::Ignorar;
  const QString preferida = r.Unidad;
  unidad_ = e_.elegirUnidad
                ? consultas.SeleccionarPresentacion(codigo, no, no, no, no, ConsultasInventario::Si, preferida,
                                                    e_.elegirUnidad)
                : consultas.SeleccionarPresentacion(codigo, no, no, no, no, ConsultasInventario::Si, preferida);
  if (unidad_.isEmpty() && !preferida.isEmpty())
    unidad_ = e_.elegirUnidad ? consultas.SeleccionarPresentacion(codigo, no, no, no, no, ConsultasInventario::Si, {},
                                                                  e_.elegirUnidad)
                              : consultas.SeleccionarPresentacion(codigo, no, no, no, no, ConsultasInventario::Si);
  if (!AvisosInventario::AvisarSinPresentaciones(unidad_)) {
    cmbItem_->setFocus();
    return false;
  }
  itemValidado_ = codigo;
  return true;
}

std::optional<Monto> frmTomasInventario::cantidadEscrita() const {
  const QString texto = txtCantidad_->text().trimmed();
  const QLocale locale = RegionalVelmora::locale();
  if (texto.isEmpty() || texto == locale.decimalPoint()) return std::nullopt;
  return Monto::leer(texto, locale.decimalPoint(), QString());
}

bool frmTomasInventario::salirDeCantidad() {
  const std::optional<Monto> v = cantidadEscrita();
  if (!v) {
    avisar(TextoNumeroInvalido());
    txtCantidad_->setFocus();
    return false;
  }
  if (*v <= Monto(0)) {
    QApplication::beep();
    txtCantidad_->setText(QStringLiteral("1"));
  }
  return true;
}

bool frmTomasInventario::AgregarConteo() {
  const std::optional<Monto> cantidad = cantidadEscrita();
  if (!cantidad || *cantidad > Monto(std::numeric_limits<qint32>::max())) {
    avisar(TextoNumeroInvalido());
    txtCantidad_->setFocus();
    return false;
  }
  if (*cantidad <= Monto(0)) {
    // A count is above zero: a 0 adds nothing.
    QApplication::beep();
    txtCantidad_->setText(QStringLiteral("1"));
    txtCantidad_->setFocus();
    txtCantidad_->selectAll();
    return false;
  }
  if (area_.isEmpty() || Deposito().isEmpty()) {
    QApplication::beep();
    return false;
  }
  const QString texto = cmbItem_->currentText().trimmed();
  if (texto.isEmpty() || (texto != itemValidado_ && !ValidarItem())) {
    if (texto.isEmpty()) QApplication::beep();
    return false;
  }
  const std::unique_ptr<TomasInventario> t = tomas();
  const ClaveToma clave{area_, Deposito(), itemValidado_, unidad_, capa_};
  QString motivo;
  const TomasInventario::Resultado r = t->Agregar(clave, *cantidad, motivo);
  if (r == TomasInventario::Resultado::Guardado) {
    llenarLista(clave);
    mostrarTotal();
  } else {
    avisar(motivo);
  }
  limpiarEntrada();
  return r == TomasInventario::Resultado::Guardado;
}

void frmTomasInventario::limpiarEntrada() {
  txtCantidad_->setText(QStringLiteral("1"));
  cmbItem_->setEditText(QString());
  itemValidado_.clear();
  if (panel_->isVisible()) cmbItem_->setFocus();
}

void frmTomasInventario::Quitar() {
  QTreeWidgetItem* it = rejilla_->currentItem();
  if (!it || !it->isSelected()) {
    avisar(QStringLiteral("Debe seleccionar un elemento de la lista"));
    return;
  }
  const ClaveToma clave{it->text(ColArea), it->text(ColDeposito), it->text(ColItem), it->text(ColUnidad),
                        it->text(ColLote)};
  QString motivo;
  if (tomas()->Quitar(clave, motivo) != TomasInventario::Resultado::Guardado) avisar(motivo);
  llenarLista();
  mostrarTotal();
}

// ------------------------------------------------------------ zero area, emptying

void frmTomasInventario::IncluirCeros() {
  if (!e_.db) return;
  const QString ceros = TomasInventario::AreaCeros();
  if (ServicioMensajes::MsgBox(
          QStringLiteral("Se está a punto de crear un nuevo módulo o área llamado ") + ceros +
              QStringLiteral(".\n\nEn esta nueva área aparecerán todos los Items que no están incluidos en las otras "
                             "áreas. Es decir, que no han sido contados.\n\nLos Items de esta nueva área se "
                             "registrarán con existencia cero."),
          vb::OKCancel | vb::Information, e_.tituloPrograma) != vb::OK)
    return;
  TomasInventario::FiltroCeros filtro;
  if (!elegir(QStringLiteral("¿Desea incluir sólo los Items de cierta marca?"),
              QStringLiteral("SELECT idMarca, idMarca AS Marca FROM Marcas ORDER BY idMarca"), filtro.Marca))
    return;
  if (!elegir(QStringLiteral("¿Dese incluir sólo los Items de cierto departamento?"),
              QStringLiteral("SELECT idDepartamento, idDepartamento AS Departamento FROM Departamentos ORDER BY "
                             "idDepartamento"),
              filtro.Departamento))
    return;
  qint32 agregadas = 0;
  QString motivo;
  const bool ok = tomas()->IncluirCeros(filtro, agregadas, motivo);
  llenarAreas();
  EstablecerArea(ceros);
  if (!ok) avisar(motivo);
}

void frmTomasInventario::VaciarArea() {
  if (area_.isEmpty()) {
    avisar(QStringLiteral("Debe colocar primero un valor en el campo módulo"), e_.tituloPrograma);
    return;
  }
  const std::unique_ptr<TomasInventario> t = tomas();
  if (!t) return;
  const TomasInventario::Verificar verificar = e_.permiso;
  if (!t->PuedeVaciarArea(verificar)) {
    avisar(QStringLiteral("No tiene permiso para eliminar los conteos de un área."));
    return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea eliminar todos los conteos del área ") + area_ +
                                   QStringLiteral("?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  qint32 borradas = 0;
  QString motivo;
  const TomasInventario::Resultado r = t->VaciarArea(area_, verificar, borradas, motivo);
  llenarLista();
  mostrarTotal();
  if (r != TomasInventario::Resultado::Guardado) avisar(motivo);
}

// ------------------------------------------------------------ loads

void frmTomasInventario::CargarExterna() {
  switch (opcion(QStringLiteral("Opciones de carga externa"),
                 {QStringLiteral("Mostrar Hoja de Excel"), QStringLiteral("Cargar desde hoja de Excel"),
                  QStringLiteral("Cargar desde dispositivo")})) {
    case 1:
      AbrirHojaConteo(true);
      break;
    case 2:
      AbrirHojaConteo(false);
      break;
    case 3:
      CargarDesdeDispositivo();
      break;
    default:
      break;
  }
}

void frmTomasInventario::AbrirHojaConteo(bool mostrar) {
  if (!mostrar && area_.isEmpty()) {
    avisar(QStringLiteral("Debe colocar primero un valor en el campo módulo"), e_.tituloPrograma);
    return;
  }
  if (mostrar) {
    if (!e_.hoja.mostrar) {
      ServicioVecino::avisarNoDisponible(QStringLiteral("La hoja de conteo"));
      return;
    }
    e_.hoja.mostrar(this);
    return;
  }
  if (!e_.hoja.cargar) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La carga de hojas de conteo"));
    return;
  }
  const QString ruta = e_.elegirArchivoHoja ? e_.elegirArchivoHoja(this) : QString();
  if (ruta.isEmpty()) return;
  e_.hoja.cargar(this, ruta, area_, Deposito());
  EstablecerArea(area_);
}

void frmTomasInventario::CargarDesdeDispositivo() {
  const std::shared_ptr<ServiciosLecturaConteo> lector =
      e_.lector ? e_.lector : RegistroServicios::obtener<ServiciosLecturaConteo>();
  if (!lector || !lector->Disponible() || !e_.db) {
    avisar(ServiciosLecturaConteo::TextoNoDisponible(), e_.tituloPrograma);
    return;
  }
  QList<FilaConteo> filas;
  QString referencia, error;
  if (!lector->LeerArchivo(this, filas, referencia, error)) {
    if (!error.isEmpty()) avisar(error, QStringLiteral("No se puede aplicar archivo"));
    return;
  }
  std::vector<ConteoCargado> conteos;
  conteos.reserve(size_t(filas.size()));
  for (const FilaConteo& f : filas) {
    if (f.Item.trimmed().isEmpty()) continue;
    conteos.push_back({{f.Area, f.Deposito, f.Item, f.Unidad, kLoteDefecto}, f.Cuenta});
  }
  QString motivo;
  const TomasInventario::Resultado r = tomas()->Cargar(conteos, motivo);
  if (r == TomasInventario::Resultado::Guardado) lector->RegistrarAplicado(referencia);
  LlenarCombos();
  if (r == TomasInventario::Resultado::Guardado)
    ServicioMensajes::MsgBox(QStringLiteral("Operación realizada con éxito: ") + QString::number(conteos.size()) +
                                 QStringLiteral(" renglones agregados."),
                             vb::OKOnly | vb::Information, e_.tituloPrograma);
  else
    avisar(motivo, QStringLiteral("No se puede aplicar archivo"));
}

// ------------------------------------------------------------ printing

void frmTomasInventario::Imprimir() {
  QString area;
  if (cmbModulo_->count() > 0) {
    const qint32 o = opcion(QStringLiteral("Imprimir toma de inventario"),
                            {QStringLiteral("Esta área física"), QStringLiteral("Todas las áreas físicas")});
    if (o == 0) return;
    if (o == 1) area = TomasInventario::NormalizarArea(cmbModulo_->currentText());
  }
  const std::shared_ptr<IServicioReportes> r =
      e_.reportes ? e_.reportes : RegistroServicios::obtener<IServicioReportes>();
  if (!r || !r->Disponible()) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de reportes"));
    return;
  }
  IServicioReportes::Solicitud s;
  s.Numero = kReporteTomas;
  s.Titulo = windowTitle();
  s.VistaPrevia = true;
  // Every physical area's counts when none is given.
  if (!area.isEmpty()) s.Parametros.Codigo(QStringLiteral("Area"), area);
  r->Reporte(s);
}
