/*
 * Changes the prices of a filtered set of items in one run, from a card of three steps: selection,
 * kind of adjustment, and that kind's parameters. Accept checks the parameters, asks for
 * confirmation and swaps the steps for a progress bar while AjustePrecios works; its row callback
 * keeps the window alive so that a cancel can be noticed. Filtro and Parametros turn the controls
 * into plain data, and the listing and the copy to another database use the same filter. The flag
 * ocupado_ marks a run in progress and changes what Cancel, Escape and the close box do.
 */
#include "precios/ui/frmAjustePrecioFinal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "clsDB.h"
#include "codigos/ResolucionCodigoItem.h"
#include "dialogos/DialogosInstalados.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/AperturaFichas.h"
#include "listas/ModeloListaPerezosa.h"
#include "listas/ui/ListasLargas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "precios/ConsultasAjustePrecios.h"
#include "precios/IReportePrecios.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/clsDBControles.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"

namespace {

constexpr int kCadenaCodigoDesde = 36718;
constexpr int kCadenaCodigoHasta = 36719;
constexpr int kCadenaDeposito = 45124;
constexpr int kCadenaErrorDatos = 45125;
constexpr int kCadenaTodos = 45130;
constexpr int kCadenaMarca = 45159;
constexpr int kCadenaDepartamento = 45160;
constexpr int kCadenaTodas = 45162;

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// Asks for a right by its number alone, with both text arguments left empty.
bool permiso(qint32 n) { return Servicio<ServiciosSeguridad>()->VerificarPermiso(n, QString(), QString(), false, false); }

QComboBox* combo(const char* nombre) {
  auto* c = new QComboBox;
  c->setObjectName(QLatin1String(nombre));
  return c;
}

QPushButton* boton(const QString& texto, const char* nombre) {
  auto* b = new QPushButton(texto);
  b->setObjectName(QLatin1String(nombre));
  // Without this, Enter in a dialog could press the button instead of moving to the next control.
  b->setAutoDefault(false);
  return b;
}

QString nombreIndice(const char* base, int i) { return QLatin1String(base) + u'_' + QString::number(i); }

// The entry of a filter list, when one after "(Todos)" is chosen.
QString elegido(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }

}  // namespace

