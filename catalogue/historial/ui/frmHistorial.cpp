/*
 * Shows the movements, sales, costs, stock and rankings of an item, department, department class
 * or brand as lists and charts. The scope comes first, through local_InfoAdicional and
 * EstablecerAmbito, which choose the tabs and check the permission. Local_LlenarForm then looks up
 * the code, fills the unit lists and calls CargarHistorial, whose loaders each build a
 * ConsultasHistorial and draw what it reads. Later filter changes rerun single loaders, but only
 * while CampoMostrar() is true. The loaders share the code combo, the two dates, ambito_ and, for
 * the item lists, unidadPrincipal_.
 */
#include "historial/ui/frmHistorial.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPieSeries>
#include <QPushButton>
#include <QSplineSeries>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <initializer_list>

#include "IImpuesto.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "diseno/ConversionTwips.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/ui/AperturaFichas.h"
#include "historial/ConsultasHistorial.h"
#include "historial/IReporteHistorial.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"

namespace {

// What differs between scopes. pestana is an index into pestanas_, not a position in the tab
// widget: for a brand, page 3 is the first tab shown.
struct DatosAmbito {
  const char* etiqueta;
  const char* tabla;
  const char* clave;
  qint32 ficha;
  qint32 permiso;
  int pestana;
};
// Indexed by the scope number, so the rows must keep the order of AmbitoHistorial, to which
// ambito_ is cast for the queries. tabla and clave go into SQL unquoted and have to remain plain
// identifiers.
const DatosAmbito kAmbitos[] = {
    {"Item:", "Items", "idItem", 2, 25009, 0},
    {"Departamento:", "Departamentos", "idDepartamento", 7, 20005, 3},
    {"Clase Dep:", "ClasesDepartamentos", "idClaseDepartamento", 66, 26100, 3},
    {"Marca:", "Marcas", "idMarca", 8, 20007, 3},
};
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// Guards every index into kAmbitos; the upper bound has to grow with that table.
bool ambitoValido(int a) { return a >= 0 && a <= 3; }

// First entry of the stock and sales unit lists. The loaders recognise it by its index 0, not by
// its text, and pass an empty unit to the query.
const QString kConsolidado = QStringLiteral("Consolidado unidades");
// A series of 200 points still gets its value labels; from 201 on they are left out.
constexpr int kMaxEtiquetas = 200;

// Falls back to "IVA" when there is no running application or it has no tax object, so the
// captions have a name to show.
QString siglasImpuesto() {
  if (Aplicacion* app = AplicacionActual::get())
    if (IImpuesto* i = app->clsImpuesto()) return i->SiglasPredeterminadas();
  return QStringLiteral("IVA");
}

// The initial index is set before a caller can connect the combo, so it triggers no load. The
// combo has no parent yet; the layout it is put in gives it one.
QComboBox* lista(const QString& nombre, const QStringList& textos, int inicial) {
  auto* c = new QComboBox;
  c->setObjectName(nombre);
  c->addItems(textos);
  c->setCurrentIndex(inicial);
  return c;
}

// The view takes ownership of its chart, so the loaders fetch it with chart() and reuse it instead
// of replacing it.
QChartView* grafico(const QString& nombre) {
  auto* v = new QChartView(new QChart);
  v->setObjectName(nombre);
  v->setRenderHint(QPainter::Antialiasing);
  return v;
}

// A missing amount becomes a single blank while a zero is printed, which keeps "no value" and "0"
// apart in the lists.
QString dinero(const std::optional<Monto>& m) { return m ? QLatin1Char(' ') + m->aTextoLocal() : QStringLiteral(" "); }

// Turns the amount, counted in ten-thousandths, into a double for plotting: 125000 gives 12.5. The
// lists format the Monto itself and don't go through this.
double valor(const Monto& m) { return static_cast<double>(m.diezmilesimas()) / 10000.0; }

// Clears the chart and gives it its titles.
void limpiar(QChart* c, const QString& titulo, const QString& subtitulo) {
  // removeAllSeries also deletes the series, but removeAxis hands the axis back to the caller.
  // Without the delete below, each reload would leave two axes behind.
  c->removeAllSeries();
  for (QAbstractAxis* a : c->axes()) {
    c->removeAxis(a);
    delete a;
  }
  // The title is rendered as HTML, so both texts are escaped; otherwise a description containing
  // "<" would be taken for markup.
  c->setTitle(QStringLiteral("<b>") + titulo.toHtmlEscaped() + QStringLiteral("</b><br><small>") +
              subtitulo.toHtmlEscaped() + QStringLiteral("</small>"));
}

// A time series of the chart's first (lines) or second (splines) kind.
void agregarSerieTiempo(QChart* c, const SerieHistorial& s, bool segundoEstilo, QDateTimeAxis* x, QValueAxis* y) {
  QXYSeries* serie = segundoEstilo ? static_cast<QXYSeries*>(new QSplineSeries) : new QLineSeries;
  serie->setName(s.nombre);
  // The date axis works in milliseconds since the epoch, so each day is placed at its local
  // midnight, the same convention ejesTiempo uses for the range.
  for (const PuntoHistorial& p : s.puntos)
    serie->append(static_cast<double>(QDateTime(p.dia, QTime(0, 0)).toMSecsSinceEpoch()), valor(p.valor));
  serie->setPointLabelsVisible(serie->count() <= kMaxEtiquetas);
  serie->setPointsVisible(true);
  // The series has to belong to the chart before it can be attached to an axis, and the axes must
  // already be there too; ejesTiempo adds them before calling this.
  c->addSeries(serie);
  serie->attachAxis(x);
  serie->attachAxis(y);
}

// Draws all the series against one shared pair of axes, so cost and price can be compared on the
// same scale. It expects a chart already emptied by limpiar, since it adds new axes on each call.
void ejesTiempo(QChart* c, const QList<SerieHistorial>& series, bool segundoEstilo, const QString& formato,
                const QString& tituloX, const QString& tituloY) {
  auto* x = new QDateTimeAxis;
  x->setFormat(formato);
  x->setLabelsAngle(90);
  x->setTitleText(tituloX);
  x->setTitleVisible(!tituloX.isEmpty());
  auto* y = new QValueAxis;
  y->setTitleText(tituloY);
  y->setTitleVisible(!tituloY.isEmpty());
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  // Both dates start invalid, which the loop reads as "none yet", so the first point sets both.
  // The extremes are taken over all the series, not just the last one.
  QDate menor, mayor;
  double tope = 0;
  for (const SerieHistorial& s : series) {
    agregarSerieTiempo(c, s, segundoEstilo, x, y);
    for (const PuntoHistorial& p : s.puntos) {
      if (!menor.isValid() || p.dia < menor) menor = p.dia;
      if (!mayor.isValid() || p.dia > mayor) mayor = p.dia;
      tope = std::max(tope, valor(p.valor));
    }
  }
  // One day of room on each side keeps the end points off the border and gives a lone point a real
  // width: a single 10 May spans 9 to 11 May. With no points the axis keeps its default range.
  if (menor.isValid()) x->setRange(QDateTime(menor.addDays(-1), QTime(0, 0)), QDateTime(mayor.addDays(1), QTime(0, 0)));
  // Leaves a tenth of headroom for the point labels: a top value of 200 gives an axis to 220. When
  // nothing is above zero, 0 to 1 avoids an empty range.
  y->setRange(0, tope > 0 ? tope * 1.1 : 1);
}

}  // namespace

