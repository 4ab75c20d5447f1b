/*
 * Copies the service settings between the workstation object and the widgets, and asks once what
 * kind of business the company runs. Cargar fills the widgets and keeps a copy of the context,
 * because the question may come later, when the page is first shown. The answer selects the
 * beneficiary entry, raises tipoElegido_ and asks the window to save the page. Guardar then writes
 * the settings and, while that flag is up, also stores the kind explicitly in the database.
 */
#include "opciones/ui/PaginaServicios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "clsDB.h"
#include "dialogos/DialogosInstalados.h"
#include "opciones/AvisosSMSServicios.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "ui/clsDBControles.h"

PaginaServicios::PaginaServicios(QWidget* parent) : PaginaOpcionesComun(parent) {
  auto* f = new QFormLayout;
  const std::array<QString, 4> etiquetas = {
      QStringLiteral("Ficha para registrar clientes:"), QStringLiteral("Ficha para facturar los servicios:"),
      QStringLiteral("Ficha para crear/editar servicios:"), QStringLiteral("Tipo de Beneficiario Servicio:")};
  const std::array<QStringList, 4> entradas = {
      QStringList{QStringLiteral("Ficha Completa"), QStringLiteral("Ficha Touch")},
      QStringList{QStringLiteral("Ventas por Oficina"), QStringLiteral("Punto de Venta Touch")},
      QStringList{QStringLiteral("Ventana Completa"), QStringLiteral("Ventana Sencilla")},
      QStringList{QStringLiteral("No Aplica"), QStringLiteral("Paciente Humano"),
                  QStringLiteral("Aparato Electrodoméstico"), QStringLiteral("Vehículo Automotor")}};
  // Labels, entries and combo boxes are matched by position. Guardar stores the selected index of
  // the first three lists as it is, so reordering their entries would change the meaning of values
  // already stored.
  for (std::size_t i = 0; i < cmbOpSeccionServicio.size(); ++i) {
    cmbOpSeccionServicio[i] = lista(entradas[i], QStringLiteral("cmbOpSeccionServicio_%1").arg(i));
    f->addRow(etiquetas[i], cmbOpSeccionServicio[i]);
  }
  cuerpo()->addLayout(f);

  chk30 = casilla(QStringLiteral("Utilizar menú board y no el buscador para agregar nuevos servicios"),
                  QStringLiteral("chk_30"));
  chk32 = casilla(QStringLiteral("Marcar por defecto nuevos servicios válidos como abiertos"), QStringLiteral("chk_32"));
  chk34 = casilla(QStringLiteral("Imprimir ticket de recepción después de validar un nuevo servicio"),
                  QStringLiteral("chk_34"));
  chk47 = casilla(QStringLiteral("Emitir ticket de recepción solo en servicios con datos del equipo registrados"),
                  QStringLiteral("chk_47"));
  chk35 = casilla(QStringLiteral("Ofrecer la opción de abonar después de validar nuevo servicio"),
                  QStringLiteral("chk_35"));

  auto* activar = new QGroupBox(QStringLiteral("Activar funcionalidades:"), this);
  auto* a = new QVBoxLayout(activar);
  chk36 = casilla(QStringLiteral("Elementos o espacios a ocupar"), QStringLiteral("chk_36"), a);
  chk37 = casilla(QStringLiteral("Elementos destinados a la venta"), QStringLiteral("chk_37"), a);
  chk38 = casilla(QStringLiteral("Registro de Insumos"), QStringLiteral("chk_38"), a);
  chk39 = casilla(QStringLiteral("Registro de Financiamiento"), QStringLiteral("chk_39"), a);
  cuerpo()->addWidget(activar);

  chk41 = casilla(QStringLiteral("Permitir validar órdenes de servicios sin renglones"), QStringLiteral("chk_41"));
  chk42 = casilla(QStringLiteral("Usar un correlativo secundario para los servicios"), QStringLiteral("chk_42"));
  chk43 = casilla(QStringLiteral("Aplica Garantías del Fabricante"), QStringLiteral("chk_43"));
  chkAvisosSMS = casilla(QStringLiteral("Avisar a los clientes por SMS (un servicio de mensajes envía los avisos)"),
                         QStringLiteral("chkAvisosSMS"));

  auto* falla = new QFormLayout;
  // Created empty because its entries come from the database; LlenarFormularios fills it on each
  // load.
  cmbFormularioFalla = lista({}, QStringLiteral("cmbFormularioFalla"));
  falla->addRow(QStringLiteral("Formulario para el campo \"Falla\":"), cmbFormularioFalla);
  cuerpo()->addLayout(falla);
}

// The type is the beneficiary entry minus one, not the entry itself: "Vehículo Automotor" is entry
// 3 and type 2. Type 0 and unexpected values both end in the default.
QString PaginaServicios::NombreActor(qint32 tipo) {
  switch (tipo) {
    case 1: return QStringLiteral("Equipo");
    case 2: return QStringLiteral("Vehículo");
    default: return QStringLiteral("Paciente");
  }
}

