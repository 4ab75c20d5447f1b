/*
 * Shows a patient's insurer authorisations in three tabs (unassigned, assigned, executed) and lets
 * the user create, assign and execute them, or bind one to an instalment. PrepararForm or
 * PrepararFormAsignar must run before the window is shown, since they set the keys the lists are
 * read with. An action takes the number from the selected row, reads its state again, has
 * ClavesAseguradora make the change, and then refills lists or closes the window. modoAsignar_
 * decides whether the execute buttons start a new service or bind to the instalment. The dialogs
 * needed on the way are callables set in the constructor.
 */
#include "clinica/ui/frmAseguradoraClavesPaciente.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "cambios/UsuarioActual.h"
#include "clinica/ui/frmAseguradorasAsignar.h"
#include "clinica/ui/basAseguradoras.h"
#include "clsDB.h"
#include "clsZelVuzazir.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/ventanas/IconosForm.h"

namespace {

int pixeles(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

// Drops the first character of what FormatoMonedaLV returns; the rest is used in cells and
// messages.
QString moneda(const Monto& m) { return clsRenglonServicio::FormatoMonedaLV(m).mid(1); }

// The mask set in the application wins when there is one; a missing application, missing settings
// or an empty mask leaves dd/mm/yyyy. An invalid date gives empty text.
QString fechaCorta(const QDateTime& f) {
  if (!f.isValid()) return {};
  QString mascara = QStringLiteral("dd/mm/yyyy");
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFechaCorta.toString().isEmpty()) mascara = z->sDefaultMascaraFechaCorta.toString();
  return FormatoValores::formatear(f, mascara);
}

bool mismoMonto(const Monto& a, const Monto& b) {
  const Monto d = a - b;
  return (d < Monto() ? -d : d) < Monto::desdeDiezmilesimas(100);
}

// Indexed by tab. The parenthesis is left open on purpose: llenar appends the row count and closes
// it.
const char* const kTitulos[] = {"Sin Asingar (", "Asignadas (", "Ejecutadas ("};

}  // namespace

