/*
 * Edits a point: its description, its nature (a branch of a company or an outside customer), its
 * group, flags, web user, tags and price lists. The ids behind the read-only company and customer
 * boxes live in members; the boxes only show texts looked up from them. Cargar resets and fills
 * these members, the pick buttons change them, Validar lets the rules adjust them, and
 * TextoGuardar then builds the SQL from them. The web user is written after that by
 * DespuesDeGuardar. A deletion needs PrepararEliminar first, which records the user's answers for
 * Eliminar to carry out.
 */
#include "tablas/ui/PanelPuntos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

#include "busqueda/basBusquedaTouch.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "cambios/UsuarioActual.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "listas/ui/CombosFicha.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "mensajes/ServicioMensajes.h"
#include "tablas/AlmacenPuntos.h"
#include "tablas/DatosPunto.h"
#include "tablas/ReglasPunto.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "ServiciosServidorWeb.h"
#include "ServiciosTags.h"

namespace {

const QString kTablaTags = QStringLiteral("Puntos_Tags");
const QString kClave = QStringLiteral("idPunto");
constexpr int kMaximoTags = 3;

QPushButton* botonAbrir(QWidget* padre, const QString& nombre) {
  auto* b = new QPushButton(QStringLiteral("..."), padre);
  b->setObjectName(nombre);
  // Inside a dialog an auto-default button would answer the Enter key and open its picker.
  b->setAutoDefault(false);
  return b;
}

QLineEdit* soloLectura(QWidget* padre, const QString& nombre) {
  auto* t = new QLineEdit(padre);
  t->setObjectName(nombre);
  t->setReadOnly(true);
  return t;
}

QCheckBox* casilla(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* c = new QCheckBox(texto, padre);
  c->setObjectName(nombre);
  return c;
}

// An unset flag reads as the card's default for it.
void enlazarCasilla(QCheckBox* c, const clsRecordset& rs, const QString& campo, bool siNulo) {
  c->setChecked(rs.EsNulo(campo) ? siNulo : rs.Logico(campo));
}

QString titulo() { return clsZelVuzazir().NombreProducto(); }

}  // namespace

