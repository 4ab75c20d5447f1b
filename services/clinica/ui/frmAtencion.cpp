/*
 * Builds and runs the reception window: three lists of open attentions with the buttons that
 * register, move, withdraw and settle them. Dialogs go through entorno_, changes to the queue
 * through cola_ and charges through cobro_, which may be null. A row carries the attention's key
 * and position as read by the last LlenarListas; the operations take both from the row, act on the
 * queue and then rebuild the lists, so no row pointer outlives a refresh. cola_ exists only if the
 * constructor found the right granted, and without it the lists stay empty.
 */
#include "clinica/ui/frmAtencion.h"

#include <QApplication>
#include <QHideEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSqlError>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ServiciosSeguridad.h"
#include "atenciones/AtencionesClientes.h"
#include "clinica/EntornoAtencion.h"
#include "clinica/ICobroAtencion.h"
#include "clinica/ui/EntornoAtencionQt.h"
#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ServicioVecino.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The lists' default widths, in pixels (twips / 15).
const QList<int> kAnchos = {79, 267, 50, 73, 73, 84, 60, 65};
// The order must follow the enum Columna, by which LlenarListas writes the cells, and that of
// kAnchos: column 1 is cPaciente, "Paciente", 267 pixels wide.
const QStringList kColumnas = {QStringLiteral("Código"),   QStringLiteral("Paciente"), QStringLiteral("Cita"),
                               QStringLiteral("Historia"), QStringLiteral("Hora"),     QStringLiteral("Actividad"),
                               QStringLiteral("Unidad"),   QStringLiteral("Pago?")};
// Indexed like listas_. These texts stand until the first successful LlenarListas puts the ones
// from ColaAtenciones::Rotulo in their place, which take the number of entries.
const char* const kRotulosDiseno[3] = {"Sala de Espera:", "Atendidos:", "Por Facturar:"};

// The keys of the desk's tools and their buttons in the bottom row.
struct Herramienta {
  int tecla;
  const char* boton;
};
// The position here is the index of the button in comandos_, not the order of the keys:
// bComandos(2) is F2 and bComandos(0) is F3.
const Herramienta kHerramientas[] = {
    {Qt::Key_F3, "Reporte de Clientes"}, {Qt::Key_F5, "Reporte de Servicios"}, {Qt::Key_F2, "Ficha Clientes"},
    {Qt::Key_F6, "Copia de Factura"},    {Qt::Key_F7, "Cambiar Historia"},
};

// The inverse of idDe: 42 becomes "_42". The two must change together.
QString claveDe(qint32 id) { return QStringLiteral("_") + QString::number(id); }

// The id of a list entry: its key without the first character.
qint32 idDe(const QTreeWidgetItem* item) {
  if (!item) return 0;
  bool ok = false;
  // "_42" gives 42. Missing data or text that is no number gives 0, which MoverSeleccionados,
  // FiniquitarSeleccionado and doble skip as not being an attention.
  const qint32 id = item->data(frmAtencion::cCodigo, frmAtencion::kRolClave).toString().mid(1).toInt(&ok);
  return ok ? id : 0;
}

}  // namespace

// The controls are built before the right is checked, so the accessors return real widgets even
// for a user without it. The queue, the column widths and the first filling come after the check.
frmAtencion::frmAtencion(clsDB* db, std::shared_ptr<EntornoAtencion> entorno, QWidget* parent)
    : FichaRegistro(parent), db_(db ? db : Core::BaseDatosAplicacion()), entorno_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmAtencion"));
  setWindowTitle(QStringLiteral("Velmora - Atención al Cliente"));
  if (!entorno_) entorno_ = std::make_shared<EntornoAtencionQt>(this);
  construir();
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // The reception has no right of its own: clinic mode's.
  PermisoOK(db_ && Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermiso, QString(), QString(), false, false));
  PermitirEdicion(PermisoOK());
  // Leaving here keeps cola_ null. The operations that change the queue test it and return without
  // doing anything.
  if (!PermisoOK()) return;
  const auto seguridad = Servicio<ServiciosSeguridad>();
  compania_ = seguridad->CodigoCompania();
  // db_ can be dereferenced because the right is not granted without a database.
  cola_ = std::make_unique<ColaAtenciones>(*db_, compania_, seguridad->SedeCompania());
  // With no saved layout to load, a list gets the widths of kAnchos.
  for (QTreeWidget* l : listas_)
    if (!ZelC_ConfiguracionesVentana::CargarListView(l)) Zel_ManejoVentanas::EstablecerAnchosColumnas(l, kAnchos);
  LlenarListas();
}