// Builds the whole card in code, but loads no list: LlenarCodigo does that later and must run
// before the filters and the kinds have any entries. The widgets are made without a parent and get
// their owner when their layout is attached.
frmAjustePrecioFinal::frmAjustePrecioFinal(clsDB* db, QWidget* parent) : FichaRegistro(parent), db_(db) {
  setObjectName(QStringLiteral("frmAjustePrecioFinal"));
  setWindowTitle(cadena(kPermiso));
  DejarRegistro(false);
  PermisoOK(permiso(kPermiso));
  // One right governs editing, adding and deleting alike; bAceptar_Click looks at the edit flag
  // before it starts a run.
  const bool ajustar = permiso(AjustePrecios::kPermisoAjustar);
  PermitirEdicion(ajustar);
  PermitirAgregar(ajustar);
  PermitirEliminar(ajustar);
  campos_ = new FiltroCampos(this);

  auto* raiz = new QVBoxLayout(this);
  pasos_ = new QWidget;
  pasos_->setObjectName(QStringLiteral("pasos"));
  auto* pasos = new QVBoxLayout(pasos_);
  pasos->setContentsMargins(0, 0, 0, 0);

  // 1. The selection.
  auto* frame1 = new QGroupBox(QStringLiteral("1. Seleccionar items a ajustar:"));
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QFormLayout(frame1);
  lista_ = combo("cmbListaPrecios");
  departamento_ = combo("cmbDepartamento");
  clase_ = combo("cmbClase");
  marca_ = combo("cmbMarca");
  deposito_ = combo("cmbDeposito");
  desde_ = combo("cmbCodigoDesde");
  hasta_ = combo("cmbCodigoHasta");
  desde_->setEditable(true);
  hasta_->setEditable(true);
  f1->addRow(QStringLiteral("Especificar Lista Precios:"), lista_);
  f1->addRow(cadena(kCadenaDepartamento), departamento_);
  f1->addRow(QStringLiteral("Especificar Clase:"), clase_);
  f1->addRow(cadena(kCadenaMarca), marca_);
  f1->addRow(cadena(kCadenaDeposito), deposito_);
  f1->addRow(cadena(kCadenaCodigoDesde), desde_);
  f1->addRow(cadena(kCadenaCodigoHasta), hasta_);
  reporte_ = boton(QStringLiteral("L&istar"), "bReporte");
  copiar_ = boton(QStringLiteral("Copiar a otra Base de Datos"), "bCopiar");
  auto* botones1 = new QHBoxLayout;
  botones1->addWidget(reporte_);
  botones1->addWidget(copiar_);
  botones1->addStretch();
  f1->addRow(botones1);

  // 2. The kind.
  auto* frame2 = new QGroupBox(QStringLiteral("2. Elegir tipo de ajuste:"));
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = new QVBoxLayout(frame2);
  tipo_ = new QListWidget;
  tipo_->setObjectName(QStringLiteral("lTipoAccion"));
  f2->addWidget(tipo_);

  // 3. The kind's parameters, one panel per kind.
  auto* frame3 = new QGroupBox(QStringLiteral("3. Establecer parámetros del ajuste:"));
  frame3->setObjectName(QStringLiteral("Frame3"));
  auto* f3 = new QVBoxLayout(frame3);
  paneles_ = new QStackedWidget;
  paneles_->setObjectName(QStringLiteral("Param"));
  f3->addWidget(paneles_);
  // The run rewrites the principal unit's prices only; a user who sells by
  // the box must know the box keeps its price.
  auto* presentaciones = new QLabel(
      QStringLiteral("Solo se ajustan los precios de la unidad principal de cada item; sus presentaciones (otras "
                     "unidades) conservan sus precios."));
  presentaciones->setObjectName(QStringLiteral("lblPresentaciones"));
  presentaciones->setWordWrap(true);
  f3->addWidget(presentaciones);
  // The arrays are numbered by use, not by kind, because not every kind has every box. The
  // percentage kind (panel 2), for example, uses monto_[1], redondear_[0], incluido_[1] and
  // ganancia_[1]. Parametros must read the same indexes that the panels below are given.
  for (int i = 0; i < 3; ++i) {
    monto_[static_cast<size_t>(i)] = new QLineEdit;
    monto_[static_cast<size_t>(i)]->setObjectName(nombreIndice("txtMonto", i));
    redondear_[static_cast<size_t>(i)] = new QLineEdit(QStringLiteral("0"));
    redondear_[static_cast<size_t>(i)]->setObjectName(nombreIndice("txtRedondear", i));
    incluido_[static_cast<size_t>(i)] = new QCheckBox(QStringLiteral("Impuesto Incluído"));
    incluido_[static_cast<size_t>(i)]->setObjectName(nombreIndice("chkImpuestoIncluido", i));
  }
  for (int i = 0; i < 4; ++i) {
    ganancia_[static_cast<size_t>(i)] =
        new QCheckBox(QStringLiteral("Omitir aquellos items donde el ajuste de precios no genere ganancias"));
    ganancia_[static_cast<size_t>(i)]->setObjectName(nombreIndice("chkAsegurarGanancia", i));
  }
  impuesto1_ = combo("cmbImpuesto1");
  impuesto2_ = combo("cmbImpuesto2");
  revisar_ = boton(QStringLiteral("Revisar ficha Lista de Precios"), "bRevisarLista");
  // Pages enter the stack in the order of the calls, so panel(0) to panel(6) must stay in
  // sequence: lTipoAccion_Click uses the row of the kind list directly as the page index.
  auto panel = [this](int tipo) {
    auto* w = new QWidget;
    w->setObjectName(nombreIndice("Param", tipo));
    auto* l = new QFormLayout(w);
    paneles_->addWidget(w);
    return l;
  };
  panel(0)->addRow(revisar_);
  {
    QFormLayout* l = panel(1);
    l->addRow(QStringLiteral("Especificar nuevo precio:"), monto_[0]);
    l->addRow(incluido_[0]);
    l->addRow(ganancia_[0]);
  }
  {
    QFormLayout* l = panel(2);
    l->addRow(QStringLiteral("Especificar porcentaje:"), monto_[1]);
    l->addRow(QStringLiteral("Redondear:"), redondear_[0]);
    l->addRow(incluido_[1]);
    l->addRow(ganancia_[1]);
  }
  {
    QFormLayout* l = panel(3);
    l->addRow(QStringLiteral("Especificar Monto:"), monto_[2]);
    l->addRow(QStringLiteral("Redondear:"), redondear_[1]);
    l->addRow(incluido_[2]);
    l->addRow(ganancia_[2]);
  }
  // Rounding alone has no amount, only the third rounding box.
  panel(4)->addRow(QStringLiteral("Redondear monto &final a:"), redondear_[2]);
  {
    QFormLayout* l = panel(5);
    l->addRow(QStringLiteral("Impuesto nuevo:"), impuesto1_);
    l->addRow(QStringLiteral("Impuesto anterior:"), impuesto2_);
    l->addRow(ganancia_[3]);
  }
  {
    auto* nota = new QLabel(QStringLiteral("Use esta modalidad cuando necesite retornar a los precios que estaban antes."));
    nota->setWordWrap(true);
    panel(6)->addRow(nota);
  }

  auto* columnas = new QHBoxLayout;
  columnas->addWidget(frame1);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(frame2);
  derecha->addWidget(frame3);
  columnas->addLayout(derecha, 1);
  pasos->addLayout(columnas);
  raiz->addWidget(pasos_, 1);

  // The progress of a run, shown in place of the three steps.
  progreso_ = new QWidget;
  progreso_->setObjectName(QStringLiteral("contProgreso"));
  auto* p = new QVBoxLayout(progreso_);
  estado_ = new QLabel;
  estado_->setObjectName(QStringLiteral("lblEstado"));
  estado_->setWordWrap(true);
  barra_ = new QProgressBar;
  barra_->setObjectName(QStringLiteral("pbProgreso"));
  p->addWidget(estado_);
  p->addWidget(barra_);
  p->addStretch();
  raiz->addWidget(progreso_, 1);

  aceptar_ = boton(QStringLiteral("&Aceptar"), "bAceptar");
  cancelar_ = boton(QStringLiteral("&Cancelar"), "bCancelar");
  // Cancel takes the focus without validating the box it leaves.
  cancelar_->setProperty("CausesValidation", false);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);

  // The filter gives these boxes the Enter key handling of eventFilter; the rounding boxes are not
  // among them.
  for (QComboBox* c : {lista_, departamento_, clase_, marca_, deposito_, desde_, hasta_}) c->installEventFilter(this);
  for (QLineEdit* m : monto_) m->installEventFilter(this);

  // The signal also fires with row -1 when the list is cleared, which lTipoAccion_Click ignores.
  connect(tipo_, &QListWidget::currentRowChanged, this, [this] { lTipoAccion_Click(); });
  connect(aceptar_, &QPushButton::clicked, this, &frmAjustePrecioFinal::bAceptar_Click);
  connect(cancelar_, &QPushButton::clicked, this, &frmAjustePrecioFinal::bCancelar_Click);
  connect(reporte_, &QPushButton::clicked, this, &frmAjustePrecioFinal::MostrarListado);
  connect(copiar_, &QPushButton::clicked, this, &frmAjustePrecioFinal::bCopiar_Click);
  connect(revisar_, &QPushButton::clicked, this, &frmAjustePrecioFinal::bRevisarLista_Click);

  // Without the right to the card, the amount boxes are not set up and the window's placement is
  // not remembered.
  if (PermisoOK()) {
    PrepararCamposMonto();
    local_MostrarCampos(false);
    MemoriaVentana::Instalar(this);
  }
  resize(780, 460);
}