PanelPuntos::PanelPuntos(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpo7"));
  filtro_ = new FiltroCampos(this);
  auto* g = new QGridLayout(this);
  int fila = 0;
  // Places a label on the current row without moving on; the last widget of a row advances fila. A
  // label must therefore be made before the widgets beside it.
  auto etiqueta = [&](const QString& texto) {
    auto* l = new QLabel(texto, this);
    g->addWidget(l, fila, 0);
    return l;
  };

  etiqueta(QStringLiteral("Descripción:"));
  txtD7_ = new QLineEdit(this);
  txtD7_->setObjectName(QStringLiteral("txtD7"));
  g->addWidget(txtD7_, fila++, 1, 1, 2);

  etiqueta(QStringLiteral("Naturaleza:"));
  cmbNaturaleza_ = new QComboBox(this);
  cmbNaturaleza_->setObjectName(QStringLiteral("cmbNaturalezaPunto"));
  // Each entry carries its DatosPunto value as item data, and the code selects and reads by that
  // value, so the order or wording of the entries can change freely.
  cmbNaturaleza_->addItem(QStringLiteral("Sucursal de Compañía"), DatosPunto::SucursalCompania);
  cmbNaturaleza_->addItem(QStringLiteral("Compañía que NO pertenece a la Organización"), DatosPunto::CompaniaExterna);
  g->addWidget(cmbNaturaleza_, fila++, 1, 1, 2);

  // The company and the customer rows share one place; the nature shows one.
  lblCompania_ = etiqueta(QStringLiteral("Compañía / Sede:"));
  txtCompania_ = soloLectura(this, QStringLiteral("txtNombreCompania"));
  bCompania_ = botonAbrir(this, QStringLiteral("bAbrirCompaniaGrupoVWeb"));
  g->addWidget(txtCompania_, fila, 1);
  g->addWidget(bCompania_, fila++, 2);
  lblCliente_ = etiqueta(QStringLiteral("Cliente/Sede:"));
  txtCliente_ = soloLectura(this, QStringLiteral("txtNombreCliente"));
  bCliente_ = botonAbrir(this, QStringLiteral("bAbrirClienteSedePuntoVWeb"));
  g->addWidget(txtCliente_, fila, 1);
  g->addWidget(bCliente_, fila++, 2);

  lblVinculado_ = etiqueta(QStringLiteral("Vincular con Cliente:"));
  txtVinculado_ = soloLectura(this, QStringLiteral("txtVWEBPuntoVincularCliente"));
  bVincular_ = botonAbrir(this, QStringLiteral("bVWEBAbrirClienteVincular"));
  g->addWidget(txtVinculado_, fila, 1);
  g->addWidget(bVincular_, fila++, 2);

  etiqueta(QStringLiteral("Pertenece a Grupo:"));
  cmbC0_11_ = new QComboBox(this);
  cmbC0_11_->setObjectName(QStringLiteral("cmbC011"));
  g->addWidget(cmbC0_11_, fila++, 1, 1, 2);

  etiqueta(QStringLiteral("Inicio Reportes:"));
  dtP0_ = new QDateEdit(this);
  dtP0_->setObjectName(QStringLiteral("dtP0"));
  dtP0_->setCalendarPopup(true);
  g->addWidget(dtP0_, fila++, 1, 1, 2);

  etiqueta(QStringLiteral("ID de Usuario:"));
  txtD8_ = new QLineEdit(this);
  txtD8_->setObjectName(QStringLiteral("txtD8"));
  g->addWidget(txtD8_, fila++, 1, 1, 2);

  chkC0_11_ = casilla(this, QStringLiteral("chkC011"), QStringLiteral("Punto está situado en Zona Libre"));
  chkC0_12_ = casilla(this, QStringLiteral("chkC012"), QStringLiteral("Punto tiene acceso a la tienda virtual"));
  chkC0_16_ = casilla(this, QStringLiteral("chkC016"), QStringLiteral("Punto maneja precios sólo desde servidor"));
  chkC0_17_ = casilla(this, QStringLiteral("chkC017"), QStringLiteral("Punto recibe Órdenes de Entrada"));
  chkC0_18_ = casilla(this, QStringLiteral("chkC018"), QStringLiteral("Punto siempre cierra lote al transmitir"));
  chkC0_26_ = casilla(this, QStringLiteral("chkC026"), QStringLiteral("Punto transmite luego de una venta"));
  for (QCheckBox* c : {chkC0_11_, chkC0_12_, chkC0_16_, chkC0_17_, chkC0_18_, chkC0_26_})
    g->addWidget(c, fila++, 1, 1, 2);

  bPrecios_ = new QPushButton(QStringLiteral("&Asignar Listas de Precios al Punto"), this);
  bPrecios_->setObjectName(QStringLiteral("bAsignarPreciosAlPunto"));
  bPrecios_->setAutoDefault(false);
  g->addWidget(bPrecios_, fila++, 1, 1, 2);

  lblTags_ = new QLabel(this);
  lblTags_->setObjectName(QStringLiteral("lblTags0"));
  lblTags_->setWordWrap(true);
  // A label has no double-click signal, so eventFilter watches it to open the tag editor.
  lblTags_->installEventFilter(this);
  g->addWidget(lblTags_, fila++, 0, 1, 3);
  g->setColumnStretch(1, 1);
  g->setRowStretch(fila, 1);

  filtro_->resaltarAlEntrar(txtD7_);
  filtro_->alValidar(txtD7_, [](QWidget* caja, bool&) {
    CamposFormulario::ponerTexto(caja, CamposFormulario::textoDe(caja).trimmed().toUpper());
  });
  filtro_->numero(txtD8_);
  filtro_->resaltarAlEntrar(txtD8_);

  // Connected after the entries are added: the first one moves the index from -1 to 0, which would
  // otherwise apply the nature while the form is still being built.
  connect(cmbNaturaleza_, &QComboBox::currentIndexChanged, this, [this](int i) {
    AplicarNaturalezaPunto(cmbNaturaleza_->itemData(i).toInt());
  });
  connect(bCompania_, &QPushButton::clicked, this, [this] { ElegirCompaniaSede(); });
  connect(bCliente_, &QPushButton::clicked, this, [this] { ElegirClienteSede(); });
  connect(bVincular_, &QPushButton::clicked, this, [this] { VincularClienteSede(); });
  connect(bPrecios_, &QPushButton::clicked, this, [this] { AsignarPreciosAlPunto(); });
}

PanelPuntos::~PanelPuntos() = default;