frmAtencion::~frmAtencion() = default;

// Indices 0 to 9, except that 5 has no button and gives null. The index is not checked against the
// array's size.
QPushButton* frmAtencion::bAccion(int i) const { return acciones_[static_cast<size_t>(i)]; }
// Indices 0 to 4, where 3 has no button and gives null.
QPushButton* frmAtencion::bMov(int i) const { return movs_[static_cast<size_t>(i)]; }

void frmAtencion::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* cuerpo = new QHBoxLayout;
  raiz->addLayout(cuerpo, 1);
  auto* rejilla = new QGridLayout;
  cuerpo->addLayout(rejilla, 1);

  auto boton = [this](const QString& texto, const QString& nombre) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    // In a QDialog push buttons are auto-default, so Enter could press one of them, such as the
    // removal, while the user works in a list.
    b->setAutoDefault(false);
    return b;
  };
  // Also stores the button in movs_, where the connections at the end of construir look for it;
  // every index used there must have been made here first.
  auto flecha = [&](int i, QStyle::StandardPixmap icono, const QString& ayuda) {
    auto* b = boton(QString(), QStringLiteral("bMov_%1").arg(i));
    b->setIcon(style()->standardIcon(icono));
    b->setToolTip(ayuda);
    movs_[static_cast<size_t>(i)] = b;
    return b;
  };

  for (int i = 0; i < 3; ++i) {
    auto* r = new QLabel(QString::fromUtf8(kRotulosDiseno[i]), this);
    r->setObjectName(QStringLiteral("lbl_%1").arg(i));
    QFont f = r->font();
    f.setBold(true);
    r->setFont(f);
    rotulos_[static_cast<size_t>(i)] = r;
    auto* l = new QTreeWidget(this);
    l->setObjectName(QStringLiteral("lvAtencion"));  // the three share one saved layout
    l->setProperty("indice", i);
    l->setHeaderLabels(kColumnas);
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setAllColumnsShowFocus(true);
    l->setUniformRowHeights(true);
    listas_[static_cast<size_t>(i)] = l;
    // i is captured by value because the loop variable is gone by the time of a double click.
    connect(l, &QTreeWidget::itemDoubleClicked, this, [this, i](QTreeWidgetItem* item, int) { doble(i, item); });
    // Label and list alternate in the grid: list 2 has its label in row 4 and itself in row 5. The
    // side columns of arrows are therefore placed in rows 1, 3 and 5.
    rejilla->addWidget(r, i * 2, 0);
    rejilla->addWidget(l, i * 2 + 1, 0);
    rejilla->setRowStretch(i * 2 + 1, 1);
  }

  // Beside each list its moves (and the removal and the settling).
  auto* lado0 = new QVBoxLayout;
  acciones_[3] = boton(QStringLiteral("✖"), QStringLiteral("bAccion_3"));
  acciones_[3]->setToolTip(QStringLiteral("Retirar de la lista de espera"));
  lado0->addWidget(acciones_[3]);
  lado0->addWidget(flecha(1, QStyle::SP_ArrowDown, QStringLiteral("Pasar al área de atención")));
  lado0->addStretch();
  auto* lado1 = new QVBoxLayout;
  lado1->addWidget(flecha(0, QStyle::SP_ArrowUp, QStringLiteral("Devolver a la sala de espera")));
  lado1->addStretch();
  lado1->addWidget(flecha(2, QStyle::SP_ArrowDown, QStringLiteral("Pasar a por finiquitar")));
  auto* lado2 = new QVBoxLayout;
  lado2->addWidget(flecha(4, QStyle::SP_ArrowUp, QStringLiteral("Devolver al área de atención")));
  acciones_[4] = boton(QStringLiteral("✔"), QStringLiteral("bAccion_4"));
  acciones_[4]->setToolTip(QStringLiteral("Finiquitar"));
  lado2->addWidget(acciones_[4]);
  lado2->addStretch();
  rejilla->addLayout(lado0, 1, 1);
  rejilla->addLayout(lado1, 3, 1);
  rejilla->addLayout(lado2, 5, 1);

  // The button column at the right.
  auto* pbBotones = new QVBoxLayout;
  // The number is the index in acciones_, the text the caption; the order of the entries is the
  // order on screen. Numbers 3 and 4 are missing because those buttons stand beside the lists.
  const std::pair<int, const char*> columna[] = {{0, "&Primera Vez sin Cita"}, {1, "Cita para &Hoy"},
                                                 {2, "Sin &Cita"},             {9, "Cambiar &Titular"},
                                                 {6, "Otra Fac&tura"},         {7, "&Caja"},
                                                 {8, "&Salir"}};
  for (const auto& [i, texto] : columna) {
    acciones_[static_cast<size_t>(i)] = boton(QString::fromUtf8(texto), QStringLiteral("bAccion_%1").arg(i));
    acciones_[static_cast<size_t>(i)]->setMinimumWidth(150);
    // The stretch goes in before button 8, which pushes it to the bottom of the column, apart from
    // the others.
    if (i == 8) pbBotones->addStretch();
    pbBotones->addWidget(acciones_[static_cast<size_t>(i)]);
  }
  cuerpo->addLayout(pbBotones);

  // The bottom row.
  auto* fondo = new QHBoxLayout;
  // The bound must equal both the number of entries in kHerramientas and the size of comandos_.
  for (int i = 0; i < 5; ++i) {
    comandos_[static_cast<size_t>(i)] =
        boton(QString::fromUtf8(kHerramientas[i].boton), QStringLiteral("bComandos_%1").arg(i));
    fondo->addWidget(comandos_[static_cast<size_t>(i)]);
    const int tecla = kHerramientas[i].tecla;
    connect(comandos_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, tecla] { TeclaHerramienta(tecla); });
    auto* atajo = new QShortcut(QKeySequence(tecla), this);
    // The key works whichever control of the window has the focus. Button and key both end in
    // TeclaHerramienta, so they cannot drift apart.
    atajo->setContext(Qt::WindowShortcut);
    connect(atajo, &QShortcut::activated, this, [this, tecla] { TeclaHerramienta(tecla); });
  }
  claves_ = boton(QStringLiteral("Autorizaciones Cobertura"), QStringLiteral("bClavesAseguradora"));
  fondo->addWidget(claves_);
  fondo->addStretch();
  raiz->addLayout(fondo);
  status_ = new QStatusBar(this);
  status_->setObjectName(QStringLiteral("StatusBar1"));
  status_->setSizeGripEnabled(false);
  raiz->addWidget(status_);

  connect(acciones_[0], &QPushButton::clicked, this, &frmAtencion::RegistrarPrimeraVez);
  connect(acciones_[1], &QPushButton::clicked, this, &frmAtencion::RegistrarCitaHoy);
  connect(acciones_[2], &QPushButton::clicked, this, &frmAtencion::RegistrarSinCita);
  connect(acciones_[3], &QPushButton::clicked, this, &frmAtencion::RetirarDeLista);
  connect(acciones_[4], &QPushButton::clicked, this, &frmAtencion::FiniquitarSeleccionado);
  connect(acciones_[9], &QPushButton::clicked, this, &frmAtencion::CambiarTitular);
  // cobro_ is tested at the click, not here, since Cobro() can only be called once the window has
  // been constructed.
  connect(acciones_[6], &QPushButton::clicked, this, [this] {
    if (cobro_)
      cobro_->OtraFactura(this);
    else
      FuncionNoDisponible(QStringLiteral("Otra Factura"));
  });
  connect(acciones_[7], &QPushButton::clicked, this, [this] { entorno_->AbrirCaja(this); });
  connect(acciones_[8], &QPushButton::clicked, this, &QDialog::reject);
  connect(claves_, &QPushButton::clicked, this, &frmAtencion::AutorizacionesCobertura);
  // Button index, then source list and target position: {4, {2, 1}} means that bMov(4) takes the
  // selection of list 2 to position 1.
  const std::pair<int, std::pair<int, qint32>> moves[] = {{1, {0, 1}}, {0, {1, 0}}, {2, {1, 2}}, {4, {2, 1}}};
  for (const auto& mov : moves) {
    const int lista = mov.second.first;
    const qint32 destino = mov.second.second;
    connect(movs_[static_cast<size_t>(mov.first)], &QPushButton::clicked, this,
            [this, lista, destino] { MoverSeleccionados(lista, destino); });
  }
  resize(1000, 640);
}

