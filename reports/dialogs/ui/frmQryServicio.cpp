/*
 * Shows a modal dialog of combos and two date options and turns what is chosen into an SQL
 * condition, a descriptor text and a date basis. Pedir builds the dialog, has Preparar store the
 * period, columns and preset, runs it, and reads the answers while the dialog still exists. The
 * widgets themselves hold the choice: Seleccion reads them afresh at each call, and CadenaSQL and
 * DescriptorFiltro hand the result, with contexto_, to FiltroServicios. contexto_ is filled only
 * in Preparar, so that call has to come before the answers are read.
 */
#include "frmQryServicio.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "clsSQLSyntaxEngine.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"

Q_LOGGING_CATEGORY(lcFiltroServicios, "velmora.reportes.dialogos.servicios")

using F = FiltroServicios;

// The SQL engine is kept by reference and must outlive the dialog; the loader is copied, and may
// be empty.
frmQryServicio::frmQryServicio(const clsSQLSyntaxEngine& sql, const CargadorLista& cargar, QWidget* padre)
    : QDialog(padre), sql_(sql), cargar_(cargar) {
  setObjectName(QStringLiteral("frmQryServicio"));
  setWindowTitle(QStringLiteral("Opciones de Reporte"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  // The index i is the shared key of c_, etiqueta_ and the positions in Seleccion. Indices up to
  // kClase are lists of codes led by a general entry, those above it have fixed options.
  for (int i = 0; i < F::kNumeroCombos; ++i) {
    c_[i] = new QComboBox(this);
    c_[i]->setObjectName(QStringLiteral("C_%1").arg(i));
    etiqueta_[i] = new QLabel(F::Etiqueta(i), this);
    etiqueta_[i]->setObjectName(QStringLiteral("lblDeposito_%1").arg(i));
    etiqueta_[i]->setBuddy(c_[i]);
    c_[i]->installEventFilter(this);
    if (i <= F::kClase) {
      c_[i]->addItem(QStringLiteral("(Todos)"));
      // The services may be many: their list comes when the combo is used.
      if (cargar && i != F::kItem) c_[i]->addItems(cargar(F::ConsultaLista(sql_, i)));
    } else {
      c_[i]->addItems(F::Opciones(i));
    }
    // Set before the signals are connected below, so these starting positions do not trigger the
    // link between instalments and date option.
    c_[i]->setCurrentIndex(i == F::kAbierta ? 1 : 0);
  }
  op_[0] = new QRadioButton(QStringLiteral("Fecha de las ventas o recibos"), this);
  op_[1] = new QRadioButton(QString::fromUtf8("Fecha de creación de toda la orden"), this);
  for (int i = 0; i < 2; ++i) {
    op_[i]->setObjectName(QStringLiteral("opFiltroFecha_%1").arg(i));
    op_[i]->installEventFilter(this);
  }
  op_[0]->setChecked(true);

  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 101);
  // With autoDefault off on both buttons the dialog picks no default button, which leaves Enter to
  // eventFilter.
  bAceptar_->setAutoDefault(false);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 102);
  bCancelar_->setAutoDefault(false);

  // Puts one label and combo pair in each row, in the order of the list given. Adding them to the
  // box's grid also makes the box their parent.
  auto grupo = [this](const QString& titulo, std::initializer_list<int> indices) {
    auto* g = new QGroupBox(titulo, this);
    auto* rejilla = new QGridLayout(g);
    int fila = 0;
    for (int i : indices) {
      rejilla->addWidget(etiqueta_[i], fila, 0);
      rejilla->addWidget(c_[i], fila, 1);
      ++fila;
    }
    return g;
  };
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(grupo(QStringLiteral("Filtrar por Servidor / Rol / Comisiones pagadas:"),
                             {F::kServidor, F::kRol, F::kComisiones}));
  izquierda->addWidget(grupo(QString::fromUtf8("Filtrar Servicios Específicos:"), {F::kItem, F::kDepartamento, F::kClase}));
  izquierda->addWidget(grupo(QStringLiteral("Otras características que aplican a las Órdenes de Servicios:"),
                             {F::kInsumosPendientes, F::kFinanciamiento, F::kCuotasFacturadas, F::kCuotasAbonadas,
                              F::kDesdeVenta}));
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(grupo(QStringLiteral("Órdenes de Servicio Abiertas / Cerradas:"),
                           {F::kAbierta, F::kCerrada, F::kOrdenFacturada}));
  auto* cuotas = new QGridLayout;
  cuotas->addWidget(etiqueta_[F::kCuotas], 0, 0);
  cuotas->addWidget(c_[F::kCuotas], 0, 1);
  cuotas->addWidget(new QLabel(QStringLiteral("Filtro por fecha:"), this), 1, 0);
  cuotas->addWidget(op_[0], 1, 1);
  cuotas->addWidget(op_[1], 2, 1);
  derecha->addLayout(cuotas);
  derecha->addStretch();
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  derecha->addLayout(botones);
  auto* todo = new QHBoxLayout(this);
  todo->addLayout(izquierda);
  todo->addLayout(derecha);

  // Tab and Enter follow the panels.
  const int orden[] = {F::kServidor, F::kRol, F::kComisiones, F::kItem, F::kDepartamento, F::kClase,
                       F::kInsumosPendientes, F::kFinanciamiento, F::kCuotasFacturadas, F::kCuotasAbonadas,
                       F::kDesdeVenta, F::kAbierta, F::kCerrada, F::kOrdenFacturada, F::kCuotas};
  // Links neighbours pair by pair: kServidor to kRol, then kRol to kComisiones, and so on. The
  // last combo is then tied to the date options and the buttons.
  QWidget* anterior = nullptr;
  for (int i : orden) {
    if (anterior) setTabOrder(anterior, c_[i]);
    anterior = c_[i];
  }
  setTabOrder(anterior, op_[0]);
  setTabOrder(op_[0], op_[1]);
  setTabOrder(op_[1], bAceptar_);
  setTabOrder(bAceptar_, bCancelar_);

  // This handler and the next keep instalments and date option consistent. Choosing
  // kSinAbonarNiFacturar checks op_[1], which unchecks op_[0]; checking op_[0] again puts the
  // combo back to kTodasCuotas. They do not loop, because the second acts only when op_[0] becomes
  // checked.
  connect(c_[F::kCuotas], qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int p) {
    if (p == F::kSinAbonarNiFacturar) op_[1]->setChecked(true);
  });
  connect(op_[0], &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) c_[F::kCuotas]->setCurrentIndex(F::kTodasCuotas);
  });
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    // Set before accept() ends exec(), since Pedir decides by this flag and not by the value
    // exec() returns.
    aceptado_ = true;
    accept();
  });
  // Esc and the close box reject, as the cancel button.
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    aceptado_ = false;
    reject();
  });

  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, CadenasReportes::tabla());
  aceptado_ = false;
}