frmAseguradoraClavesPaciente::frmAseguradoraClavesPaciente(clsDB* db, QWidget* parent)
    : QDialog(parent), db_(db ? db : Core::BaseDatosAplicacion()) {
  setObjectName(QStringLiteral("frmAseguradoraClavesPaciente"));
  setWindowTitle(QStringLiteral("Autorizaciones de Cobertura"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  if (db_) claves_ = std::make_unique<ClavesAseguradora>(*db_);
  // The patient keys are read through `this` when the button is pressed, so it does not matter
  // that they are still empty here.
  nuevaClave = [this](bool asignada) {
    return basAseguradoras::NuevaClaveAseguradora(idCliente_, idPaciente_, this, asignada);
  };
  pedirClave = [this](QString& clave, bool requerida) {
    return frmAseguradorasAsignar::PedirClave(this, clave, requerida);
  };
  agregarServicio = [](clsRenglonServicio& r, const clsRenglonServicio::OpcionesAgregar& o) {
    return r.PromptAgregar(o);
  };
  construir();
}

frmAseguradoraClavesPaciente::~frmAseguradoraClavesPaciente() = default;

void frmAseguradoraClavesPaciente::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(new QLabel(QStringLiteral("Paciente:")));
  paciente_ = new QLabel;
  paciente_->setObjectName(QStringLiteral("txtNombreCliente"));
  // The patient's key is the user's own text: shown as typed.
  paciente_->setTextFormat(Qt::PlainText);
  QFont f = paciente_->font();
  f.setBold(true);
  paciente_->setFont(f);
  cabecera->addWidget(paciente_, 1);
  raiz->addLayout(cabecera);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("TabControl1"));
  raiz->addWidget(tabs_, 1);

  const QStringList columnasClave{QStringLiteral("Código"),     QStringLiteral("Plan"),
                                  QStringLiteral("Clave"),      QStringLiteral("Monto"),
                                  QStringLiteral("Cod Baremo"), QStringLiteral("Descripcion"),
                                  QStringLiteral("Fecha"),      QStringLiteral("Realizado Por")};
  // Widths are in twips and pair with the titles by position. The loop that applies them runs to
  // the column count, so a new column needs a width here too.
  const double anchosClave[] = {870.2363, 1590.236, 1200.189, 945.0709, 1230.236, 4740.095, 1243.843, 1065.26};
  const QStringList columnasEjecutada{
      QStringLiteral("Código"), QStringLiteral("Plan"),     QStringLiteral("Clave"),
      QStringLiteral("Baremo"), QStringLiteral("Servicio"), QStringLiteral("Descripcion"),
      QStringLiteral("#"),      QStringLiteral("Monto"),    QStringLiteral("Venta")};
  const double anchosEjecutada[] = {870.2363, 1590.236, 1200.189, 1275.024, 915.0237,
                                    4783.748, 493.7953, 915.0237, 840.189};
  const char* const nombres[] = {"lvClavesPorAsignar", "lvClavesAsignadas", "lvClavesEjecutadas"};
  auto boton = [](const QString& texto, const QString& nombre) {
    auto* b = new QPushButton(texto);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
  };
  // The same index serves as the tab, the entry in listas_ and the kind of list llenar reads, so
  // the three pages must be added in this order.
  for (int i = 0; i < 3; ++i) {
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    auto* l = new QTreeWidget;
    l->setObjectName(QString::fromLatin1(nombres[i]));
    l->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::fromLatin1(nombres[i]));
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setAllColumnsShowFocus(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    const bool ejecutada = i == kEjecutadas;
    l->setHeaderLabels(ejecutada ? columnasEjecutada : columnasClave);
    // The design widths apply only when CargarListView reports that it restored nothing; hideEvent
    // is the saving side.
    if (!ZelC_ConfiguracionesVentana::CargarListView(l)) {
      const double* anchos = ejecutada ? anchosEjecutada : anchosClave;
      for (int c = 0; c < l->columnCount(); ++c) l->setColumnWidth(c, pixeles(anchos[c]));
    }
    listas_[static_cast<size_t>(i)] = l;
    v->addWidget(l, 1);
    auto* botones = new QHBoxLayout;
    // The executed list gets no action buttons and no double click: it can only be looked at and
    // closed.
    if (i < 2) {
      nuevaClave_[static_cast<size_t>(i)] = boton(
          i == 0 ? QStringLiteral("Nueva Autorización sin asignar") : QStringLiteral("Nueva Autorización asignada"),
          QStringLiteral("bNuevaClave_%1").arg(i));
      botones->addWidget(nuevaClave_[static_cast<size_t>(i)]);
      if (i == 0) {
        asignar_ = boton(QStringLiteral("Asignar autorización"), QStringLiteral("bAsignar_0"));
        botones->addWidget(asignar_);
      }
      nuevoServicio_[static_cast<size_t>(i)] =
          boton(QStringLiteral("Ejecutar Autorización"), QStringLiteral("bNuevoServicio_%1").arg(i));
      botones->addWidget(nuevoServicio_[static_cast<size_t>(i)]);
      // The index is captured by value, so each button keeps its own tab after the loop has moved
      // on.
      connect(nuevaClave_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { bNuevaClave_Click(i); });
      connect(nuevoServicio_[static_cast<size_t>(i)], &QPushButton::clicked, this,
              [this, i] { bNuevoServicio_Click(i); });
      connect(l, &QTreeWidget::itemDoubleClicked, this, [this, i] { doble(i); });
    }
    botones->addStretch(1);
    // The close buttons are numbered as they always were: 1 on the first
    // tab, 0 on the second.
    const int indiceCerrar = i == 0 ? 1 : i == 1 ? 0 : 2;
    auto* c = boton(QStringLiteral("&Cerrar"), QStringLiteral("bCerrar_%1").arg(indiceCerrar));
    cerrar_[static_cast<size_t>(indiceCerrar)] = c;
    connect(c, &QPushButton::clicked, this, &QDialog::reject);
    botones->addWidget(c);
    v->addLayout(botones);
    tabs_->addTab(pagina, QString::fromLatin1(kTitulos[i]) + QStringLiteral("0)"));
  }
  // Connected after the loop because asignar_ is created in its first pass only.
  connect(asignar_, &QPushButton::clicked, this, [this] { bAsignar_Click(); });
  resize(pixeles(13500), pixeles(6600));
}

QString frmAseguradoraClavesPaciente::producto() const { return QApplication::applicationName(); }

// The keys must be stored before the refresh, which queries with them.
void frmAseguradoraClavesPaciente::PrepararForm(const QString& idCliente, const QString& idPaciente) {
  idCliente_ = idCliente;
  idPaciente_ = idPaciente;
  paciente_->setText(idPaciente);
  RefrescarListas();
}