QString frmAtencion::producto() const { return entorno_->Clinica().NombreProducto(); }

void frmAtencion::avisar(const QString& texto, int estilo, bool conTitulo) {
  ServicioMensajes::MsgBox(texto, estilo, conTitulo ? producto() : QString());
}

void frmAtencion::FuncionNoDisponible(const QString& funcion) { ServicioVecino::avisarFuncionNoDisponible(funcion); }

void frmAtencion::TeclaHerramienta(int tecla) {
  switch (tecla) {
    case Qt::Key_F2: AbrirFichaCliente(); break;
    case Qt::Key_F3: ReporteHistorialServicios(); break;
    case Qt::Key_F5: MenuReportesServicios(); break;
    case Qt::Key_F6: ReimprimirFactura(); break;
    case Qt::Key_F7: CambiarHistoria(); break;
    default: break;
  }
}

void frmAtencion::showEvent(QShowEvent* e) {
  FichaRegistro::showEvent(e);
  // Runs once per window, however often it is hidden and shown again. activada_ also tells
  // hideEvent that the window has really been on screen.
  if (activada_) return;
  activada_ = true;
  Zel_ManejoVentanas::MostrarEnBarraTareas(this);
}

void frmAtencion::hideEvent(QHideEvent* e) {
  // The first list stands for the three, which load the same saved layout. A window never shown,
  // or opened without the right, must not overwrite that layout.
  if (PermisoOK() && activada_) ZelC_ConfiguracionesVentana::GuardarListView(listas_[0]);
  FichaRegistro::hideEvent(e);
}