namespace {
// The widths the lists were laid out with, in twips, for a workstation
// that has stored none of its own.
QList<int> anchosPorDefecto(std::initializer_list<double> twips) {
  QList<int> r;
  for (double t : twips) r << ConversionTwips::APixeles(t);
  return r;
}
}  // namespace

// An unknown scope has no permission number and gives 0.
qint32 frmHistorial::PermisoAmbito(int ambito) { return ambitoValido(ambito) ? kAmbitos[ambito].permiso : 0; }

// A null db means the application's own database. Company and inventory are completed separately,
// so a caller may give one and let the other come from the current company.
frmHistorial::frmHistorial(clsDB* db, const QString& compania, const QString& inventario, QWidget* parent)
    : FichaRegistro(parent), db_(db ? db : Core::BaseDatosAplicacion()), compania_(compania), inventario_(inventario) {
  setObjectName(QStringLiteral("frmHistorial"));
  if (compania_.isEmpty() || inventario_.isEmpty()) {
    const typeDatosCompania c = Servicio<ServiciosCompania>()->DatosCompania();
    if (compania_.isEmpty()) compania_ = c.idCompania;
    if (inventario_.isEmpty()) inventario_ = c.Inv;
  }
  siglas_ = siglasImpuesto();
  // Has to run before the lines below, which hand lvMov_ and lvVentas_ to the window memory and
  // set the dates on widgets created here.
  construir();
  // The window and both lists come back as the workstation left them, each
  // list under a name of its own (they carry no tag to tell them apart).
  MemoriaVentana::Instalar(this)
      ->RecordarLista(lvMov_,
                      anchosPorDefecto({1018.21, 1635.02, 585.07, 945.07, 945.07, 945.07, 1259.15, 1319.24, 1275.02,
                                        1243.28, 480.19, 870.24, 585.07}),
                      false, QStringLiteral("frmHistorial_lvItemMovInv"))
      ->RecordarLista(lvVentas_,
                      anchosPorDefecto({988.16, 1590.24, 1005.16, 1243.28, 2340.28, 539.15, 658.2, 1140.1, 1200.19,
                                        959.24, 1395.21}),
                      false, QStringLiteral("frmHistorial_lvhVentas"));
  DejarRegistro(false);
  // The window's own right is none: the scope's card decides (below).
  PermisoOK(true);
  PermitirEdicion(true);
  PermitirAgregar(true);
  PermitirEliminar(true);
  // The date edits are connected to no loader: a new date takes effect at the next refresh or
  // filter change, when Rango() reads it. The start is clamped to the month's length, so 31 May
  // goes back to the last day of February.
  dtHasta_->setDate(QDate::currentDate());
  dtDesde_->setDate(QDate::currentDate().addMonths(-3));
  // Starts with the tabs hidden and CampoMostrar false, so moving a filter before a code is loaded
  // runs no query.
  local_MostrarCampos(false);
}

frmHistorial::~frmHistorial() = default;

// The window saves nothing, so the refresh button stands in the save button's place.
QAbstractButton* frmHistorial::bGuardar() const { return bRefrescar_; }