void frmAseguradoraClavesPaciente::PrepararFormAsignar(const QString& idCliente, const QString& idPaciente,
                                                       qint32 idOrdenServicioDetalle, qint32 numeroCuota,
                                                       const Monto& montoCuota) {
  // Has to be set before PrepararForm: its refresh reads this flag to leave out the executed list,
  // which is hidden in this mode.
  modoAsignar_ = true;
  PrepararForm(idCliente, idPaciente);
  idRenglon_ = idOrdenServicioDetalle;
  numeroCuota_ = numeroCuota;
  montoCuota_ = montoCuota;
  // The tab is hidden, not removed, so the tab indexes used throughout stay valid.
  tabs_->setTabVisible(kEjecutadas, false);
  tabs_->setCurrentIndex(kAsignadas);
  // The buttons keep their connections; bNuevoServicio_Click looks at modoAsignar_ and binds to
  // the instalment instead.
  for (QPushButton* b : nuevoServicio_) b->setText(QStringLiteral("Asignar a Cuota"));
}

void frmAseguradoraClavesPaciente::RefrescarListas() {
  LlenarClavesPorAsignar();
  LlenarClavesAsignadas();
  if (!modoAsignar_) LlenarClavesEjecutadas();
}

qint32 frmAseguradoraClavesPaciente::LlenarClavesPorAsignar(qint32 seleccionar) {
  return llenar(kSinAsignar, seleccionar);
}
qint32 frmAseguradoraClavesPaciente::LlenarClavesAsignadas(qint32 seleccionar) {
  return llenar(kAsignadas, seleccionar);
}
qint32 frmAseguradoraClavesPaciente::LlenarClavesEjecutadas(qint32 seleccionar) {
  return llenar(kEjecutadas, seleccionar);
}

// Refills one list from the database, updates the count in its tab title and returns that count.
// The row whose authorisation is `seleccionar` ends up selected; 0, a negative number or one not
// in the list selects none.
qint32 frmAseguradoraClavesPaciente::llenar(int i, qint32 seleccionar) {
  QTreeWidget* l = lista(i);
  // Painting is off while the rows are replaced. It is turned on again at the end, so a return
  // added in between would leave the list frozen.
  l->setUpdatesEnabled(false);
  l->clear();
  std::vector<FilaClaveAseguradora> filas;
  const auto tipo = i == kSinAsignar  ? ClavesAseguradora::Lista::SinAsignar
                    : i == kAsignadas ? ClavesAseguradora::Lista::Asignadas
                                      : ClavesAseguradora::Lista::Ejecutadas;
  if (claves_) claves_->Listar(tipo, idCliente_, idPaciente_, filas);
  QTreeWidgetItem* elegido = nullptr;
  for (const FilaClaveAseguradora& f : filas) {
    auto* it = new QTreeWidgetItem(l);
    // The number is stored with a prefix, 125 as "_125", and ClaveSeleccionada skips that first
    // character when reading it back.
    it->setData(0, kRolClave, QStringLiteral("_") + QString::number(f.idClave));
    const QString plan = f.idAseguradora + QStringLiteral(" ") + f.idPlan;
    if (i == kEjecutadas) {
      it->setText(eCodigo, QString::number(f.idClave));
      it->setText(ePlan, plan);
      it->setText(eClave, f.Clave);
      it->setText(eBaremo, f.CodigoBaremo);
      it->setText(eServicio, QString::number(f.NumeroServicio));
      it->setText(eDescripcion, f.CodigoServicio + QStringLiteral(": ") + f.DescripcionServicio);
      it->setText(eCuota, QString::number(f.NumeroCuota));
      it->setText(eMonto, moneda(f.MontoDeLaCuota));
      // A sale number of 0 means there is none to show, and the cell holds just the space.
      it->setText(eVenta, QStringLiteral(" ") + (f.CodigoVenta ? QString::number(f.CodigoVenta) : QString()));
      it->setTextAlignment(eMonto, Qt::AlignRight | Qt::AlignVCenter);
    } else {
      it->setText(cCodigo, QString::number(f.idClave));
      it->setText(cPlan, plan);
      it->setText(cClave, f.Clave);
      // An authorisation may carry no amount at all; it shows as blank and not as zero.
      it->setText(cMonto, f.MontoClave ? moneda(*f.MontoClave) : QStringLiteral(" "));
      it->setText(cCodBaremo, f.CodigoBaremo);
      it->setText(cDescripcion, f.DescripcionBaremo);
      it->setText(cFecha, fechaCorta(f.FechaCreacion));
      it->setText(cRealizadoPor, f.CreadoPor);
      it->setTextAlignment(cMonto, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (seleccionar > 0 && f.idClave == seleccionar) elegido = it;
  }
  if (elegido) {
    l->setCurrentItem(elegido);
    elegido->setSelected(true);
    l->scrollToItem(elegido);
  }
  l->setUpdatesEnabled(true);
  const qint32 n = static_cast<qint32>(filas.size());
  // The bare title plus the count: five unassigned rows turn the "0)" set in construir into "5)".
  tabs_->setTabText(i, QString::fromLatin1(kTitulos[i]) + QString::number(n) + QStringLiteral(")"));
  return n;
}

// Returns the number of the selected authorisation, or 0 after telling the user to select one.
// Callers can stop on 0 without a message of their own.
qint32 frmAseguradoraClavesPaciente::ClaveSeleccionada(int i) {
  QTreeWidget* l = lista(i);
  QTreeWidgetItem* it = l->currentItem();
  // The current row may not be the selected one; the selection decides.
  if (!it || !it->isSelected()) {
    const QList<QTreeWidgetItem*> sel = l->selectedItems();
    it = sel.isEmpty() ? nullptr : sel.front();
  }
  if (!it) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione un elemento de la lista"), vb::Exclamation,
                             windowTitle());
    return 0;
  }
  return it->data(0, kRolClave).toString().mid(1).toInt();
}