void frmAtencion::LlenarListas() {
  if (!cola_) return;
  ColaAtenciones::Listas filas;
  // If the queue cannot be read the lists are emptied, so that nobody acts on stale rows.
  if (!cola_->LlenarListas(filas)) {
    for (QTreeWidget* l : listas_) l->clear();
    return;
  }
  // Painting is off while the three lists are rebuilt, to avoid flicker. Nothing between here and
  // the matching call may return, or the window would stay frozen.
  setUpdatesEnabled(false);
  for (int i = 0; i < ColaAtenciones::kListas; ++i) {
    QTreeWidget* l = listas_[static_cast<size_t>(i)];
    l->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(filas[static_cast<size_t>(i)].size());
    for (const FilaAtencion& f : filas[static_cast<size_t>(i)]) {
      auto* it = new QTreeWidgetItem;
      it->setText(cCodigo, QString::number(f.idAtencion));
      it->setData(cCodigo, kRolClave, claveDe(f.idAtencion));
      // The position is kept besides the list index because MoverAtencion and RetirarDeLista hand
      // the queue the position the user saw, and ListaDePosicion works out the list from it.
      it->setData(cCodigo, kRolPosicion, f.Posicion);
      it->setText(cPaciente, f.Paciente);
      it->setText(cCita, f.Citado ? QStringLiteral("Si ") : QStringLiteral(" "));
      it->setText(cHistoria, QStringLiteral(" ") + f.Historia);
      it->setText(cHora, ColaAtenciones::TextoHora(f.Hora));
      it->setText(cActividad, f.Actividad);
      it->setText(cUnidad, f.Mesa);
      it->setText(cPago, f.Pagada ? QStringLiteral("Si") : QString());
      items << it;
    }
    l->addTopLevelItems(items);
    rotulos_[static_cast<size_t>(i)]->setText(ColaAtenciones::Rotulo(i, items.size()));
  }
  setUpdatesEnabled(true);
}