// Creates the widgets, then the eight pages, and connects the combos last, when they already hold
// their initial choice. Pages are stored by fixed index in pestanas_; EstablecerAmbito decides
// which of them become tabs.
void frmHistorial::construir() {
  setWindowTitle(QStringLiteral("Información Histórica y de Movimientos"));
  auto* raiz = new QVBoxLayout(this);
  auto* cabeza = new QGridLayout;
  lblCodigo_ = new QLabel;
  cmbCodigo_ = new QComboBox;
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  cmbCodigo_->setEditable(true);
  cmbCodigo_->setToolTip(cadena(35009));
  txtDesc_ = new QLineEdit;
  txtDesc_->setObjectName(QStringLiteral("txtDesc"));
  txtDesc_->setReadOnly(true);
  dtDesde_ = new QDateEdit;
  dtDesde_->setObjectName(QStringLiteral("dtFechaDesde"));
  dtDesde_->setCalendarPopup(true);
  dtHasta_ = new QDateEdit;
  dtHasta_->setObjectName(QStringLiteral("dtFechaHasta"));
  dtHasta_->setCalendarPopup(true);
  bRefrescar_ = new QPushButton(QStringLiteral("Refrescar Todo"));
  bRefrescar_->setObjectName(QStringLiteral("bCargarDesdeEntrada"));
  bReportes_ = new QPushButton(QStringLiteral("&Reportes"));
  bReportes_->setObjectName(QStringLiteral("bReportes"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cerrar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  cabeza->addWidget(lblCodigo_, 0, 0);
  cabeza->addWidget(cmbCodigo_, 0, 1);
  cabeza->addWidget(txtDesc_, 0, 2, 1, 3);
  cabeza->addWidget(new QLabel(QStringLiteral("Fecha Desde/Hasta:")), 1, 0);
  cabeza->addWidget(dtDesde_, 1, 1);
  cabeza->addWidget(dtHasta_, 1, 2);
  cabeza->addWidget(bRefrescar_, 1, 3);
  cabeza->addWidget(bReportes_, 0, 5);
  cabeza->addWidget(bCancelar_, 1, 5);
  raiz->addLayout(cabeza);

  tC_ = new QTabWidget;
  tC_->setObjectName(QStringLiteral("tC"));
  raiz->addWidget(tC_, 1);
  status_ = new QStatusBar;
  raiz->addWidget(status_);

  // Tab 0: movements.
  {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Filtrar por Movimiento:")));
    chkEntrada_ = new QCheckBox(QStringLiteral("Entrada"));
    chkEntrada_->setObjectName(QStringLiteral("chkTMV0"));
    chkVenta_ = new QCheckBox(QStringLiteral("Venta"));
    chkVenta_->setObjectName(QStringLiteral("chkTMV1"));
    chkSalida_ = new QCheckBox(QStringLiteral("Salida"));
    chkSalida_->setObjectName(QStringLiteral("chkTMV3"));
    // Each box is ticked before it is connected, so the initial state sends no signal to the
    // movement loader.
    for (QCheckBox* c : {chkEntrada_, chkVenta_, chkSalida_}) {
      c->setChecked(true);
      filtro->addWidget(c);
      connect(c, &QCheckBox::toggled, this, [this] { recargar(&frmHistorial::CargarMovimientos); });
    }
    cmbMargen_ = lista(QStringLiteral("cmbMargen"),
                       {QStringLiteral("Margen Sobre PVP"), QStringLiteral("Margen Sobre Costo")}, 0);
    filtro->addWidget(cmbMargen_);
    filtro->addStretch();
    l->addLayout(filtro);
    lvMov_ = new QTreeWidget;
    lvMov_->setObjectName(QStringLiteral("lvItemMovInv"));
    lvMov_->setRootIsDecorated(false);
    // The column order is relied on elsewhere: CargarMovimientos fills by position, the double
    // click reads columns 2 to 5, and the thirteen default widths in the constructor follow the
    // same sequence.
    lvMov_->setHeaderLabels({"Código", "Fecha", "Tipo", "Entrada", "Salida", "Venta", "Unidad",
                             "Costo Unit:", "Precio Unit", "Margen", "Comp", "Entra", "Sale"});
    l->addWidget(lvMov_, 1);
    sumarioMov_ = new QLabel;
    sumarioMov_->setObjectName(QStringLiteral("SumarioMovInv"));
    l->addWidget(sumarioMov_);
    pestanas_[0] = w;
  }
  // Tab 1: sales.
  {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    lvVentas_ = new QTreeWidget;
    lvVentas_->setObjectName(QStringLiteral("lvhVentas"));
    lvVentas_->setRootIsDecorated(false);
    lvVentas_->setHeaderLabels(
        {"Codigo", "Fecha", "Factura", "Cliente", "Nombre", "Cant", "Unidad", "C.U.", "P.U.", "Desc", "Total"});
    l->addWidget(lvVentas_, 1);
    sumarioVentas_ = new QLabel;
    sumarioVentas_->setObjectName(QStringLiteral("SumarioItemVenta"));
    l->addWidget(sumarioVentas_);
    pestanas_[1] = w;
  }
  // Unit lists by index: 0 for stock, 1 for costs, 2 for sales by period. They stay empty until
  // LlenarPresentaciones fills them for an item.
  for (int i = 0; i < 3; ++i) cmbPresentacion_[i] = lista(QStringLiteral("cmbPresentacion%1").arg(i), {}, -1);
  const QStringList montosUnidades{QStringLiteral("Montos"), QStringLiteral("Unidades")};
  // Index 0 belongs to the sales chart and starts on amounts; 1 to 3 belong to the rankings and
  // start on units. The loaders test the position, so "Montos" must stay first.
  for (int i = 0; i < 4; ++i) cmbMostrar_[i] = lista(QStringLiteral("cmbMostrar%1").arg(i), montosUnidades, i ? 1 : 0);
  for (int i = 0; i < 3; ++i)
    cmbFormato_[i] =
        lista(QStringLiteral("cmbFormato%1").arg(i), {QStringLiteral("Barras"), QStringLiteral("Torta")}, 0);
  // Lays out a chart page with a row of captioned controls above the chart. The caption of
  // cmbPresentacion2 alone gets an object name, because it has to be found again and hidden
  // together with its combo.
  auto pestanaGrafico = [](QChartView* ch, const QList<QPair<QString, QWidget*>>& controles) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* fila = new QHBoxLayout;
    for (const auto& [texto, c] : controles) {
      auto* e = new QLabel(texto);
      if (c->objectName() == QStringLiteral("cmbPresentacion2")) e->setObjectName(QStringLiteral("lblPresentacion2"));
      fila->addWidget(e);
      fila->addWidget(c);
    }
    fila->addStretch();
    l->addLayout(fila);
    l->addWidget(ch, 1);
    return w;
  };
  // Tab 2: costs.
  cmbFuente_ = lista(QStringLiteral("cmbItemsCostosFuente"),
                     {QStringLiteral("Entradas Artículos"), QStringLiteral("Ventas")}, 0);
  chCostos_ = grafico(QStringLiteral("chItemCostos"));
  pestanas_[2] = pestanaGrafico(
      chCostos_, {{QStringLiteral("Presentación:"), cmbPresentacion_[1]}, {QStringLiteral("Fuente:"), cmbFuente_}});
  // Tab 3: sales by period.
  cmbIntervalo_ = lista(QStringLiteral("cmbIntervalo0"), {QStringLiteral("Diario"), QStringLiteral("Mensual")}, 1);
  chVentas_ = grafico(QStringLiteral("chItemVentas"));
  pestanas_[3] = pestanaGrafico(chVentas_, {{QStringLiteral("Intervalo:"), cmbIntervalo_},
                                            {QStringLiteral("Mostrar:"), cmbMostrar_[0]},
                                            {QStringLiteral("Presentación:"), cmbPresentacion_[2]}});
  // Kept so that EstablecerAmbito can hide the caption along with the combo when the scope is not
  // an item.
  lblPresentacion2_ = pestanas_[3]->findChild<QLabel*>(QStringLiteral("lblPresentacion2"));
  // Tab 4: stock by day.
  chExistencia_ = grafico(QStringLiteral("chItemExistenciaDia"));
  pestanas_[4] = pestanaGrafico(chExistencia_, {{QStringLiteral("Presentación:"), cmbPresentacion_[0]}});
  // Tabs 5 to 7: rankings.
  const char* nombres[] = {"chArticulosVendidos", "chMarcasVendidas", "chDepartamentosVendidos"};
  // The ranking pages sit at 5, 6 and 7, the same numbers as the RankingHistorial values. The
  // signal setup and CargarMasVendidos depend on this match.
  for (int i = 0; i < 3; ++i) {
    chRanking_[i] = grafico(QString::fromLatin1(nombres[i]));
    pestanas_[5 + i] = pestanaGrafico(
        chRanking_[i], {{QStringLiteral("Mostrar:"), cmbMostrar_[i + 1]}, {QStringLiteral("Tipo:"), cmbFormato_[i]}});
  }
  const char* titulos[] = {"Movimientos Inventario",
                           "Ventas",
                           "Costos",
                           "Monto/Piezas Vta",
                           "Existencias",
                           "Ventas Artículo",
                           "Ventas Marca",
                           "Ventas Departamento"};
  for (int i = 0; i < 8; ++i) titulos_[i] = QString::fromUtf8(titulos[i]);
  // Every tab belongs to the window from the start, before any scope shows
  // some of them: a window closed without one frees them all.
  for (QWidget* p : pestanas_) {
    p->setParent(this);
    p->hide();
  }

  // Goes through recargar, so the loader runs with the current code and only while a record is
  // shown. The member pointer is captured by value and outlives this function.
  auto cambio = [this](QComboBox* c, auto carga) {
    connect(c, &QComboBox::currentIndexChanged, this, [this, carga] { recargar(carga); });
  };
  cambio(cmbMargen_, &frmHistorial::CargarMovimientos);
  cambio(cmbFuente_, &frmHistorial::CargarCostosPrecios);
  cambio(cmbPresentacion_[1], &frmHistorial::CargarCostosPrecios);
  cambio(cmbPresentacion_[0], &frmHistorial::CargarExistenciasDia);
  cambio(cmbPresentacion_[2], &frmHistorial::CargarVentasDia);
  cambio(cmbIntervalo_, &frmHistorial::CargarVentasDia);
  cambio(cmbMostrar_[0], &frmHistorial::CargarVentasDia);
  for (int i = 0; i < 3; ++i) {
    const RankingHistorial tipo = static_cast<RankingHistorial>(5 + i);
    // The ranking loader takes the ranking kind as well and doesn't fit recargar's signature, so
    // the same CampoMostrar check is repeated here.
    for (QComboBox* c : {cmbMostrar_[i + 1], cmbFormato_[i]})
      connect(c, &QComboBox::currentIndexChanged, this, [this, tipo] {
        if (CampoMostrar()) CargarMasVendidos(tipo, codigo());
      });
  }
  // A line opens its document read-only: goods entry and exit (card 19) or
  // sale (card 32).
  auto abrirDocumento = [this](qint32 ficha, const QString& clave, const QVariant& adic1, const QVariant& adic2) {
    ArgumentosAbrirFicha a;
    a.Ficha = ficha;
    a.Clave = clave;
    a.RegistroUnico = true;
    a.PermitirEdicion = a.PermitirAgregar = a.PermitirEliminar = false;
    a.InfoAdic01 = adic1;
    a.InfoAdic02 = adic2;
    a.FPadre = this;
    AperturaFichas::AbrirFichaPorNumero(a);
  };
  connect(lvMov_, &QTreeWidget::itemDoubleClicked, this, [abrirDocumento](QTreeWidgetItem* it) {
    if (!it) return;
    // The movement type tells which column holds the document: 0 the goods entry, 1 the exit, 2
    // the sale. A row of type 1, for example, opens card 19 with the number in column 4. Other
    // types open nothing.
    switch (it->text(2).toInt()) {
      case 0:
        abrirDocumento(19, it->text(3), false, true);
        break;
      case 1:
        abrirDocumento(19, it->text(4), true, true);
        break;
      case 2:
        abrirDocumento(32, it->text(5), true, QVariant());
        break;
      default:
        break;
    }
  });
  connect(lvVentas_, &QTreeWidget::itemDoubleClicked, this, [abrirDocumento](QTreeWidgetItem* it) {
    // Column 0 holds the bare sale number, so the leading blank is added here. In the movement
    // list the id columns already carry it: sale 1234 reaches card 32 as " 1234" from either list.
    if (it) abrirDocumento(32, QLatin1Char(' ') + it->text(0), true, QVariant());
  });
  // Reloads the data without Local_LlenarForm, so the description and the unit lists stay as they
  // were and the chosen units are kept.
  connect(bRefrescar_, &QPushButton::clicked, this, [this] { CargarHistorial(codigo()); });
  connect(bReportes_, &QPushButton::clicked, this, [this] { Servicio<IReporteHistorial>()->Emitir(codigo()); });
  // Closing takes two steps in a window that can move between records: the first click hides the
  // data and returns to the code, the next one hides the window. With a single record the first
  // click already hides it.
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    if (!CampoMostrar() || RegistroUnico()) {
      hide();
      return;
    }
    local_MostrarCampos(false);
    cmbCodigo_->setFocus();
  });
}