// Returns true only when this call made the assignment. A row that cannot be read, is gone or is
// already assigned gives false with no message, as does a cancelled key dialog, so callers must
// look at the state or refill the lists themselves.
bool frmAseguradoraClavesPaciente::AsignarClave(qint32 idClave) {
  if (!claves_) return false;
  ClavesAseguradora::Estado e;
  if (!claves_->LeerClave(idClave, e) || !e.Existe || e.Asignado) return false;
  QString clave;
  // A code that needs the insurer's key was requested without it: the key
  // is taken now.
  if (!pedirClave || !pedirClave(clave, e.RequiereClave)) return false;
  // `usuario` overrides the session's user name when it is not empty.
  const ClavesAseguradora::Resultado r =
      claves_->Asignar(idClave, usuario.isEmpty() ? UsuarioActual::nombre() : usuario, clave);
  if (r == ClavesAseguradora::Resultado::Hecho) return true;
  avisarResultado(r);
  return false;
}

void frmAseguradoraClavesPaciente::bNuevaClave_Click(int i) {
  if (!nuevaClave) return;
  // The result is the number of the last authorisation created, or 0 when none was; with 0 the
  // list is still refilled but nothing is selected.
  const qint32 n = nuevaClave(i == kAsignadas);
  if (i == kAsignadas)
    LlenarClavesAsignadas(n);
  else
    LlenarClavesPorAsignar(n);
}

void frmAseguradoraClavesPaciente::bAsignar_Click() {
  const qint32 id = ClaveSeleccionada(kSinAsignar);
  if (id <= 0) return;
  if (!AsignarClave(id)) {
    // What another station did meanwhile shows.
    RefrescarListas();
    return;
  }
  // The authorisation moves from one list to the other, so both are refilled and it is selected in
  // its new place.
  LlenarClavesPorAsignar();
  LlenarClavesAsignadas(id);
  tabs_->setCurrentIndex(kAsignadas);
  ServicioMensajes::MsgBox(QStringLiteral("Cobertura Asignada con éxito"), vb::Question, producto());
}

void frmAseguradoraClavesPaciente::doble(int i) { bNuevoServicio_Click(i); }

// In assign mode the window closes only after a successful binding, so after a refusal the user
// can pick another authorisation. Double clicks come here too.
void frmAseguradoraClavesPaciente::bNuevoServicio_Click(int i) {
  if (modoAsignar_) {
    if (AsignarClaveACuota(i)) accept();
  } else {
    EjecutarClaveNuevoServicio(i);
  }
}