frmAjustePrecioFinal::~frmAjustePrecioFinal() = default;

// Looked up on each call, so a card made without a database follows the application's current one.
// The result can be null, and callers test it before use.
clsDB* frmAjustePrecioFinal::db() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

// Accept plays the part of the save button on this card.
QAbstractButton* frmAjustePrecioFinal::bGuardar() const { return aceptar_; }

// Hands the three amount boxes to campos_ with two decimals and starts them at zero. eventFilter
// later relies on this registration to know which boxes it has to validate.
void frmAjustePrecioFinal::PrepararCamposMonto() {
  for (QLineEdit* m : monto_) {
    campos_->moneda(m, 2);
    campos_->resaltarAlEntrar(m);
    CamposFormulario::Valor_CampoMoneda(m, Monto());
  }
}

// Loads a combo from a query and puts the optional entry primero on top, with the first row
// selected. On failure it returns before adding that entry. An empty result is not a failure: the
// combo then holds just primero, or nothing, with index -1.
bool frmAjustePrecioFinal::llenar(QComboBox* c, const QString& sql, const QString& primero) {
  clsDB* d = db();
  if (!d || !clsDBControles(*d).LlenarComboBox_ListBox(sql, c, QString(), false, QString(), true, true)) return false;
  if (!primero.isEmpty()) c->insertItem(0, primero);
  c->setCurrentIndex(c->count() > 0 ? 0 : -1);
  return true;
}