// Returns true only if the attention was added; the caller then refreshes the lists. Cancelling
// the history or the activity dialog returns false with idAtencion at 0 and nothing added.
bool frmAtencion::AgregarAtencion(const QString& idCliente, const QString& idPaciente, const QString& idActividad,
                                  qint32 idCita, qint32& idAtencion) {
  idAtencion = 0;
  if (!cola_) return false;
  EntornoAtencion::PeticionHistorial p;
  p.idCliente = idCliente;
  p.idPaciente = idPaciente;
  EntornoAtencion::RetornoHistorial r;
  if (!entorno_->MostrarHistorialServicios(p, r, this)) return false;

  NuevaAtencion n;
  n.idCliente = idCliente;
  n.idPaciente = idPaciente;
  n.idActividad = idActividad;
  n.idCita = idCita;
  // A sale or deposit picked in the history dialog is tied to the new attention.
  n.idVenta = r.venta;
  n.idMovimientoCuenta = r.abono;
  // Walk-ins and first visits arrive with an empty activity and are asked for one. An appointment
  // that brings its activity skips this block, including the reading of the prepayment level.
  if (n.idActividad.isEmpty()) {
    if (!entorno_->ElegirActividad(*db_, n.idActividad)) return false;
    if (!n.idActividad.isEmpty()) {
      cola_->ContarActividad(n.idActividad);
      n.PrepagarNivel = cola_->NivelPrepagoActividad(n.idActividad);
    }
  }
  bool citaYaAtendida = false;
  if (!cola_->AgregarAtencion(n, idAtencion, &citaYaAtendida)) {
    // The repeated appointment is tested first because it has a message of its own; the database's
    // error text is for the other failures of an appointment.
    if (citaYaAtendida)
      avisar(QStringLiteral("Esta cita ya fue registrada en otra atención"), vb::Exclamation);
    else if (idCita > 0)
      ServicioMensajes::MsgBox(db_->UltimoError().text(), vb::Critical, QStringLiteral("Error"));
    LlenarListas();
    return false;
  }
  // Charges in advance only at level 1 and when the history dialog brought nothing to cover the
  // visit. With level 1 and r.abono = 57 the deposit is linked above and no charge starts. The
  // attention counts as added whatever the charge does.
  if (n.PrepagarNivel == 1 && r.servicio <= 0 && r.abono <= 0 && r.venta <= 0 && cobro_)
    cobro_->FacturarAtencion(idAtencion, true, false, false, this);
  return true;
}