void PaginaServicios::Cargar(const ContextoOpciones& c) {
  if (clsEstacionDeTrabajo* e = c.estacion) {
    // Each list keeps what it shows when its stored index is not one of its entries.
    auto poner = [](QComboBox* cmb, qint32 i) {
      if (i >= 0 && i < cmb->count()) cmb->setCurrentIndex(i);
    };
    poner(cmbOpSeccionServicio[0], e->FichaClienteServ());
    poner(cmbOpSeccionServicio[1], e->FichaFacturaServ());
    poner(cmbOpSeccionServicio[2], e->FichaServicioServ());
    // Entry 0 stands for "No Aplica", so the types are shifted by one: type 1 selects entry 2,
    // "Aparato Electrodoméstico". When no beneficiary applies, the stored type is ignored.
    poner(cmbOpSeccionServicio[3], e->SrvAplicaActor() ? e->SrvTipoActorServicio() + 1 : 0);
    chk35->setChecked(e->SrvAbonarDespuesDeValidar());
    chk30->setChecked(e->SrvMenuBoard());
    chk32->setChecked(e->SrvMarcarNuevoAbierto());
    chk34->setChecked(e->SrvEmitirReciboDespuesDeValidar());
    chk36->setChecked(e->SrvSeccionElementosOcupar());
    chk37->setChecked(e->SrvSeccionElementosVenta());
    chk38->setChecked(e->SrvActivarInsumos());
    chk39->setChecked(e->SrvActivarFinanciamiento());
    chk41->setChecked(e->SrvPermitirGuardarOrdenSinRenglones());
    chk47->setChecked(e->SrvObligarPacienteAlImprimirNota());
    chk42->setChecked(e->SrvActivarCorrelativos());
    chk43->setChecked(e->SrvActivarGarantia());
  }
  chkAvisosSMS->setChecked(c.db && AvisosSMSServicios::Activos(*c.db));
  LlenarFormularios(c);
  aplicarEdicion(c.permitirEdicion);
  // The window loads every page when it is made (at start-up); the kind of
  // business is asked only once this page is on screen.
  contexto_ = c;
  // Raised only after contexto_ is filled, because showEvent takes it as the sign that the
  // question has a context to work with.
  cargada_ = true;
  // A page that is already on screen gets no show event after loading, so the question has to
  // start from here.
  if (isVisible()) preguntarAlMostrar();
}

void PaginaServicios::showEvent(QShowEvent* e) {
  PaginaOpcionesComun::showEvent(e);
  if (cargada_) preguntarAlMostrar();
}

void PaginaServicios::preguntarAlMostrar() {
  if (preguntado_) return;
  // Set before asking, so that a load or show event arriving while the question is open cannot
  // start a second one. It is not reset, so a cancelled question is not repeated by this page
  // object.
  preguntado_ = true;
  PreguntarTipoNegocio(contexto_);
  // The answer is kept at once, as the window's save would keep it.
  if (tipoElegido_ && contexto_.guardarPagina) contexto_.guardarPagina(kPagina);
}

QString PaginaServicios::TextoTipoNegocio() {
  return QStringLiteral("¿Qué atiende este negocio en sus órdenes de servicio?");
}

QStringList PaginaServicios::OpcionesTipoNegocio() {
  return {QStringLiteral("Personas (consultorio o clínica)"), QStringLiteral("Aparatos o equipos (taller de reparación)"),
          QStringLiteral("Vehículos (taller mecánico)"), QStringLiteral("Otro (sin beneficiario del servicio)")};
}

// Translates the 1-based alternative of the prompt into an entry of the beneficiary list. The
// orders differ: "Otro" is alternative 4 but entry 0. An empty result is needed for a cancelled
// question because 0 is a real answer.
std::optional<int> PaginaServicios::BeneficiarioDeOpcion(qint32 opcion) {
  switch (opcion) {
    case 1: return 1;  // "Paciente Humano"
    case 2: return 2;  // "Aparato Electrodoméstico"
    case 3: return 3;  // "Vehículo Automotor"
    case 4: return 0;  // "No Aplica"
    default: return std::nullopt;
  }
}

void PaginaServicios::PreguntarTipoNegocio(const ContextoOpciones& c) {
  if (!c.permitirEdicion || !c.db || !c.estacion || tipoElegido_) return;
  // Chosen once, stored: a company that saved its kind is never asked.
  qint32 tipo = 0;
  // Only the presence of the variable matters here; the values read are discarded.
  // SrvAplicaActor() would not do, since it cannot tell a stored "no" from a company that never
  // chose.
  qint32 largo = 0;
  QString texto;
  if (c.db->Get_Variable(clsEstacionDeTrabajo::CodigoAjuste(clsEstacionDeTrabajo::aSrvAplicaActor), tipo, texto,
                         largo))
    return;
  const QStringList o = OpcionesTipoNegocio();
  const auto elegido = BeneficiarioDeOpcion(DialogosInstalados::PromptOpciones(
      c.estacion->SoportaTouch(), static_cast<qint32>(o.size()), 0, TextoTipoNegocio(), o[0], o[1], o[2], o[3]));
  // After a cancel nothing is selected or stored, so a page created later can ask again.
  if (!elegido) return;
  cmbOpSeccionServicio[3]->setCurrentIndex(*elegido);
  // The list may already show the chosen entry, in which case selecting it signals no change. The
  // flag and the explicit modificado() make the answer count anyway.
  tipoElegido_ = true;
  emit modificado();
}