// Fills every list of the card and returns false, after one message, when a required one fails.
// Items, brands, classes, departments and price lists are required; warehouses and taxes depend on
// tables that may not exist, so their results do not count.
bool frmAjustePrecioFinal::LlenarCodigo() {
  clsDB* d = db();
  if (!d) return false;
  const clsSQLSyntaxEngine& s = d->Sintaxis();
  // The catalogue can hold any number of items: both ends of the range read
  // their list a page at a time.
  bool ok = false;
  auto* modelo = new ModeloListaPerezosa(*d, QStringLiteral("Items"), QStringLiteral("idItem"));
  if (modelo->Cargar()) {
    ListasLargas::Instalar(desde_, modelo);
    // Each combo gets a model of its own, so that paging through one end of the range does not
    // load rows into the other.
    ListasLargas::Instalar(hasta_, modelo->Clonar());
    // The range starts on the first and the last code held by the lists, which Filtro reads as no
    // limit at that end.
    desde_->setCurrentIndex(desde_->count() > 0 ? 0 : -1);
    if (hasta_->count() > 0) hasta_->setCurrentIndex(hasta_->count() - 1);
    ok = true;
  } else {
    // No combo has taken the model on this path, so it is released here.
    delete modelo;
  }
  // The warehouses are kept once the stock is installed; without them the
  // filter offers only "(Todos)", and the card still opens.
  deposito_->clear();
  if (d->ExisteTabla(QStringLiteral("Depositos")))
    llenar(deposito_, QStringLiteral("SELECT idDeposito FROM Depositos ORDER BY idDeposito"), QString());
  // The entry is added here and not by llenar, so that it exists even when the table is missing.
  // Inserting at 0 moves a selected first warehouse to index 1, hence the explicit return to 0 on
  // the next line.
  deposito_->insertItem(0, cadena(kCadenaTodos));
  deposito_->setCurrentIndex(0);
  // Each step runs only if the ones before it succeeded: after a failure the remaining required
  // lists are not queried, and a single message covers them all.
  ok = ok && llenar(marca_, QStringLiteral("SELECT idMarca FROM Marcas ORDER BY idMarca"), cadena(kCadenaTodas));
  ok = ok && llenar(clase_, QStringLiteral("SELECT idClaseDepartamento FROM ClasesDepartamentos ORDER BY "
                                           "idClaseDepartamento"),
                    cadena(kCadenaTodos));
  ok = ok && llenar(departamento_, QStringLiteral("SELECT idDepartamento FROM Departamentos ORDER BY idDepartamento"),
                    cadena(kCadenaTodos));
  ok = ok && llenar(lista_,
                    QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual = ") + s.sFalse() +
                        QStringLiteral(" ORDER BY idLista"),
                    cadena(kCadenaTodas));
  // Taxes are kept by the tax engine; until it is installed kind 5 has no
  // taxes to offer.
  impuesto1_->clear();
  impuesto2_->clear();
  if (d->ExisteTabla(QStringLiteral("Impuestos"))) {
    llenar(impuesto1_, QStringLiteral("SELECT idImpuesto FROM Impuestos ORDER BY idImpuesto"), QString());
    llenar(impuesto2_, QStringLiteral("SELECT idImpuesto FROM Impuestos ORDER BY idImpuesto"), QString());
  }
  tipo_->clear();
  // Row number, enum value and panel index are one and the same number here. The loop needs the
  // kinds to be contiguous from 0 with Deshacer as the last one; a new kind also needs its panel
  // at the matching position.
  for (int t = 0; t <= static_cast<int>(TipoAjustePrecio::Deshacer); ++t)
    tipo_->addItem(AjustePrecios::TextoTipo(static_cast<TipoAjustePrecio>(t)));
  tipo_->setCurrentRow(0);
  lTipoAccion_Click();
  if (!ok) ServicioMensajes::MsgBox(cadena(kCadenaErrorDatos), vb::Exclamation, TextosFichas::producto());
  return ok;
}

