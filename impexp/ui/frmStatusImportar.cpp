#include "ui/frmStatusImportar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <memory>

#include "CadenasImpExp.h"
#include "IAplicacion.h"
#include "aplicacion/ConectorModulos.h"
#include "clsDB.h"
#include "clsImpExp.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelVuzazir.h"
#include "diseno/ConversionTwips.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "importar/CodigoNuevoItem.h"
#include "importar/IClaseImportar.h"
#include "importar/RevisionImportar.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "opciones/clsOpcionManager.h"
#include "ui/CamposFormulario.h"
#include "ui/ModeloRevisionImportar.h"

const QString frmStatusImportar::kTitulo = QStringLiteral("Revisión de la importación");

namespace {

// The list's default column widths, in twips.
constexpr int kAnchos[ModeloRevisionImportar::kColumnas] = {1230, 1170, 615, 1590, 959, 989, 675, 1440};

int px(int twips) { return ConversionTwips::APixeles(twips); }

QRect enTwips(int izquierda, int arriba, int ancho, int alto) {
  return QRect(px(izquierda), px(arriba), px(ancho), px(alto));
}

// "n renglon(es) ..." with the plural words when n is not 1.
QString cuenta(int n, const QString& resto, const QString& sufijoResto, const QString& fin) {
  const bool plural = n != 1;
  return QString::number(n) + QStringLiteral(" renglon") + (plural ? QStringLiteral("es") : QString()) + resto +
         (plural ? sufijoResto : QString()) + fin;
}

QString producto() { return clsZelVuzazir().NombreProducto(); }

}  // namespace

frmStatusImportar::Servicios frmStatusImportar::Servicios::DelPrograma() {
  Servicios s;
  // A connector creates the application when there is none: only join one
  // the program has already started.
  if (!Core::BaseDatosAplicacion()) return s;
  auto conector = std::make_shared<ConectorModulos>();
  IAplicacion* app = conector->Aplicacion();
  if (!app) return s;
  s.opciones = app->clsOpcionManager();
  s.elegirItem = [conector, app](QString& codigo) {
    const clsSQLSyntaxEngine* sql = app->clsSQLSyntaxEngine();
    if (!sql) return false;
    const QString busqueda = app->Ficha_CadenaDeBusquedaEstandar(2, QString(), false, {}, {}, {}, {});
    return app->Ficha_FormPedirElemento(codigo, QStringLiteral("idItem"),
                                        QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + sql->sFalse(),
                                        QStringLiteral("Item"), true, busqueda, false, true);
  };
  s.codigoRegistrado = [conector, app](const QString& codigo, bool& exito) {
    clsDB* db = app->clsDB();
    const clsSQLSyntaxEngine* sql = app->clsSQLSyntaxEngine();
    exito = false;
    if (!db || !sql) return false;
    return CodigoNuevoItem::Registrado(*db, *sql, codigo, exito);
  };
  return s;
}