// Gives the number of the selected authorisation once it is assigned and still unused, with its
// state in `e`, or 0. An unassigned one is offered for assignment on the spot, which lets the
// first tab's button do both steps. `e` is meaningful to callers only when the result is above 0.
qint32 frmAseguradoraClavesPaciente::claveAsignadaSeleccionada(int i, ClavesAseguradora::Estado& e) {
  if (!claves_) return 0;
  const qint32 id = ClaveSeleccionada(i);
  if (id <= 0) return 0;
  if (!claves_->LeerClave(id, e) || !e.Existe) return 0;
  if (!e.Asignado) {
    // The result is not needed: the state is read again below, which covers both this assignment
    // and one made meanwhile at another station.
    AsignarClave(id);
    if (!claves_->LeerClave(id, e) || !e.Existe) return 0;
    if (!e.Asignado) {
      ServicioMensajes::MsgBox(QStringLiteral("Debe seleccionar una cobertura previamente asignada"), vb::Exclamation,
                               producto());
      return 0;
    }
  }
  // A nonzero idCuota means the authorisation already covers an instalment and cannot be used
  // again.
  if (e.idCuota != 0) {
    avisarResultado(ClavesAseguradora::Resultado::YaEjecutada);
    RefrescarListas();
    return 0;
  }
  return id;
}

// Creates a new service for the patient and spends the selected authorisation on it. The service
// lines are first gathered in memory through the add dialog, then validated, and only then handed
// to EjecutarConNuevoServicio together with the authorisation.
bool frmAseguradoraClavesPaciente::EjecutarClaveNuevoServicio(int i) {
  ClavesAseguradora::Estado e;
  const qint32 id = claveAsignadaSeleccionada(i, e);
  if (id <= 0 || !db_) return false;
  clsRenglonServicio renglones(*db_, entornoRenglones);
  renglones.SetFPadre(this);
  // The patient is set beforehand because the authorisation belongs to that patient; the options
  // below also hide the patient field.
  renglones.idClientePrecargar(idCliente_);
  renglones.idPacientePrecargar(idPaciente_);
  clsRenglonServicio::OpcionesAgregar o;
  o.Tipo = typeLineaServicio::kServicios;
  o.QuitarFinanciamiento = true;
  o.OcultarPBItem = true;
  o.OcultarPBPaciente = true;
  // With an authorised amount of 1500.00 the unit price is fixed at 1500.00. Without an amount the
  // price is not fixed here.
  if (e.MontoClave) {
    o.FijarPrecioUnitario = true;
    o.PrecioUnitarioFijado = *e.MontoClave;
  }
  // The tests run left to right: without the hook nothing is called, and the first line is asked
  // for only after at least one was added. Giving up in the dialog ends here without a message.
  if (!agregarServicio || agregarServicio(renglones, o) < 1 || renglones.PrimerRenglonServicio() < 1) return false;
  // Everything that may ask (the clinical history) is asked here, before
  // the transaction.
  if (!renglones.PrepararValidacionServicioSalidaDesdeVenta()) {
    // An empty reason is not shown; the action just stops.
    const QString motivo = renglones.Motivo();
    if (!motivo.isEmpty()) ServicioMensajes::MsgBox(motivo, vb::Exclamation, windowTitle());
    return false;
  }
  const ClavesAseguradora::Resultado r = claves_->EjecutarConNuevoServicio(id, renglones);
  // Runs on success and on failure, and before the message, so the user reads it over up-to-date
  // lists.
  RefrescarListas();
  if (r != ClavesAseguradora::Resultado::Hecho) {
    // The reason from the service lines is passed along because the ServicioFallido case shows it
    // in place of its general text.
    avisarResultado(r, renglones.Motivo());
    return false;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Clave asignada a nuevo servicio con éxito"), vb::Information, windowTitle());
  return true;
}

// Binds the selected authorisation to the instalment given in PrepararFormAsignar. With an
// authorised amount equal to the instalment it asks nothing more; with a different amount it
// warns, and with none it asks for a plain confirmation.
bool frmAseguradoraClavesPaciente::AsignarClaveACuota(int i) {
  ClavesAseguradora::Estado e;
  const qint32 id = claveAsignadaSeleccionada(i, e);
  if (id <= 0) return false;
  if (e.MontoClave) {
    // For a coverage of 2000.00 and an instalment of 1500.00 the warning appears, and on OK the
    // 1500.00 of the instalment is what goes to AsignarACuota.
    if (!mismoMonto(*e.MontoClave, montoCuota_)) {
      const QString texto =
          QStringLiteral("El monto de la cuota es: ") + moneda(montoCuota_) +
          QStringLiteral("\nEl monto de la cobertura es: ") + moneda(*e.MontoClave) +
          QStringLiteral("\n\nSi continua, el monto de la cobertura se igualará al monto de la cuota");
      // Cancel is the default button, so Enter alone does not accept the change of amount.
      if (ServicioMensajes::MsgBox(texto, vb::OKCancel | vb::DefaultButton2 | vb::Exclamation, windowTitle()) != vb::OK)
        return false;
    }
  } else if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea asignar la cobertura seleccionada?"),
                                      vb::YesNo | vb::DefaultButton2 | vb::Question, windowTitle()) != vb::Yes) {
    return false;
  }
  // montoCuota_ is the amount known when the window was prepared. If the instalment differs by
  // now, the CuotaCambiada result has its own message asking to reopen the order.
  const ClavesAseguradora::Resultado r = claves_->AsignarACuota(id, idRenglon_, numeroCuota_, montoCuota_);
  if (r == ClavesAseguradora::Resultado::Hecho) return true;
  // The lists are brought up to date before the message, since a refusal may come from another
  // station's work.
  RefrescarListas();
  avisarResultado(r);
  return false;
}