// Shows either the three steps or the progress, according to ocupado_, so callers must set that
// flag first. The event loop is run once to let the change appear before any long work starts,
// which also means that clicks can be handled inside this call.
void frmAjustePrecioFinal::local_MostrarCampos(bool mostrar) {
  pasos_->setVisible(!ocupado_);
  progreso_->setVisible(ocupado_);
  CampoMostrar(mostrar);
  QCoreApplication::processEvents();
}

// Brings the panel of the chosen kind to the front. Choosing the tax change again puts the new tax
// back on the default one, replacing what the user had picked there.
void frmAjustePrecioFinal::lTipoAccion_Click() {
  const int tipo = tipo_->currentRow();
  if (tipo < 0) return;
  if (tipo == static_cast<int>(TipoAjustePrecio::CambioImpuesto)) {
    // The new tax starts on the default one; a failed look-up leaves it.
    if (clsDB* d = db()) {
      const QString id = ConsultasAjustePrecios::ImpuestoPredeterminado(*d);
      // The match ignores case; -1, for no default or a default not in the list, keeps the current
      // choice.
      const int i = id.isEmpty() ? -1 : impuesto1_->findText(id, Qt::MatchFixedString);
      if (i >= 0) impuesto1_->setCurrentIndex(i);
    }
  }
  paneles_->setCurrentIndex(tipo);
}

// Reads the selection afresh on each call, so the run, the listing and the copy each see the
// controls as they stand at that moment. A field left empty does not narrow the selection.
FiltroAjustePrecios frmAjustePrecioFinal::Filtro() const {
  FiltroAjustePrecios f;
  // The web-exchange server keeps the prices of every point's inventory.
  if (!Servicio<ServiciosNube>()->EsServidorVWeb()) f.inventario = ResolucionCodigoItem::InventarioActual();
  f.lista = elegido(lista_);
  f.departamento = elegido(departamento_);
  f.clase = elegido(clase_);
  f.marca = elegido(marca_);
  f.deposito = elegido(deposito_);
  // The ends of the range standing on the first and the last code do not
  // narrow; a typed code does.
  const QString desde = desde_->currentText().trimmed();
  const QString hasta = hasta_->currentText().trimmed();
  // Both index and text are compared, because typing in an editable combo can leave the index
  // where it was. With codes A1 to A9, index 0 and the text A1 set no lower limit, while A3 typed
  // over it sets codigoDesde to A3.
  const bool desdePrimero = desde_->count() == 0 || (desde_->currentIndex() == 0 && desde == desde_->itemText(0));
  const bool hastaUltimo = hasta_->count() == 0 || (hasta_->currentIndex() == hasta_->count() - 1 &&
                                                    hasta == hasta_->itemText(hasta_->count() - 1));
  if (!desdePrimero) f.codigoDesde = desde;
  if (!hastaUltimo) f.codigoHasta = hasta;
  return f;
}