QString frmHistorial::codigo() const { return cmbCodigo_->currentText().trimmed(); }

// Common entry for the filter signals. The CampoMostrar check keeps them from querying before a
// code has been loaded or after it has been dismissed.
void frmHistorial::recargar(void (frmHistorial::*carga)(const QString&)) {
  if (CampoMostrar()) (this->*carga)(codigo());
}

// The value is the scope number and has to arrive before the record is filled, as Local_LlenarForm
// works from ambito_. A value that is not a number converts to 0, the item scope.
bool frmHistorial::local_InfoAdicional(const QVariant& valor) {
  EstablecerAmbito(valor.toInt());
  return true;
}

// Can be called again with another scope, so it rebuilds the tabs from the full set of pages each
// time. An unknown scope returns early with the permission unchanged; Local_LlenarForm rejects it
// on its own.
void frmHistorial::EstablecerAmbito(int ambito) {
  ambito_ = ambito;
  setWindowTitle(QStringLiteral("Información Histórica y de Movimientos"));
  const bool item = ambito == 0;
  cmbPresentacion_[2]->setVisible(item);
  if (lblPresentacion2_) lblPresentacion2_->setVisible(item);
  // Has to agree with the loaders CargarHistorial runs per scope, or a tab would appear with
  // nothing loaded. A department gets pages 3, 5 and 6, a class 3, 5, 6 and 7, a brand 3, 5 and 7.
  const bool visible[8] = {
      item, item, item, true, item, ambito >= 1 && ambito <= 3, ambito == 1 || ambito == 2, ambito == 2 || ambito == 3};
  // Clearing takes the pages out of the tab widget without deleting them, which is what allows
  // them to be added again below.
  tC_->clear();
  for (int i = 0; i < 8; ++i)
    if (visible[i]) tC_->addTab(pestanas_[i], titulos_[i]);
  // A tab the scope does not show stays with the window, out of sight.
  for (int i = 0; i < 8; ++i) {
    if (visible[i]) continue;
    pestanas_[i]->setParent(this);
    pestanas_[i]->hide();
  }
  if (!ambitoValido(ambito)) return;
  const DatosAmbito& d = kAmbitos[ambito];
  lblCodigo_->setText(QString::fromUtf8(d.etiqueta));
  // Selected by widget because tab positions shift with the scope: page 3 is the fourth tab for an
  // item and the first for the others.
  tC_->setCurrentWidget(pestanas_[d.pestana]);
  // Whoever may not open the scope's own card may not read its history.
  PermisoOK(Servicio<ServiciosSeguridad>()->VerificarPermiso(d.permiso, QString(), QString(), false, true));
}