ConfiguracionFichaTipo2 PanelPuntos::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = kFicha;
  c.Tabla = QStringLiteral("Puntos");
  c.CampoClave = kClave;
  c.TituloCadena = 26132;
  c.EtiquetaCodigo = QStringLiteral("Código Punto:");
  return c;
}

// The base call comes first because it stores the card, which MostrarTagsFicha asks for the right
// to edit.
void PanelPuntos::Preparar(IFichaTipo2& ficha) {
  PanelFichaTipo2::Preparar(ficha);
  MostrarTagsFicha();
}

// The loaded code wins. A new point yields an empty code even if one is typed on the card, which
// keeps tags and price lists from being asked for before it is saved; the card's code serves only
// while no record has been loaded.
QString PanelPuntos::codigoMostrado() const {
  if (!codigo_.isEmpty() || nuevo_) return codigo_;
  return ficha() ? ficha()->CodigoActual() : QString();
}

void PanelPuntos::Cargar(clsRecordset& rs, bool nuevo) {
  // nuevo_ and codigo_ are set before anything else because the tag text and the visibility of the
  // link row depend on them.
  nuevo_ = nuevo;
  codigo_ = nuevo || rs.Eof() ? QString() : rs.Texto(kClave);
  idCompania_.clear();
  idSedeCompania_.clear();
  idCliente_.clear();
  idSede_.clear();
  // Loading a record also withdraws any deletion agreed to before, so it cannot be applied later.
  borrarCodigo_.clear();
  txtVinculado_->clear();
  {
    // Blocking the signal keeps the change of nature from running AplicarNaturalezaPunto with
    // half-loaded ids; it is called once near the end instead.
    const QSignalBlocker b(cmbNaturaleza_);
    ZelC_FuncionesControles::SeleccionarPorItemData(cmbNaturaleza_, DatosPunto::CompaniaExterna, true);
  }
  MostrarTagsFicha();

  if (ficha())
    CombosFicha::LlenarComboCodigo(cmbC0_11_, QStringLiteral("SELECT idGrupo FROM GruposPuntos ORDER BY idGrupo"),
                                   QStringLiteral("idGrupo"), true, true, 0, false, false, &ficha()->db());
  // The price lists are assigned by the code of a stored point, which a new one does not have yet.
  bPrecios_->setVisible(!nuevo);

  if (nuevo) {
    txtD8_->setText(QStringLiteral("0"));
    // The start date comes from the server's clock if possible: first through the security
    // service, then through the card's connection, and only then from this computer.
    QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
    if (!ahora.isValid() && ficha()) ahora = ServiciosMantenimiento::FechaHoraServidor(ficha()->db());
    dtP0_->setDate(ahora.isValid() ? ahora.date() : QDate::currentDate());
    // A new point starts from the readings of unset flags, not from
    // whatever the previous point showed.
    chkC0_11_->setChecked(false);
    chkC0_12_->setChecked(true);
    chkC0_16_->setChecked(true);
    chkC0_17_->setChecked(true);
    chkC0_18_->setChecked(false);
    chkC0_26_->setChecked(false);
  } else {
    // The user's number is not a column of this record; it is looked up by the point's code.
    txtD8_->setText(QString::number(ficha() ? AlmacenPuntos::UsuarioPunto(ficha()->db(), codigo_) : 0));
    ZelC_FuncionesControles::SeleccionarTextoCombo(cmbC0_11_, rs.Texto(QStringLiteral("idGrupo")), true, false);
    idCompania_ = rs.Texto(QStringLiteral("idCompania"));
    idSedeCompania_ = rs.Texto(QStringLiteral("idSedeCompania"));
    idCliente_ = rs.Texto(QStringLiteral("idCliente"));
    idSede_ = rs.Texto(QStringLiteral("idSede"));
    const QSignalBlocker b(cmbNaturaleza_);
    // The nature is not read from a field but follows from the company: with an idCompania the
    // point is a branch, without one it is an outside company.
    ZelC_FuncionesControles::SeleccionarPorItemData(
        cmbNaturaleza_, idCompania_.isEmpty() ? DatosPunto::CompaniaExterna : DatosPunto::SucursalCompania, true);
    enlazarCasilla(chkC0_11_, rs, QStringLiteral("PtoEstaEnZonaLibre"), false);
    // With AccesoB2B null the box is ticked, and with false stored it is not; the last argument
    // matters only for null and matches what a new point starts with.
    enlazarCasilla(chkC0_12_, rs, QStringLiteral("AccesoB2B"), true);
    enlazarCasilla(chkC0_16_, rs, QStringLiteral("SoloListasDePreciosVWEB"), true);
    enlazarCasilla(chkC0_17_, rs, QStringLiteral("PtoVelmoraRecibePedidosInventario"), true);
    enlazarCasilla(chkC0_18_, rs, QStringLiteral("PtoCerrarLoteSiempreAntesDeTransmitir"), false);
    enlazarCasilla(chkC0_26_, rs, QStringLiteral("PtoConectarDespuesDeEmitirDocumentoDeVenta"), false);
    const QDateTime inicio = rs.FechaHora(QStringLiteral("FechaInicioReportes"));
    if (inicio.isValid()) dtP0_->setDate(inicio.date());
  }

  // The limit is set before the text, because QLineEdit cuts a text to the limit in force, which
  // could be that of an earlier record. Where the column gives no size, 32767, the widget's own
  // default, is used.
  txtD7_->setMaxLength(rs.DefinedSize(QStringLiteral("Descripcion")) > 0 ? rs.DefinedSize(QStringLiteral("Descripcion"))
                                                                          : 32767);
  txtD7_->setText(nuevo ? QString() : rs.Texto(QStringLiteral("Descripcion")));
  // Makes up for the blocked signals: shows the rows of the nature and looks up the company and
  // link texts from the ids just loaded.
  AplicarNaturalezaPunto(cmbNaturaleza_->currentData().toInt());
  mostrarClienteSedePunto();
}