// Turns the chosen kind and its panel into p, which is reset first so that nothing from another
// kind remains. A false result with a text in motivo is to be shown to the user; a false result
// with motivo empty ends the attempt silently.
bool frmAjustePrecioFinal::Parametros(ParametrosAjustePrecios& p, QString& motivo) const {
  motivo.clear();
  p = ParametrosAjustePrecios();
  const int tipo = tipo_->currentRow();
  if (tipo < 0) return false;
  p.tipo = static_cast<TipoAjustePrecio>(tipo);
  // Text that cannot be read as an amount counts as zero here.
  auto monto = [this](int i) { return Monto::leer(monto_[static_cast<size_t>(i)]->text().trimmed()).value_or(Monto()); };
  auto paso = [this, &motivo](int i, Monto& s) {
    const QString t = redondear_[static_cast<size_t>(i)]->text().trimmed();
    // A blank box means 0, no rounding; text that is not a number is refused with a reason instead
    // of being taken as 0.
    const std::optional<Monto> v = t.isEmpty() ? std::optional<Monto>(Monto()) : Monto::leer(t);
    if (!v) {
      motivo = QStringLiteral("El valor de \"Redondear\" debe ser un número (0 para no redondear).");
      return false;
    }
    s = *v;
    return true;
  };
  // The indexes follow the arrays filled in the constructor: rounding box 0 belongs to the
  // percentage, 1 to the fixed amount and 2 to rounding alone.
  switch (p.tipo) {
    case TipoAjustePrecio::Recalcular:
    case TipoAjustePrecio::Deshacer:
      return true;
    case TipoAjustePrecio::PrecioFijo:
      p.monto = monto(0);
      p.impuestoIncluido = incluido_[0]->isChecked();
      p.asegurarGanancia = ganancia_[0]->isChecked();
      return true;
    case TipoAjustePrecio::Porcentaje:
      p.monto = monto(1);
      p.impuestoIncluido = incluido_[1]->isChecked();
      p.asegurarGanancia = ganancia_[1]->isChecked();
      return paso(0, p.redondearA);
    case TipoAjustePrecio::MontoFijo:
      p.monto = monto(2);
      p.impuestoIncluido = incluido_[2]->isChecked();
      p.asegurarGanancia = ganancia_[2]->isChecked();
      return paso(1, p.redondearA);
    case TipoAjustePrecio::Redondear:
      return paso(2, p.redondearA);
    case TipoAjustePrecio::CambioImpuesto: {
      clsDB* d = db();
      if (!d) return false;
      // A tax that does not exist stops the run without a message.
      const std::optional<Monto> nueva = ConsultasAjustePrecios::AlicuotaImpuesto(impuesto1_->currentText(), *d);
      const std::optional<Monto> anterior = ConsultasAjustePrecios::AlicuotaImpuesto(impuesto2_->currentText(), *d);
      if (!nueva || !anterior) return false;
      p.alicuotaNueva = *nueva;
      p.alicuotaAnterior = *anterior;
      p.asegurarGanancia = ganancia_[3]->isChecked();
      return true;
    }
  }
  return false;
}

// Runs one adjustment from check to result. The parameters are tried before the question, so the
// user is not asked to confirm a run that cannot start; AplicarAjuste reads them again for the run
// itself.
void frmAjustePrecioFinal::bAceptar_Click() {
  if (ocupado_) return;
  if (!PermitirEdicion()) {
    ResultadoAjustePrecios sinPermiso;
    sinPermiso.estado = ResultadoAjustePrecios::Estado::SinPermiso;
    ServicioMensajes::MsgBox(AjustePrecios::Mensaje(sinPermiso), vb::Exclamation, windowTitle());
    return;
  }
  ParametrosAjustePrecios p;
  QString motivo;
  if (!Parametros(p, motivo)) {
    if (!motivo.isEmpty()) ServicioMensajes::MsgBox(motivo, vb::Exclamation, windowTitle());
    return;
  }
  // The second button, No, is the default, so a stray Enter does not change prices.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro que desea actualizar los precios de los items seleccionados?"),
                               vb::YesNo | vb::DefaultButton2 | vb::Question, windowTitle()) != vb::Yes)
    return;
  // Must be set before local_MostrarCampos, which runs the event loop: a second click on Accept
  // handled there is then turned away at the top of this method.
  ocupado_ = true;
  local_MostrarCampos(CampoMostrar());
  aceptar_->setEnabled(false);
  const bool ok = AplicarAjuste();
  // Cleared before the panels are switched, since local_MostrarCampos decides by this flag which
  // of them to show.
  ocupado_ = false;
  aceptar_->setEnabled(true);
  local_MostrarCampos(CampoMostrar());
  // Success hides the card; after a failure or a cancel it stays open with its selection, ready
  // for another try.
  if (ok) {
    hide();
    return;
  }
  deposito_->setFocus(Qt::OtherFocusReason);
}