std::optional<QString> frmHistorial::vNombreTabla() const {
  if (!ambitoValido(ambito_)) return std::nullopt;
  return QString::fromLatin1(kAmbitos[ambito_].tabla);
}

std::optional<QString> frmHistorial::vNombreCC() const {
  if (!ambitoValido(ambito_)) return std::nullopt;
  return QString::fromLatin1(kAmbitos[ambito_].clave);
}

bool frmHistorial::LlenarCodigo() { return ambito_ != 0 && ambitoValido(ambito_); }

// Returns true only when the code exists and its history was loaded. The order matters:
// description, code and units must be in their widgets before CargarHistorial, because the loaders
// and the chart subtitles read them from there.
bool frmHistorial::Local_LlenarForm(ArgumentosLlenarForm& a) {
  if (!ambitoValido(ambito_) || !PermisoOK() || !db_) return false;
  const DatosAmbito& d = kAmbitos[ambito_];
  const clsSQLSyntaxEngine& s = db_->Sintaxis();
  clsRecordset rs;
  // Table and key come from the fixed scope table, while the code typed by the user goes through
  // Strg as a quoted literal.
  if (!db_->AbrirRs(rs,
                    QStringLiteral("SELECT Descripcion FROM ") + QString::fromLatin1(d.tabla) +
                        QStringLiteral(" WHERE ") + QString::fromLatin1(d.clave) + QStringLiteral(" = ") +
                        s.Strg(a.id, false),
                    {.soloAvance = true, .avisarError = false})) {
    if (a.AvisarError) {
      a.ErrorAlAbrir = true;
      ServicioMensajes::MsgBox(cadena(10002), vb::Exclamation, windowTitle());
    }
    return false;
  }
  // An unknown code ends quietly with false; the message above is for a query that could not be
  // opened, and only if the caller asked for warnings.
  if (rs.Eof()) return false;
  if (a.LlenarCampos) txtDesc_->setText(rs.Texto(QStringLiteral("Descripcion")));
  // The combo is rewritten only when it differs by more than case or outer blanks, so "ab1" stays
  // as typed for AB1. It must hold the loaded code, because later reloads take it from codigo().
  if (cmbCodigo_->currentText().trimmed().compare(a.id.trimmed(), Qt::CaseInsensitive) != 0)
    cmbCodigo_->setEditText(a.id.trimmed().toUpper());
  if (ambito_ == 0) LlenarPresentaciones(a.id);
  const bool ok = CargarHistorial(a.id);
  // The fields appear after loading, and this also opens the gate that lets filter changes reload.
  if (ok) local_MostrarCampos(true);
  return ok;
}