void frmAtencion::RegistrarCitaHoy() {
  if (!cola_) return;
  // The day comes from the server, so a station with a wrong clock still lists the right
  // appointments.
  const QDateTime ahora = cola_->AhoraServidor();
  if (!ahora.isValid()) return;
  QString codigo;
  if (!entorno_->ElegirCitaHoy(*db_, cola_->SQLCitasHoy(ahora.date()), codigo, this)) return;
  bool ok = false;
  const qint32 numero = codigo.toInt(&ok);
  DatosCita cita;
  if (!ok || !cola_->LeerCita(numero, cita)) return;
  QString cliente = cita.idCliente;
  QString paciente = cita.idPaciente;
  // An appointment with a customer only needs its patient chosen; one without goes through the
  // registration of a new customer first.
  if (!cliente.isEmpty()) {
    if (!entorno_->SeleccionarPaciente(cliente, paciente)) return;
  } else {
    ServicioMensajes::MsgBox(QStringLiteral("Favor complete a continuación los datos del nuevo cliente/paciente"),
                             vb::Information, QStringLiteral("Primera vez"));
    if (!entorno_->ValidarClientePaciente(cliente, paciente, false, this)) return;
    // The appointment is completed before the attention is added, and nothing here takes that back
    // if the user cancels one of the later dialogs.
    if (!cola_->CompletarCita(numero, cliente, paciente)) return;
  }
  qint32 id = 0;
  if (AgregarAtencion(cliente, paciente, cita.idActividad, numero, id)) {
    LlenarListas();
    ServicioMensajes::MsgBox(QStringLiteral("Nueva entrada agregada con éxito"), vb::Information);
  }
}

void frmAtencion::RegistrarSinCita() {
  QString cliente, paciente;
  if (!entorno_->ValidarClientePaciente(cliente, paciente, true, this)) return;
  qint32 id = 0;
  // The 0 stands for no appointment: AgregarAtencion treats only numbers above 0 as one.
  if (AgregarAtencion(cliente, paciente, QString(), 0, id)) {
    LlenarListas();
    ServicioMensajes::MsgBox(QStringLiteral("Nueva entrada agregada con éxito"), vb::Information);
  }
}

void frmAtencion::RegistrarPrimeraVez() {
  QString cliente, paciente;
  if (!entorno_->ValidarClientePaciente(cliente, paciente, false, this)) return;
  qint32 id = 0;
  if (AgregarAtencion(cliente, paciente, QString(), 0, id)) LlenarListas();
}

// de is the position the row showed, a the wanted one. Returning to the waiting room asks for
// confirmation, with No as default; entering the attention area asks for a place. Other moves go
// straight to the queue with u as constructed.
bool frmAtencion::MoverAtencion(qint32 idAtencion, qint32 de, qint32 a) {
  if (!cola_) return false;
  const int lista = ColaAtenciones::ListaDePosicion(de);
  UbicacionAtencion u;
  if (lista == 1 && a == 0 &&
      ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea devolver a este paciente hacia el área de espera?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2) != vb::Yes)
    return false;
  if (lista == 0 && a == 1) {
    DatosAtencion datos;
    // Reads the attention afresh before asking for a place. If the row showed position 0 and
    // another station has since moved it to 1, the move ends here without opening the dialog.
    if (!AtencionesClientes::CargarAtencion(*db_, idAtencion, datos) || datos.Posicion != de) return false;
    if (!entorno_->ElegirUbicacion(*db_, datos, false, u)) return false;
  }
  return cola_->MoverAtencion(idAtencion, de, a, u) == ColaAtenciones::Movimiento::Movida;
}

void frmAtencion::MoverSeleccionados(int lista, qint32 destino) {
  QTreeWidget* l = listas_[static_cast<size_t>(lista)];
  int seleccionados = 0;
  qint32 ultimo = 0;
  bool ultimoMovido = false;
  // The lists are refreshed after this loop and not inside it, because LlenarListas deletes the
  // rows being walked.
  for (int i = 0; i < l->topLevelItemCount(); ++i) {
    QTreeWidgetItem* it = l->topLevelItem(i);
    if (!it->isSelected()) continue;
    const qint32 id = idDe(it);
    if (id <= 0) continue;
    // Counts the selected rows, moved or not, so the request to select something does not appear
    // after a refused or cancelled move.
    ++seleccionados;
    ultimo = id;
    ultimoMovido = MoverAtencion(id, it->data(cCodigo, kRolPosicion).toInt(), destino);
  }
  LlenarListas();
  if (seleccionados == 0) {
    avisar(QStringLiteral("Favor seleccione primero un elemento de la lista"), vb::Exclamation);
    return;
  }
  // Only a move this station made starts the charge; one another station
  // made first is its own.
  if (seleccionados == 1 && destino == 2 && ultimoMovido && cobro_) {
    cobro_->FacturarAtencion(ultimo, true, false, false, this);
    // What was charged shows under "Pago?" at once.
    LlenarListas();
  }
}