// Carries out the run and returns true only for the state Ajustado. The outcome stays in
// resultado_, reset at the start together with the cancel flag so that an earlier run cannot
// affect this one.
bool frmAjustePrecioFinal::AplicarAjuste() {
  cancelar_pedido_ = false;
  resultado_ = ResultadoAjustePrecios();
  estado_->setText(TextosFichas::producto() +
                   QStringLiteral(" está realizando los ajustes necesarios en la tabla de precios. Si desea cancelar "
                                  "esta operación puede pulsar ESC o bien hacer clic en el botón \"Cancelar\"."));
  clsDB* d = db();
  ParametrosAjustePrecios p;
  QString motivo;
  if (!d || !Parametros(p, motivo)) return false;
  // A range of 0 to 0 makes the bar show a busy indicator until the first row reports the real
  // total.
  barra_->setRange(0, 0);
  barra_->setValue(0);
  // Each row lets the window's events run, so that Cancel and Escape are
  // seen; they only raise the flag: nothing is asked while the transaction
  // is open.
  resultado_ = AjustePrecios(*d).Aplicar(Filtro(), p, [this](qint32 hechas, qint32 total) {
    barra_->setRange(0, total);
    barra_->setValue(hechas);
    emit filaAjustada(hechas, total);
    QCoreApplication::processEvents();
    // False asks the run to stop; bCancelar_Click raises the flag while processEvents above is
    // handling the click or the key.
    return !cancelar_pedido_;
  });
  if (resultado_.estado == ResultadoAjustePrecios::Estado::Ajustado) {
    DespuesDeAjustar();
    return true;
  }
  // The transaction has ended: now the user may be told.
  const QString mensaje = AjustePrecios::Mensaje(resultado_);
  // A result without a message text ends quietly.
  if (!mensaje.isEmpty()) ServicioMensajes::MsgBox(mensaje, vb::Exclamation, TextosFichas::producto());
  return false;
}

// Lists the items after a successful run and then offers to export them. The offer is made only if
// the table DBExterna exists and has a row; the existence test comes first so that the query is
// not sent for a missing table.
void frmAjustePrecioFinal::DespuesDeAjustar() {
  MostrarListado();
  clsDB* d = db();
  if (!d || !d->ExisteTabla(QStringLiteral("DBExterna")) ||
      !d->HayRegistrosSQL(QStringLiteral("SELECT * FROM DBExterna")))
    return;
  if (ServicioMensajes::MsgBox(QStringLiteral("Precios actualizados con éxito\n\n¿Desea exportar los cambios en otra "
                                              "Base de Datos?"),
                               vb::YesNo | vb::Information, QStringLiteral("Precios actualizados")) == vb::Yes)
    bCopiar_Click();
}

// Sends the current filter to the report. The description gets the texts of both range boxes as
// they are seen, even when Filtro sets no limit for an end.
void frmAjustePrecioFinal::MostrarListado() {
  clsDB* d = db();
  if (!d) return;
  const FiltroAjustePrecios f = Filtro();
  Servicio<IReportePrecios>()->Emitir(f,
                                      ConsultasAjustePrecios::DescripcionFiltro(f, desde_->currentText(),
                                                                                hasta_->currentText(),
                                                                                QStringLiteral("\n"), QString()),
                                      windowTitle());
}