// Hiding the fields and setting CampoMostrar go together, as the filter handlers and the close
// button decide by that flag. The report button depends on the scope alone, since the report takes
// an item code.
void frmHistorial::local_MostrarCampos(bool mostrar) {
  txtDesc_->setVisible(mostrar);
  tC_->setVisible(mostrar);
  bReportes_->setVisible(ambito_ == 0);
  CampoMostrar(mostrar);
}

// Swaps a backwards range in the widgets themselves, so the user sees the dates that were queried:
// from 31 March to 1 January becomes 1 January to 31 March. Changing them here starts no reload.
RangoHistorial frmHistorial::Rango() {
  if (dtDesde_->date() > dtHasta_->date()) {
    const QDate d = dtDesde_->date();
    dtDesde_->setDate(dtHasta_->date());
    dtHasta_->setDate(d);
  }
  return {dtDesde_->date(), dtHasta_->date()};
}

// Runs the loaders for the tabs visible in the current scope. True means the scope was known and
// there is a database; the results of the single queries are not passed on, and a period without
// data also counts as loaded.
bool frmHistorial::CargarHistorial(const QString& codigo) {
  if (!db_) return false;
  switch (ambito_) {
    case 0:
      // Must be read before the movement and sales lists, which pass it to their queries. It is
      // kept in a member so that a filter change can reuse it without another query.
      unidadPrincipal_ = ConsultasHistorial(*db_, compania_, inventario_).UnidadPrincipal(codigo);
      CargarExistenciasDia(codigo);
      CargarMovimientos(codigo);
      CargarVentasItem(codigo);
      CargarCostosPrecios(codigo);
      CargarVentasDia(codigo);
      return true;
    case 1:
      CargarVentasDia(codigo);
      CargarMasVendidos(RankingHistorial::Items, codigo);
      CargarMasVendidos(RankingHistorial::Marcas, codigo);
      return true;
    case 2:
      CargarVentasDia(codigo);
      CargarMasVendidos(RankingHistorial::Items, codigo);
      CargarMasVendidos(RankingHistorial::Marcas, codigo);
      CargarMasVendidos(RankingHistorial::Departamentos, codigo);
      return true;
    case 3:
      CargarVentasDia(codigo);
      CargarMasVendidos(RankingHistorial::Items, codigo);
      CargarMasVendidos(RankingHistorial::Departamentos, codigo);
      return true;
    default:
      return false;
  }
}

// Every combo goes back to its first entry, so a newly loaded item does not inherit the unit
// chosen for the previous one.
void frmHistorial::LlenarPresentaciones(const QString& codigo) {
  QStringList unidades;
  ConsultasHistorial(*db_, compania_, inventario_).UnidadesItem(codigo, unidades);
  for (int i = 0; i < 3; ++i) {
    // Without the blocker, clearing and refilling would emit index changes and, with a record
    // already on screen, run loaders on a half-filled list.
    const QSignalBlocker b(cmbPresentacion_[i]);
    cmbPresentacion_[i]->clear();
    // The cost chart works in one unit at a time and gets no consolidated entry. With units UND
    // and CAJA, index 0 means UND there, but all units together in the other two lists.
    if (i != 1) cmbPresentacion_[i]->addItem(kConsolidado);
    cmbPresentacion_[i]->addItems(unidades);
    cmbPresentacion_[i]->setCurrentIndex(0);
  }
}