frmStatusImportar::frmStatusImportar(IClaseImportar& importador, Servicios servicios, QWidget* parent)
    : QDialog(parent), importador_(importador), servicios_(std::move(servicios)) {
  setObjectName(QStringLiteral("frmStatusImportar"));
  setWindowTitle(kTitulo);
  // The controls keep their places; when this desktop's font makes the
  // check box's text wider than its room, the window, the tab strip and the
  // controls at the right make room for it.
  check1_ = new QCheckBox(QStringLiteral("Ya he revisado y verificado que todos los renglones están en orden"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  const int extra = qMax(0, check1_->sizeHint().width() - px(6255));
  setFixedSize(px(9705) + extra, px(6090));

  for (int i = 0; i < 3; ++i) {
    lCant_[i] = new QLabel(this);
    lCant_[i]->setObjectName(QStringLiteral("lCant_%1").arg(i));
    lCant_[i]->setGeometry(enTwips(180, 180 + 300 * i, 4335, 285));
  }
  label1_ = new QLabel(
      QStringLiteral("Favor revise detenidamente las tres pestañas antes de proceder con la operación."), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_->setGeometry(enTwips(5280, 180, 4275, 855).translated(extra, 0));

  tabFiltro_ = new QTabBar(this);
  tabFiltro_->setObjectName(QStringLiteral("tabFiltro"));
  tabFiltro_->setExpanding(false);
  tabFiltro_->addTab(QStringLiteral("Nuevos Items que se crearán"));
  tabFiltro_->addTab(QStringLiteral("Items que se actualizarán"));
  tabFiltro_->addTab(QStringLiteral("Renglones que no se procesarán"));
  const QRect tira = enTwips(180, 1140, 9375, 4335).adjusted(0, 0, extra, 0);
  const int altoPestanas = tabFiltro_->sizeHint().height();
  tabFiltro_->setGeometry(tira.left(), tira.top(), tira.width(), altoPestanas);
  // The container lies over the tab strip's client area; the explanation
  // and the list live in it whatever the tab.
  pTab_ = new QFrame(this);
  pTab_->setObjectName(QStringLiteral("pTab"));
  pTab_->setFrameShape(QFrame::StyledPanel);
  pTab_->setGeometry(tira.left(), tira.top() + altoPestanas, tira.width(), tira.height() - altoPestanas);
  const int anchoTab = ConversionTwips::ATwips(pTab_->width());
  lbExp_ = new QLabel(pTab_);
  lbExp_->setObjectName(QStringLiteral("lbExp"));
  lbExp_->setWordWrap(true);
  lbExp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbExp_->setGeometry(enTwips(120, 120, anchoTab - 240, 760));
  // The explanation's height is that of the longest text at this font.
  int altoExp = lbExp_->height();
  for (int t = 1; t <= 3; ++t) {
    lbExp_->setText(CadenasImpExp::texto(35720 + t));
    altoExp = qMax(altoExp, lbExp_->heightForWidth(lbExp_->width()));
  }
  lbExp_->resize(lbExp_->width(), altoExp);

  modelo_ = new ModeloRevisionImportar(importador_, this);
  lvStatus_ = new QTableView(pTab_);
  lvStatus_->setObjectName(QStringLiteral("lvStatus"));
  lvStatus_->setModel(modelo_);
  lvStatus_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvStatus_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvStatus_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvStatus_->setShowGrid(false);
  lvStatus_->setWordWrap(false);
  lvStatus_->verticalHeader()->hide();
  lvStatus_->verticalHeader()->setDefaultSectionSize(lvStatus_->fontMetrics().height() + 6);
  lvStatus_->horizontalHeader()->setHighlightSections(false);
  lvStatus_->horizontalHeader()->setStretchLastSection(false);
  const int arribaLista = qMax(px(880), lbExp_->geometry().bottom() + 1 + px(120));
  lvStatus_->setGeometry(px(120), arribaLista, px(anchoTab - 240), pTab_->height() - arribaLista - px(120));
  lvStatus_->viewport()->installEventFilter(this);

  check1_->setGeometry(enTwips(180, 5580, 6255, 375).adjusted(0, 0, extra, 0));
  bAceptar_ = new QPushButton(QStringLiteral("&Proceder"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setGeometry(enTwips(6540, 5580, 1455, 375).translated(extra, 0));
  bAceptar_->setEnabled(false);
  bAceptar_->setAutoDefault(false);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setGeometry(enTwips(8100, 5580, 1455, 375).translated(extra, 0));
  bCancelar_->setAutoDefault(false);

  mnuRenglon_ = new QMenu(this);
  mnuRenglon_->setObjectName(QStringLiteral("mnuRenglon"));
  const char* const kEntradas[3] = {"Asociar a un Item Existente", "Quitar asociación (Crear como nuevo Item)",
                                    "Establecer código para crear nuevo Item (Código Excel)"};
  for (int i = 0; i < 3; ++i) {
    mnuRenglonR_[i] = mnuRenglon_->addAction(QString::fromUtf8(kEntradas[i]));
    mnuRenglonR_[i]->setObjectName(QStringLiteral("mnuRenglonR_%1").arg(i));
    connect(mnuRenglonR_[i], &QAction::triggered, this, [this, i] { mnuRenglonR_Click(i); });
  }

  connect(tabFiltro_, &QTabBar::currentChanged, this, [this] { tabFiltro_Click(); });
  connect(check1_, &QCheckBox::toggled, this,
          [this] { bAceptar_->setEnabled(CamposFormulario::Dev_CheckBox(check1_)); });
  connect(bAceptar_, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  // Escape answers "&Cancelar" through the dialog's reject.
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });

  // The arrangement the user left, else the default widths.
  if (!ZelC_ConfiguracionesVentana::CargarListView(lvStatus_, QString(), false, clsImpExp::kModulo))
    for (int c = 0; c < ModeloRevisionImportar::kColumnas; ++c) lvStatus_->setColumnWidth(c, px(kAnchos[c]));
  mostrarExplicacion();
}

frmStatusImportar::~frmStatusImportar() {
  ZelC_ConfiguracionesVentana::GuardarListView(lvStatus_, QString(), false, clsImpExp::kModulo);
}

void frmStatusImportar::Instalar() {
  RevisionImportar::Instalar([](IClaseImportar& importador) {
    frmStatusImportar v(importador, Servicios::DelPrograma(), QApplication::activeWindow());
    v.RefrescarSumario();
    v.PintarLV(0);
    return v.exec() == QDialog::Accepted;
  });
}

void frmStatusImportar::RefrescarSumario() {
  lCant_[0]->setText(cuenta(importador_.NumeroRenglones(), QString(), QString(), QStringLiteral(" en total.")));
  lCant_[1]->setText(
      cuenta(importador_.NumeroNuevos(), QStringLiteral(" nuevo"), QStringLiteral("s"), QStringLiteral(" o sin asociar.")));
  lCant_[2]->setText(cuenta(importador_.NumeroAsociados(), QStringLiteral(" previamente asociado"),
                            QStringLiteral("s"), QStringLiteral(".")));
}

int frmStatusImportar::PestanaSeleccionada() const { return tabFiltro_->currentIndex() + 1; }

void frmStatusImportar::PintarLV(int renglon) {
  const bool salio = modelo_->Pintar(renglon, PestanaSeleccionada());
  if (!salio) return;
  // The importer's notice of a row leaving its group, shown once.
  const QString aviso = importador_.MensajePendiente();
  if (!aviso.isEmpty()) {
    importador_.MensajeMostrado();
    ServicioMensajes::MsgBox(aviso, vb::Information, producto());
  }
}

int frmStatusImportar::RenglonSeleccionado() const {
  const QModelIndexList filas = lvStatus_->selectionModel()->selectedRows();
  return filas.isEmpty() ? 0 : modelo_->Renglon(filas.front());
}

void frmStatusImportar::tabFiltro_Click() {
  PintarLV(0);
  mostrarExplicacion();
}

void frmStatusImportar::mostrarExplicacion() { lbExp_->setText(CadenasImpExp::texto(35720 + PestanaSeleccionada())); }

bool frmStatusImportar::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lvStatus_->viewport()) {
    if (evento->type() == QEvent::MouseButtonPress) {
      // The secondary button selects the entry under the pointer first, as
      // the primary one does.
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() == Qt::RightButton) {
        const QModelIndex i = lvStatus_->indexAt(m->position().toPoint());
        if (i.isValid()) lvStatus_->selectRow(i.row());
      }
    } else if (evento->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(evento);
      lvStatus_MouseUp(m->button(), m->position().toPoint());
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmStatusImportar::lvStatus_MouseUp(Qt::MouseButton boton, const QPoint& punto) {
  if (boton != Qt::RightButton) return;
  const QModelIndex i = lvStatus_->indexAt(punto);
  if (!i.isValid()) return;
  lvStatus_->selectRow(i.row());
  bool asociar = false, quitar = false, codigo = false;
  importador_.DeterminarAtributosMenu(RenglonSeleccionado(), asociar, quitar, codigo);
  mnuRenglonR_[0]->setEnabled(asociar);
  mnuRenglonR_[1]->setEnabled(quitar);
  mnuRenglonR_[2]->setEnabled(codigo);
  mnuRenglon_->popup(lvStatus_->viewport()->mapToGlobal(punto));
}

void frmStatusImportar::mnuRenglonR_Click(int indice) {
  const int renglon = RenglonSeleccionado();
  if (renglon == 0) return;
  switch (indice) {
    case 0: {
      QString codigo;
      if (!servicios_.elegirItem || !servicios_.elegirItem(codigo) || codigo.isEmpty()) return;
      despuesDeAccion(renglon, importador_.AsignarItem(renglon, codigo));
      break;
    }
    case 1:
      despuesDeAccion(renglon, importador_.AsignarItem(renglon, QString()));
      break;
    case 2: {
      QString codigo;
      if (!ServicioMensajes::actual().InputBox(
              QStringLiteral("Establezca el código del nuevo Item (12 Caracteres Max, Sin Espacios)"),
              QStringLiteral("Nuevo Código"), codigo))
        return;
      if (codigo.isEmpty()) return;
      codigo = CodigoNuevoItem::Acomodar(codigo);
      if (codigo.isEmpty()) return;
      bool exito = false;
      const bool registrado = servicios_.codigoRegistrado && servicios_.codigoRegistrado(codigo, exito);
      if (!exito) {
        // A look-up that failed proves nothing: the code is not offered.
        ServicioMensajes::MsgBox(QStringLiteral("No se pudo comprobar si el código ") + codigo +
                                     QStringLiteral(" ya está registrado en la base de datos."),
                                 vb::Critical, QStringLiteral("Error"));
        return;
      }
      if (registrado) {
        ServicioMensajes::MsgBox(
            QStringLiteral("Este código ") + codigo + QStringLiteral(" ya está registrado en la base de datos."),
            vb::Exclamation, producto());
        return;
      }
      despuesDeAccion(renglon, importador_.AsignarNuevoItem(renglon, codigo));
      break;
    }
    default:
      break;
  }
}

void frmStatusImportar::despuesDeAccion(int renglon, bool hecho) {
  if (hecho) PintarLV(renglon);
}

void frmStatusImportar::bAceptar_Click() {
  if (!bAceptar_->isEnabled()) return;
  bAceptar_->setEnabled(false);
  const bool hecho = importador_.Iniciar(*this);
  MostrarProgreso(QString());
  if (!hecho) {
    bAceptar_->setEnabled(CamposFormulario::Dev_CheckBox(check1_));
    return;
  }
  // The workbook is imported: it is no longer the one to offer next time.
  if (servicios_.opciones)
    servicios_.opciones->SetOpcionModulo(clsImpExp::kModulo, QString::number(clsImpExp::eRutaUltimoArchivo),
                                         QString(), true);
  accept();
}

void frmStatusImportar::bCancelar_Click() { reject(); }

void frmStatusImportar::MostrarProgreso(const QString& sufijo) { setWindowTitle(kTitulo + sufijo); }

void frmStatusImportar::closeEvent(QCloseEvent* e) {
  // The close box hides the window, as "&Cancelar" does.
  e->ignore();
  reject();
}