// Only the visible rows change; the ids of the hidden nature are kept, so switching back and forth
// before saving loses nothing. The link row needs a branch that is already stored.
void PanelPuntos::AplicarNaturalezaPunto(int n) {
  const bool sucursal = n == DatosPunto::SucursalCompania;
  for (QWidget* w : std::initializer_list<QWidget*>{lblCompania_, txtCompania_, bCompania_}) w->setVisible(sucursal);
  for (QWidget* w : std::initializer_list<QWidget*>{lblCliente_, txtCliente_, bCliente_}) w->setVisible(!sucursal);
  for (QWidget* w : std::initializer_list<QWidget*>{lblVinculado_, txtVinculado_, bVincular_})
    w->setVisible(sucursal && !nuevo_);
  mostrarCompaniaSedePunto();
}

void PanelPuntos::mostrarCompaniaSedePunto() {
  QString compania, vinculado;
  // One lookup fills both texts, that of the company with its branch and that of the customer
  // linked to it, so both are refreshed whenever either may have changed.
  if (ficha()) AlmacenPuntos::TextosCompaniaSede(ficha()->db(), idCompania_, idSedeCompania_, compania, vinculado);
  txtCompania_->setText(compania);
  txtVinculado_->setText(vinculado);
}

void PanelPuntos::mostrarClienteSedePunto() {
  txtCliente_->setText(ficha() ? AlmacenPuntos::TextoClienteSede(ficha()->db(), idCliente_, idSede_) : QString());
}

void PanelPuntos::ElegirCompaniaSede() {
  bool seAcepto = false;
  QString sede;
  const QString compania = Servicio<ServiciosCompania>()->SeleccionarCompania(seAcepto, true, true, QString(), sede);
  // Cancel leaves the point's company as it was.
  if (seAcepto && !compania.isEmpty()) {
    idCompania_ = compania;
    idSedeCompania_ = sede;
  }
  mostrarCompaniaSedePunto();
}

void PanelPuntos::ElegirClienteSede() {
  QString cliente, sede;
  // The ids change only when the search reports a choice; otherwise the line below shows the same
  // customer again.
  if (basBusquedaTouch::BusquedaTouch(cliente, IVentanaBusquedaTouch::kClientesYSucursales, this, sede)) {
    idCliente_ = cliente;
    idSede_ = sede;
  }
  mostrarClienteSedePunto();
}