void frmHistorial::CargarMovimientos(const QString& codigo) {
  // The list is hidden while it is filled, which spares a repaint for each row.
  lvMov_->hide();
  lvMov_->clear();
  // Positional initialisation: the order must be entry, sale, exit, as the struct declares them.
  TiposMovimientoHistorial t{chkEntrada_->isChecked(), chkVenta_->isChecked(), chkSalida_->isChecked()};
  MovimientosHistorial m;
  ConsultasHistorial(*db_, compania_, inventario_)
      .LeerMovimientos(codigo, unidadPrincipal_, Rango(), t, static_cast<MargenHistorial>(cmbMargen_->currentIndex()),
                       m);
  // Writes the document number with a leading blank, or just the blank when there is none. The
  // double click passes this text on as the document key.
  auto id = [](const QVariant& v) { return QLatin1Char(' ') + (v.isNull() ? QString() : v.toString()); };
  auto cant = [](const std::optional<Monto>& c) { return c ? c->toString() : QString(); };
  for (const FilaMovimientoHistorial& f : m.filas) {
    auto* it = new QTreeWidgetItem(lvMov_);
    it->setData(0, Qt::UserRole, QStringLiteral("_%1").arg(f.codigo));
    it->setText(0, QString::number(f.codigo));
    it->setText(1, f.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    it->setText(2, QString::number(f.tipo));
    it->setText(3, id(f.idIngreso));
    it->setText(4, id(f.idEgreso));
    it->setText(5, id(f.idVenta));
    it->setText(6, f.idUnidad.isEmpty() ? QStringLiteral(" ") : f.idUnidad);
    it->setText(7, dinero(f.costoUnitario));
    it->setText(8, dinero(f.precioNeto));
    // The margin arrives as a fraction, so 0.25 is shown as 25 with two decimals in the user's
    // number format.
    it->setText(9,
                f.margen ? QLocale().toString(*f.margen * 100.0, 'f', 2) + QStringLiteral(" %") : QStringLiteral(" "));
    it->setText(10, f.componente ? QStringLiteral("Si") : QStringLiteral(" "));
    it->setText(11, cant(f.entra));
    it->setText(12, cant(f.sale));
  }
  // These totals count ledger rows, not quantities moved.
  sumarioMov_->setText(
      QStringLiteral("Total renglones entra: %1, Total renglones sale: %2").arg(m.entradas).arg(m.salidas));
  lvMov_->show();
}

void frmHistorial::CargarVentasItem(const QString& codigo) {
  lvVentas_->hide();
  lvVentas_->clear();
  VentasHistorial v;
  ConsultasHistorial(*db_, compania_, inventario_).LeerVentasItem(codigo, unidadPrincipal_, Rango(), v);
  for (const FilaVentaHistorial& f : v.filas) {
    auto* it = new QTreeWidgetItem(lvVentas_);
    it->setData(0, Qt::UserRole, QStringLiteral("_%1").arg(f.codigo));
    // Shows the sale number, which the double click opens; the ledger row's own number goes only
    // into the item data above.
    it->setText(0, QString::number(f.venta));
    it->setText(1, f.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    it->setText(2, f.factura);
    it->setText(3, f.cliente);
    it->setText(4, f.nombreCliente);
    it->setText(5, f.cant.toString());
    it->setText(6, f.idUnidad.isEmpty() ? QStringLiteral(" ") : f.idUnidad);
    it->setText(7, dinero(f.costoUnitario));
    it->setText(8, dinero(f.precioUnitario));
    // A zero discount is left blank like a missing one, so only lines with a real discount stand
    // out.
    it->setText(
        9, f.descuentoUnitario && !f.descuentoUnitario->esCero() ? dinero(f.descuentoUnitario) : QStringLiteral(" "));
    it->setText(10, dinero(f.precioTotalNeto));
  }
  // All three values go in through one arg call, so a percent sign in a substituted text cannot be
  // taken for another placeholder.
  sumarioVentas_->setText(QStringLiteral("Unidades Simples: %1. Monto total sin %2 ni descuentos globales: %3")
                              .arg(QString::number(v.unidadesSimples), siglas_, v.total.aTextoLocal()));
  lvVentas_->show();
}

// Leaves out the description when it merely repeats the code, ignoring case: "Item: A10, Tornillo"
// but just "Item: A10" if the description is "a10".
QString frmHistorial::subtitulo() const {
  const QString c = codigo();
  const QString d = txtDesc_->text();
  if (d.compare(c, Qt::CaseInsensitive) != 0)
    return lblCodigo_->text() + QLatin1Char(' ') + c + QStringLiteral(", ") + d;
  return lblCodigo_->text() + QLatin1Char(' ') + c;
}

void frmHistorial::CargarExistenciasDia(const QString& codigo) {
  QChart* c = chExistencia_->chart();
  limpiar(c, QStringLiteral("Existencias Día"), subtitulo());
  SerieHistorial s;
  s.nombre = QStringLiteral("Existencias Día");
  // Index 0 is the consolidated entry and -1 an empty list; both send an empty unit, which asks
  // for the stock in base units.
  const int i = cmbPresentacion_[0]->currentIndex();
  ConsultasHistorial(*db_, compania_, inventario_)
      .LeerExistenciasDia(codigo, i <= 0 ? QString() : cmbPresentacion_[0]->currentText(), Rango(), s);
  c->legend()->hide();
  ejesTiempo(c, {s}, false, QStringLiteral("dd/MM/yyyy"), QStringLiteral("Dias"), QStringLiteral("Unidades"));
}

void frmHistorial::CargarCostosPrecios(const QString& codigo) {
  QChart* c = chCostos_->chart();
  // The combo positions are the enum values, so the entries must stay in the order entries, sales.
  const auto fuente = static_cast<FuenteCostosHistorial>(cmbFuente_->currentIndex());
  const bool ventas = fuente == FuenteCostosHistorial::Ventas;
  limpiar(c, ventas ? QStringLiteral("Comportamiento de Costos y Precios") : QStringLiteral("Comportamiento de Costos"),
          subtitulo());
  CostosPreciosHistorial cp;
  ConsultasHistorial(*db_, compania_, inventario_)
      .LeerCostosPrecios(codigo, cmbPresentacion_[1]->currentText(), fuente, Rango(), cp);
  cp.costo.nombre = QStringLiteral("Costo");
  cp.precio.nombre = QStringLiteral("Precio sin ") + siglas_;
  // Only sales carry a price, so for goods entries the cost is drawn alone and the legend is
  // hidden.
  QList<SerieHistorial> series{cp.costo};
  if (ventas) series << cp.precio;
  c->legend()->setVisible(ventas);
  ejesTiempo(c, series, false, QStringLiteral("dd/MM/yyyy"), QString(), QString());
}

void frmHistorial::CargarVentasDia(const QString& codigo) {
  QChart* c = chVentas_->chart();
  const bool montos = cmbMostrar_[0]->currentIndex() == 0;
  limpiar(c, montos ? QStringLiteral("Total Ventas") : QStringLiteral("Unidades Vendidas"), subtitulo());
  const auto intervalo = static_cast<IntervaloHistorial>(cmbIntervalo_->currentIndex());
  // The unit counts for items only. In other scopes the combo is hidden but may still hold units
  // of an item loaded earlier, so the scope is tested first.
  const QString unidad =
      ambito_ == 0 && cmbPresentacion_[2]->currentIndex() > 0 ? cmbPresentacion_[2]->currentText() : QString();
  VentasPeriodoHistorial v;
  ConsultasHistorial(*db_, compania_, inventario_)
      .LeerVentasPeriodo(static_cast<AmbitoHistorial>(ambito_), codigo, unidad, intervalo, Rango(), v);
  v.costo.nombre = QStringLiteral("Costo");
  v.precio.nombre = QStringLiteral("Neto sin ") + siglas_;
  v.unidades.nombre = QStringLiteral("Existencia");
  c->legend()->setVisible(montos);
  const QString formato =
      intervalo == IntervaloHistorial::Mensual ? QStringLiteral("MM/yyyy") : QStringLiteral("dd/MM/yyyy");
  // Amounts are drawn as two splines, cost and net price, and need the legend; units are a single
  // line without one.
  if (montos)
    ejesTiempo(c, {v.costo, v.precio}, true, formato, QString(), QString());
  else
    ejesTiempo(c, {v.unidades}, false, formato, QString(), QString());
}

void frmHistorial::CargarMasVendidos(RankingHistorial tipo, const QString& codigo) {
  // Turns the ranking kind into the index of its own controls: Marcas, 6, gives 1 and so uses
  // chRanking_[1], cmbFormato_[1] and cmbMostrar_[2], the last shifted by one because entry 0
  // belongs to the sales chart. Items have no rankings and leave at the check below.
  const int k = static_cast<int>(tipo) - 5;
  if (k < 0 || k > 2 || !ambitoValido(ambito_) || ambito_ == 0) return;
  const char* montos[] = {"Artículos más vendidos", "Marcas más vendidas", "Departamentos más vendidos"};
  const char* unidades[] = {"Ventas Artículo", "Ventas Marca", "Ventas Departamento"};
  const bool porUnidades = cmbMostrar_[k + 1]->currentIndex() == 1;
  QChart* c = chRanking_[k]->chart();
  // Hidden for every ranking first, because the same chart may have held a pie before; only the
  // pie branch shows it again.
  c->legend()->hide();
  limpiar(c,
          QStringLiteral("Top %1 ").arg(ConsultasHistorial::kLimiteRanking) +
              QString::fromUtf8(porUnidades ? unidades[k] : montos[k]),
          subtitulo());
  SerieHistorial s;
  ConsultasHistorial(*db_, compania_, inventario_)
      .LeerRanking(tipo, static_cast<AmbitoHistorial>(ambito_), codigo, porUnidades, Rango(), s);
  const QString nombre = porUnidades ? QStringLiteral("Unidades") : QStringLiteral("Neto sin ") + siglas_;
  if (cmbFormato_[k]->currentIndex() == 1) {
    auto* torta = new QPieSeries;
    torta->setName(nombre);
    for (const PuntoHistorial& p : s.puntos) {
      QPieSlice* t = torta->append(p.etiqueta + QStringLiteral(" ") + p.descripcion, valor(p.valor));
      t->setLabelVisible(s.puntos.size() <= kMaxEtiquetas);
      // Pulls the highlighted element out of the pie so it can be found among the others.
      t->setExploded(p.destacado);
    }
    c->addSeries(torta);
    c->legend()->show();
    // A pie has no axes, so it leaves before they are created.
    return;
  }
  auto* barras = new QBarSeries;
  auto* conjunto = new QBarSet(nombre);
  QStringList rangos;
  // Values and category names are added in the same pass, so each bar sits over the label of its
  // own element, in ranking order.
  for (const PuntoHistorial& p : s.puntos) {
    *conjunto << valor(p.valor);
    rangos << p.etiqueta;
  }
  barras->append(conjunto);
  barras->setLabelsVisible(s.puntos.size() <= kMaxEtiquetas);
  c->addSeries(barras);
  auto* x = new QBarCategoryAxis;
  x->append(rangos);
  x->setLabelsAngle(90);
  x->setTitleVisible(false);
  auto* y = new QValueAxis;
  y->setTitleVisible(false);
  y->setLabelFormat(QStringLiteral("%.2f"));
  // As with the time charts, the axes join the chart before the series is attached to them.
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  barras->attachAxis(x);
  barras->attachAxis(y);
}