// The preset works on a copy of the current choice, and only kCuotas and kAbierta are written back
// to the widgets. Setting kCuotas runs the handler of the constructor, so a preset that selects
// kSinAbonarNiFacturar also moves the date option. Controls are only ever disabled here, so a
// second call adds to what the first one disabled.
void frmQryServicio::Preparar(const Parametros& p) {
  contexto_.desde = p.desde;
  contexto_.hasta = p.hasta;
  contexto_.columnas = F::Validadas(p.columnas);
  contexto_.subSelect = !p.campoIDServicioDetalleSub.isEmpty();
  F::Seleccion s = Seleccion();
  const F::EfectoPreset e = F::AplicarPreset(p.preset, s);
  c_[F::kCuotas]->setCurrentIndex(s.posicion[F::kCuotas]);
  c_[F::kAbierta]->setCurrentIndex(s.posicion[F::kAbierta]);
  contexto_.forzarFechaOrden = e.forzarFechaOrden;
  for (int i : e.deshabilitados) {
    etiqueta_[i]->setEnabled(false);
    c_[i]->setEnabled(false);
  }
  if (e.opcionesFechaDeshabilitadas) {
    op_[0]->setEnabled(false);
    op_[1]->setEnabled(false);
  }
}

FiltroServicios::Seleccion frmQryServicio::Seleccion() const {
  F::Seleccion s;
  for (int i = 0; i < F::kNumeroCombos; ++i) s.posicion[i] = qMax(0, c_[i]->currentIndex());
  for (int i = 0; i <= F::kClase; ++i) s.codigo[i] = c_[i]->currentText();
  s.fechaVentasRecibos = op_[0]->isChecked();
  return s;
}

QString frmQryServicio::CadenaSQL() const { return F::Condicion(sql_, Seleccion(), contexto_); }
QString frmQryServicio::DescriptorFiltro() const { return F::Descriptor(sql_, Seleccion(), contexto_); }
bool frmQryServicio::FiltroFechaCampoCuotas() const { return op_[0]->isChecked(); }

void frmQryServicio::CargarServicios() {
  if (serviciosCargados_) return;
  // Marked before the query runs, so events handled meanwhile cannot add the list twice. A query
  // that gives nothing is not repeated either.
  serviciosCargados_ = true;
  if (cargar_) c_[F::kItem]->addItems(cargar_(F::ConsultaLista(sql_, F::kItem)));
}

bool frmQryServicio::eventFilter(QObject* objeto, QEvent* evento) {
  // The list is filled before the combo handles the event itself, so the first click already opens
  // the full list.
  if (objeto == c_[F::kItem] && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::MouseButtonPress ||
                                 evento->type() == QEvent::KeyPress))
    CargarServicios();
  if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      // Enter on the department accepts, as the default button there.
      if (objeto == c_[F::kDepartamento]) {
        bAceptar_->click();
        return true;
      }
      // Enter acts as Tab along the order set in the constructor; returning true keeps the key
      // from the widget and the dialog.
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

bool frmQryServicio::Pedir(const clsSQLSyntaxEngine& sql, const CargadorLista& cargar, const Parametros& p,
                           QString& descriptor, QString& cadenaSQL, bool& filtroFechaCampoCuotas, QWidget* padre) {
  if (ServicioMensajes::desatendido()) {
    qCInfo(lcFiltroServicios) << "Sin ventana en una corrida desatendida: el filtro de servicios no se pidió";
    return false;
  }
  frmQryServicio f(sql, cargar, padre);
  f.Preparar(p);
  f.exec();
  if (!f.Aceptado()) return false;
  // The three outputs are written only past the acceptance test, so a cancelled dialog leaves them
  // as they were.
  descriptor = f.DescriptorFiltro();
  filtroFechaCampoCuotas = f.FiltroFechaCampoCuotas();
  cadenaSQL = f.CadenaSQL();
  return true;
}