// Turns a result into one message for the user. Hecho shows nothing, because success is announced
// by the callers in their own words. `motivo` is used by ServicioFallido alone.
void frmAseguradoraClavesPaciente::avisarResultado(ClavesAseguradora::Resultado r, const QString& motivo) {
  using R = ClavesAseguradora::Resultado;
  QString texto;
  switch (r) {
    case R::Hecho:
      return;
    case R::NoExiste:
      texto = QStringLiteral("La autorización seleccionada ya no existe.");
      break;
    case R::YaAsignada:
      texto = QStringLiteral("La autorización seleccionada ya fue asignada desde otra estación.");
      break;
    case R::NoAsignada:
      texto = QStringLiteral("Debe seleccionar una cobertura previamente asignada");
      break;
    case R::YaEjecutada:
      texto = QStringLiteral("La autorización seleccionada ya fue ejecutada desde otra estación.");
      break;
    case R::CuotaNoEncontrada:
      texto = QStringLiteral("No se encontró la cuota seleccionada en la orden de servicio.");
      break;
    case R::CuotaFacturada:
      texto = QStringLiteral("Esta cuota ya fue facturada");
      break;
    case R::CuotaAbonada:
      texto = QStringLiteral("Esta cuota ya tiene un abono registrado. Seleccione una cuota que no tenga abono.");
      break;
    case R::CuotaCubierta:
      texto = QStringLiteral(
          "Esta cuota ya está asignada a un plan de cobertura. Seleccione una cuota que no tenga "
          "plan de cobertura");
      break;
    case R::CuotaCambiada:
      texto = QStringLiteral(
          "El monto de la cuota cambió desde que se abrió la orden de servicio. Vuelva a abrir la "
          "orden e intente de nuevo.");
      break;
    case R::SinCuotaInicial:
      texto = QStringLiteral("El nuevo servicio no tiene cuota inicial: no se le pudo asignar la cobertura.");
      break;
    case R::ServicioFallido:
      texto = motivo.isEmpty() ? QStringLiteral("No se pudo guardar el nuevo servicio.") : motivo;
      break;
    case R::Fallido:
      texto = QStringLiteral("No se pudo asignar la cobertura.");
      // The database's own error text is added on a new line only when there is one that is not
      // blank.
      if (db_ && db_->UltimoError().isValid() && !db_->UltimoError().text().trimmed().isEmpty())
        texto += QStringLiteral("\n") + db_->UltimoError().text();
      break;
  }
  ServicioMensajes::MsgBox(texto, vb::Exclamation, windowTitle());
}

// Hiding happens whichever way the dialog is closed, so the column layout is saved here and not in
// the button handlers. All the lists are saved, even the one whose tab is hidden in assign mode.
void frmAseguradoraClavesPaciente::hideEvent(QHideEvent* e) {
  for (QTreeWidget* l : listas_) ZelC_ConfiguracionesVentana::GuardarListView(l);
  QDialog::hideEvent(e);
}