void PaginaServicios::LlenarFormularios(const ContextoOpciones& c) {
  // The page can be loaded more than once; without clearing, the forms would pile up.
  cmbFormularioFalla->clear();
  // A database without the service settings has no forms to offer.
  if (c.db && c.db->ExisteTabla(QStringLiteral("MascarasServicios")))
    clsDBControles(*c.db).LlenarComboBox_ListBox(
        QStringLiteral("SELECT Descripcion, idMascara FROM MascarasServicios ORDER BY idMascara"), cmbFormularioFalla,
        QString(), true, QStringLiteral("idMascara"), true, false);
  // Inserted after the fill so that it stands first, and present even when the table does not
  // exist. Its data is 0, the value Guardar stores for no form.
  cmbFormularioFalla->insertItem(0, QStringLiteral("(Ninguno)"), 0);
  cmbFormularioFalla->setCurrentIndex(0);
  const QString elegido = c.estacion ? c.estacion->ServicioMascaraDescripcion() : QString();
  if (elegido.isEmpty()) return;
  for (int i = 0; i < cmbFormularioFalla->count(); ++i) {
    // The stored text is the form's id, not its description: a saved "7" selects the item whose
    // data is 7. An id that is not in the list leaves "(Ninguno)" selected.
    if (cmbFormularioFalla->itemData(i).toString() == elegido) {
      cmbFormularioFalla->setCurrentIndex(i);
      break;
    }
  }
}

bool PaginaServicios::Guardar(const ContextoOpciones& c) {
  // True here means that nothing failed, not that something was written.
  if (!c.permitirEdicion || !c.estacion) return true;
  clsEstacionDeTrabajo& e = *c.estacion;
  e.FichaClienteServ(cmbOpSeccionServicio[0]->currentIndex());
  e.FichaFacturaServ(cmbOpSeccionServicio[1]->currentIndex());
  e.FichaServicioServ(cmbOpSeccionServicio[2]->currentIndex());
  const int beneficiario = cmbOpSeccionServicio[3]->currentIndex();
  // Covers "No Aplica" (0) and a list with no selection (-1). The stored type is left untouched.
  if (beneficiario < 1) {
    e.SrvAplicaActor(false);
  } else {
    e.SrvAplicaActor(true);
    // Reverses the shift made in Cargar: entry 2 is stored as type 1, and the word for the
    // beneficiary becomes "Equipo".
    e.SrvTipoActorServicio(beneficiario - 1);
    e.ActorServicioSinDosPuntos(NombreActor(e.SrvTipoActorServicio()));
  }
  e.SrvObligarPacienteAlImprimirNota(chk47->isChecked());
  e.SrvMenuBoard(chk30->isChecked());
  e.SrvMarcarNuevoAbierto(chk32->isChecked());
  e.SrvEmitirReciboDespuesDeValidar(chk34->isChecked());
  e.SrvAbonarDespuesDeValidar(chk35->isChecked());
  e.SrvSeccionElementosOcupar(chk36->isChecked());
  e.SrvSeccionElementosVenta(chk37->isChecked());
  e.SrvActivarInsumos(chk38->isChecked());
  e.SrvActivarFinanciamiento(chk39->isChecked());
  e.SrvPermitirGuardarOrdenSinRenglones(chk41->isChecked());
  e.SrvActivarCorrelativos(chk42->isChecked());
  e.SrvActivarGarantia(chk43->isChecked());
  // Kept with the other record-card switches by the window's final step.
  e.ServicioMascaraDescripcion(QString::number(cmbFormularioFalla->currentData().toInt()));
  // The notices are switched only when the box differs from the database. A failure leaves before
  // the kind is stored, with tipoElegido_ still raised, so the next save tries again.
  if (c.db && chkAvisosSMS->isChecked() != AvisosSMSServicios::Activos(*c.db) &&
      !AvisosSMSServicios::Activar(*c.db, chkAvisosSMS->isChecked()))
    return false;
  // The kind answered at this visit is stored as it stands, even where it
  // equals what an unset company reads, so that it is not asked again.
  if (tipoElegido_ && c.db) {
    using E = clsEstacionDeTrabajo;
    // Writes the same variable that PreguntarTipoNegocio looks up, which is what stops the
    // question from coming back. The values are read from the workstation object, already updated
    // above.
    if (!c.db->Set_Variable(E::CodigoAjuste(E::aSrvAplicaActor), 1, QString(), e.SrvAplicaActor() ? 1 : 0) ||
        !c.db->Set_Variable(E::CodigoAjuste(E::aSrvTipoActorServicio), 1, QString(), e.SrvTipoActorServicio()))
      return false;
    // Lowered only once both writes succeeded; later saves skip this step.
    tipoElegido_ = false;
  }
  return true;
}