// The link belongs to the company's branch, not to the point, and is passed to the store at once
// instead of waiting for the card's save. That is why it needs the right to edit and both ids.
void PanelPuntos::VincularClienteSede() {
  if (!ficha() || !ficha()->PermitirEdicion() || idCompania_.isEmpty() || idSedeCompania_.isEmpty()) return;
  QString cliente, sede;
  basBusquedaTouch::BusquedaTouch(cliente, IVentanaBusquedaTouch::kClientesYSucursales, this, sede);
  // A customer with a branch is linked. No customer at all leads to the question of removing the
  // link, with No as the default button, and a yes stores empty ids. A customer without a branch
  // changes nothing.
  if (!cliente.isEmpty() && !sede.isEmpty()) {
    AlmacenPuntos::VincularCliente(ficha()->db(), idCompania_, idSedeCompania_, cliente, sede);
  } else if (cliente.isEmpty()) {
    if (ServicioMensajes::MsgBox(QString::fromUtf8(kPreguntaDesvincular), vb::YesNo | vb::Question | vb::DefaultButton2,
                                 titulo()) == vb::Yes)
      AlmacenPuntos::VincularCliente(ficha()->db(), idCompania_, idSedeCompania_, QString(), QString());
  }
  mostrarCompaniaSedePunto();
}

void PanelPuntos::AsignarPreciosAlPunto() {
  const QString codigo = codigoMostrado();
  if (codigo.isEmpty()) return;
  // The card's window is the parent of what opens; without a card it is the window that holds the
  // panel.
  Servicio<ServiciosServidorWeb>()->AsignarListasDePreciosPunto(codigo, ficha() ? ficha()->Ventana() : window());
}

void PanelPuntos::MostrarTagsFicha() {
  // The shared pointer is kept in a local so that the service lives as long as the reference taken
  // from it.
  const std::shared_ptr<ServiciosTags> tagsVivo = Servicio<ServiciosTags>();
  ServiciosTags& tags = *tagsVivo;
  const bool edita = ficha() && ficha()->PermitirEdicion();
  lblTags_->setText(tags.TextoTags(codigoMostrado(), kClave, kTablaTags, kMaximoTags,
                                   tags.MostrarTags(edita, QStringLiteral("F2"))));
}

void PanelPuntos::EditarTagsFicha() {
  // Tags can be edited only for an existing point on a card that allows changes, so a point being
  // added is left out.
  if (!ficha() || !ficha()->PermitirEdicion() || ficha()->Agregar() || !ficha()->CampoMostrar()) return;
  const QString codigo = codigoMostrado();
  if (codigo.isEmpty()) return;
  ficha()->FocoPrimerCampo();
  Servicio<ServiciosTags>()->EditarTags(codigo, kClave, kTablaTags, ficha()->Ventana(), false, QString(), QString(),
                                     false);
  // The label holds a text made earlier, so it is built again after the editor returns.
  MostrarTagsFicha();
}

// F2 counts as handled even when EditarTagsFicha declines to open, so the card does nothing else
// with it.
bool PanelPuntos::TeclaSoltada(int tecla) {
  if (tecla != Qt::Key_F2) return false;
  EditarTagsFicha();
  return true;
}

bool PanelPuntos::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lblTags_ && evento->type() == QEvent::MouseButtonDblClick) {
    EditarTagsFicha();
    return true;
  }
  return PanelFichaTipo2::eventFilter(objeto, evento);
}

bool PanelPuntos::Validar(bool) {
  // A save from the keyboard leaves the box without its leaving check.
  CamposFormulario::ponerTexto(txtD7_, CamposFormulario::textoDe(txtD7_).trimmed().toUpper());
  if (!CamposFichaTipo2::Requerido(txtD7_, QStringLiteral("Descripción:"))) return false;

  DatosPunto d;
  // The rules receive the ids in a copy they may change, and the result goes back to the members
  // even when something is lacking. TextoGuardar reads the members, so it saves the ids as they
  // stand after this check.
  d.Naturaleza = cmbNaturaleza_->currentData().toInt();
  d.idCompania = idCompania_;
  d.idSedeCompania = idSedeCompania_;
  d.idCliente = idCliente_;
  d.idSede = idSede_;
  const QString falta = ReglasPunto::ValidarNaturaleza(d);
  idCompania_ = d.idCompania;
  idSedeCompania_ = d.idSedeCompania;
  idCliente_ = d.idCliente;
  idSede_ = d.idSede;
  if (!falta.isEmpty()) {
    ServicioMensajes::MsgBox(falta, vb::Exclamation, titulo());
    return false;
  }

  // An empty box is the point without a web user (0); anything else must be
  // a whole number the user row can hold.
  const QString usuario = txtD8_->text().trimmed();
  if (!usuario.isEmpty()) {
    bool cancelar = false;
    // The range check alone is not enough: the text must also convert to an int, which "12.5" does
    // not, so the second test turns it away with its own message.
    CamposFormulario::CampoNumeroValidate(txtD8_, cancelar, std::numeric_limits<qint32>::min(),
                                          std::numeric_limits<qint32>::max());
    if (cancelar) return false;
    bool ok = false;
    txtD8_->text().trimmed().toInt(&ok);
    if (!ok) {
      ZelC_FuncionesControles::ErrorValidacion(txtD8_, QString::fromUtf8(kUsuarioNoEntero));
      return false;
    }
  }
  return true;
}