void frmAtencion::RetirarDeLista() {
  if (!cola_) return;
  QTreeWidget* espera = listas_[0];
  QTreeWidgetItem* it = espera->currentItem();
  // With extended selection the current row can be unselected, for instance after Ctrl+click. Then
  // the first selected row is taken. One row is withdrawn per call, even if several are selected.
  if (!it || !it->isSelected()) {
    const QList<QTreeWidgetItem*> sel = espera->selectedItems();
    it = sel.isEmpty() ? nullptr : sel.front();
  }
  if (!it) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe seleccionar un elemento de la lista de espera"), vb::Exclamation);
    return;
  }
  // Both values are copied now; LlenarListas below deletes the row that it points to.
  const qint32 id = idDe(it);
  const qint32 posicion = it->data(cCodigo, kRolPosicion).toInt();
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desa retirar de la lista a ") + it->text(cPaciente) +
                                   QStringLiteral("?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2) != vb::Yes)
    return;
  const ColaAtenciones::Retiro r = cola_->RetirarDeLista(id, posicion);
  LlenarListas();
  if (r == ColaAtenciones::Retiro::Retirada)
    avisar(QStringLiteral("Elemento eliminado con éxito"), vb::Information);
  else if (r == ColaAtenciones::Retiro::NoRetirable)
    avisar(QStringLiteral("No se retiró de la lista: ya no está en la sala de espera o ya tiene una venta, un pago o "
                          "un servicio registrado."),
           vb::Exclamation);
}

void frmAtencion::ConsultarHistorialAtencion(qint32 idAtencion) {
  DatosAtencion a;
  if (!db_ || !AtencionesClientes::CargarAtencion(*db_, idAtencion, a)) return;
  EntornoAtencion::PeticionHistorial p;
  p.idCliente = a.idCliente;
  p.idPaciente = a.idPaciente;
  p.botonesFacturacion = true;
  p.soloLectura = true;
  // The call needs somewhere to put its result, but the consultation makes no use of it.
  EntornoAtencion::RetornoHistorial r;
  entorno_->MostrarHistorialServicios(p, r, this);
}

void frmAtencion::FiniquitarSeleccionado() {
  if (!cobro_) {
    FuncionNoDisponible(QStringLiteral("Finiquitar"));
    return;
  }
  QTreeWidgetItem* it = listas_[2]->currentItem();
  // Same choice of row as in RetirarDeLista: the current one if selected, else the first selected.
  if (!it || !it->isSelected()) {
    const QList<QTreeWidgetItem*> sel = listas_[2]->selectedItems();
    it = sel.isEmpty() ? nullptr : sel.front();
  }
  if (!it) {
    avisar(QStringLiteral("Favor seleccione primero un elemento de la lista"), vb::Exclamation);
    return;
  }
  if (const qint32 id = idDe(it); id > 0) cobro_->FacturarAtencion(id, true, true, true, this);
  LlenarListas();
}

void frmAtencion::doble(int lista, QTreeWidgetItem* item) {
  if (!item) return;
  // In the list to be settled a double click settles, working on the selection rather than on
  // item. In the other two it opens the history for reading.
  if (lista == 2) {
    FiniquitarSeleccionado();
    return;
  }
  if (const qint32 id = idDe(item); id > 0) ConsultarHistorialAtencion(id);
}