// Collects the codes that match the filter now. After a run these are the items selected, not just
// those whose price changed, because resultado_ is not consulted. A failed query and an empty
// selection get different messages.
void frmAjustePrecioFinal::bCopiar_Click() {
  clsDB* d = db();
  if (!d) return;
  QStringList codigos;
  if (!ConsultasAjustePrecios::CodigosItems(Filtro(), *d, codigos)) {
    ServicioMensajes::MsgBox(cadena(kCadenaErrorDatos) + u'\n' + d->UltimoError().text(), vb::Exclamation,
                             TextosFichas::producto());
    return;
  }
  if (codigos.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("No se encontraron Items según el criterio de filtro establecido"),
                             vb::Exclamation, TextosFichas::producto());
    return;
  }
  copiar(codigos);
}

// Lets the user review the items or go on with the export. Option 1 only shows the listing and
// ends here, so the copy has to be started again afterwards; 2 goes on to the confirmation, and
// any other answer leaves without doing anything.
void frmAjustePrecioFinal::copiar(const QStringList& codigos) {
  const QString n = QString::number(codigos.size());
  const qint32 opcion = DialogosInstalados::PromptOpciones(
      false, 2, 1, QStringLiteral("Items a copiar/exportar: ") + n, QStringLiteral("Revisar primero los Items a copiar"),
      QStringLiteral("Estoy listo(a), proceder con la operación."));
  if (opcion == 1) {
    MostrarListado();
    return;
  }
  if (opcion != 2) return;
  if (ServicioMensajes::MsgBox(QStringLiteral("Esta operación exportará la información de ") + n +
                                   QStringLiteral(" Item(s) a la Base de Datos Externa a seleccionar\n\nEsta "
                                                  "operación no se podrá deshacer. ¿Seguro desea continuar?"),
                               vb::YesNo | vb::DefaultButton2 | vb::Exclamation, windowTitle()) != vb::Yes)
    return;
  // The rights check tells its own refusals.
  if (!Core::TienePermisoDBExterna(kPermisoDBExterna)) return;
  Core::ExportarTablaSimpleADBExterna(QStringLiteral("Exportar ") + n + QStringLiteral(" Item(s) a Base de Datos Externa"),
                                      QStringLiteral("item"), codigos, this, QString());
}

// Opens the price list card on the list chosen in step 1, or with an empty key when the filter
// stands on all lists. The two calls differ in the key and in two opposite flags.
void frmAjustePrecioFinal::bRevisarLista_Click() {
  const QString lista = elegido(lista_);
  QString clave = lista;
  if (lista.isEmpty())
    AperturaFichas::MostrarFicha(kFichaListaPrecios, clave, false, true, true, true, false, {}, {}, {}, true, this);
  else
    AperturaFichas::MostrarFicha(kFichaListaPrecios, clave, true, true, false, true, false, {}, {}, {}, true, this);
}

// During a run this only leaves a request, which the row callback picks up at its next row; the
// card stays visible until the run has ended. At any other time it hides the card, which keeps its
// contents.
void frmAjustePrecioFinal::bCancelar_Click() {
  if (ocupado_) {
    cancelar_pedido_ = true;
    return;
  }
  hide();
}

// Escape takes the same path as the button, so it cannot dismiss the card in the middle of a run.
void frmAjustePrecioFinal::reject() { bCancelar_Click(); }

void frmAjustePrecioFinal::closeEvent(QCloseEvent* e) {
  // The close box hides the card; during a run it asks to stop it.
  e->ignore();
  bCancelar_Click();
}

// Makes Enter work like Tab in the watched boxes. With an amount that validar refuses, the key is
// consumed and the focus does not move; other keys and events go on to the base class.
bool frmAjustePrecioFinal::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && objeto->isWidgetType()) {
      // Enter moves on; leaving an amount box validates it first, and a
      // refused amount keeps the focus there.
      if (auto* caja = qobject_cast<QLineEdit*>(objeto); caja && campos_->gestiona(caja) && !campos_->validar(caja))
        return true;
      // Returning true after this keeps the key from also reaching the box or the dialog.
      focusNextChild();
      return true;
    }
  }
  return FichaRegistro::eventFilter(objeto, evento);
}