// The web user is not part of this text; DespuesDeGuardar stores it once the point's row has been
// written.
QString PanelPuntos::TextoGuardar(const QString& codigo, bool nuevo) {
  if (!ficha()) return {};
  DatosPunto d;
  d.Descripcion = txtD7_->text();
  d.Naturaleza = cmbNaturaleza_->currentData().toInt();
  d.idCompania = idCompania_;
  d.idSedeCompania = idSedeCompania_;
  d.idCliente = idCliente_;
  d.idSede = idSede_;
  // No selected group is passed on as an empty text.
  d.idGrupo = cmbC0_11_->currentIndex() >= 0 ? cmbC0_11_->currentText() : QString();
  d.FechaInicioReportes = dtP0_->date();
  d.ZonaLibre = chkC0_11_->isChecked();
  d.AccesoB2B = chkC0_12_->isChecked();
  d.SoloListasDePreciosVWEB = chkC0_16_->isChecked();
  d.RecibeOrdenesEntrada = chkC0_17_->isChecked();
  d.CerrarLoteAntesDeTransmitir = chkC0_18_->isChecked();
  d.ConectarDespuesDeVenta = chkC0_26_->isChecked();
  return AlmacenPuntos::TextoGuardar(ficha()->db().Sintaxis(), codigo, d, nuevo);
}

bool PanelPuntos::DespuesDeGuardar(const QString& codigo, bool, QString& error) {
  if (!ficha()) return false;
  // An empty box means 0, the point without a user. The conversion relies on Validar having turned
  // away anything that is not a whole number.
  const qint32 usuario = txtD8_->text().trimmed().isEmpty() ? 0 : txtD8_->text().trimmed().toInt();
  return AlmacenPuntos::GuardarUsuarioPunto(ficha()->db(), usuario, codigo, UsuarioActual::nombre(), error);
}

void PanelPuntos::DespuesDeConfirmar(const QString& codigo, bool nuevo) {
  mostrarCompaniaSedePunto();
  // A new point gets its price lists at once, as the button would.
  if (nuevo && ficha()) Servicio<ServiciosServidorWeb>()->AsignarListasDePreciosPunto(codigo, ficha()->Ventana());
}

// Asks twice, with No as the default both times. No to the first question stops the deletion; the
// second answer decides only whether the point itself goes too. The code is noted last, so an
// interrupted or refused round leaves no consent behind.
bool PanelPuntos::PrepararEliminar(const QString& codigo) {
  borrarCodigo_.clear();
  borrarPunto_ = false;
  if (ServicioMensajes::MsgBox(QString::fromUtf8(kPreguntaBorrar), vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               QString::fromUtf8(kTituloBorrar)) != vb::Yes)
    return false;
  borrarPunto_ = ServicioMensajes::MsgBox(QString::fromUtf8(kPreguntaBorrarPunto),
                                          vb::YesNo | vb::Question | vb::DefaultButton2, QString()) == vb::Yes;
  borrarCodigo_ = codigo;
  return true;
}

// Carries out what PrepararEliminar recorded. Without a matching code it deletes nothing and still
// reports the deletion as handled, so the card does not do it either.
bool PanelPuntos::Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) {
  // The card's own DELETE would leave the point's copies behind.
  manejado = true;
  eliminado = false;
  // Only what the user agreed to for this very code is deleted.
  if (!ficha() || borrarCodigo_.isEmpty() || borrarCodigo_ != codigo) return true;
  // The answers are copied and cleared before the work starts, so they count for one attempt only;
  // after a failure the user must be asked again.
  const bool punto = borrarPunto_;
  borrarCodigo_.clear();
  borrarPunto_ = false;
  if (!AlmacenPuntos::BorrarPuntoYDatos(ficha()->db(), codigo, punto, error)) return false;
  // After yes and then no, the data is erased but the point stays, so the card is told that the
  // record was not deleted.
  eliminado = punto;
  return true;
}
