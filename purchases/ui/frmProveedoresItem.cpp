#include "ui/frmProveedoresItem.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "ServiciosCompania.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/ui/CajaCodigo.h"
#include "formato/FormatoValores.h"
#include "reportes/ListadoReport.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "proveedores/EnlacesProveedorItem.h"
#include "ui/ventanas/IconosForm.h"

namespace {

FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = 2;  // the look-up is the items'
  d.Permiso = frmProveedoresItem::kPermiso;
  d.Tabla = QStringLiteral("Items");
  d.CampoClave = QStringLiteral("idItem");
  d.LongitudCodigo = 20;
  d.PreguntarAgregar = false;
  return d;
}

QTableWidgetItem* celda(const QString& t, bool editable = false) {
  auto* c = new QTableWidgetItem(t);
  if (!editable) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
  return c;
}

}  // namespace

frmProveedoresItem::frmProveedoresItem(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmProveedoresItem"));
  setWindowTitle(QStringLiteral("Proveedores del Item"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(marcoCampos());
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setReadOnly(true);
  raiz->addWidget(descripcion_);

  grilla_ = new QTableWidget(0, 8);
  grilla_->setObjectName(QStringLiteral("rpCantidad"));
  grilla_->setHorizontalHeaderLabels({QStringLiteral("Proveedor"), QStringLiteral("Proveedor"),
                                      QStringLiteral("Presentación"), QStringLiteral("Referencia"),
                                      QStringLiteral("Ult Lote/Capa"), QStringLiteral("Ult. Costo"),
                                      QStringLiteral("Cod Entrada"), QStringLiteral("Ult. Entrada")});
  grilla_->setColumnHidden(cCodigoProveedor, true);
  grilla_->setColumnHidden(cEntrada, true);
  // Wide enough for a whole reference and the captions.
  const int anchos[] = {90, 240, 100, 270, 110, 90, 90, 130};
  for (int i = 0; i < 8; ++i) grilla_->setColumnWidth(i, anchos[i]);
  grilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grilla_->setSelectionMode(QAbstractItemView::SingleSelection);
  grilla_->verticalHeader()->hide();
  grilla_->setWordWrap(false);
  grilla_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
  connect(grilla_, &QTableWidget::cellChanged, this, &frmProveedoresItem::referenciaEditada);
  // Activating a row opens its entry; the reference cell edits instead.
  connect(grilla_, &QTableWidget::cellDoubleClicked, this, [this](int fila, int columna) {
    if (columna != cReferencia) AbrirEntrada(fila);
  });
  connect(grilla_, &QTableWidget::cellActivated, this, [this](int fila, int columna) {
    if (columna != cReferencia) AbrirEntrada(fila);
  });
  raiz->addWidget(grilla_, 1);

  total_ = new QLabel;
  total_->setObjectName(QStringLiteral("lbl4"));
  auto* pie = new QHBoxLayout;
  pie->addWidget(new QLabel(
      QStringLiteral("Esta tabla se alimenta automáticamente de todas las operaciones de entrada de mercancía.")));
  pie->addStretch();
  pie->addWidget(total_);
  raiz->addLayout(pie);

  marco_ = new QGroupBox(QStringLiteral("Nuevo Enlace Proveedor/Item"));
  marco_->setObjectName(QStringLiteral("pbAgregar"));
  auto* agregar = new QHBoxLayout(marco_);
  proveedor_ = new QComboBox;
  proveedor_->setObjectName(QStringLiteral("cmbProveedor"));
  proveedor_->setEditable(false);
  referencia_ = new QLineEdit;
  referencia_->setObjectName(QStringLiteral("txtReferencia"));
  referencia_->setMaxLength(EnlacesProveedorItem::kLongitudReferencia);
  abrirMarca_ = new QPushButton(QStringLiteral("..."));
  abrirMarca_->setObjectName(QStringLiteral("bAbrirMarca"));
  abrirMarca_->setToolTip(QStringLiteral("Proveedores"));
  abrirMarca_->setAutoDefault(false);
  abrirMarca_->setFixedWidth(abrirMarca_->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
  connect(abrirMarca_, &QPushButton::clicked, this, [this] { bAbrirMarca_Click(); });
  proveedor_->installEventFilter(this);
  nuevo_ = new QPushButton(QStringLiteral("A&gregar"));
  nuevo_->setObjectName(QStringLiteral("bNuevo"));
  nuevo_->setAutoDefault(false);
  agregar->addWidget(new QLabel(QStringLiteral("PROVEEDOR")));
  agregar->addWidget(proveedor_, 2);
  agregar->addWidget(abrirMarca_);
  agregar->addWidget(new QLabel(QStringLiteral("REFERENCIA")));
  agregar->addWidget(referencia_, 1);
  agregar->addWidget(nuevo_);
  raiz->addWidget(marco_);
  connect(nuevo_, &QPushButton::clicked, this, [this] { bNuevo_Click(); });
  connect(referencia_, &QLineEdit::returnPressed, this, [this] { bNuevo_Click(); });

  elim_ = new QPushButton(QStringLiteral("&Eliminar"), this);
  elim_->setObjectName(QStringLiteral("bElim"));
  elim_->setAutoDefault(false);
  botonera()->insertWidget(0, elim_);
  connect(elim_, &QPushButton::clicked, this, [this] { bElim_Click(); });

  resize(1010, 560);
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

QString frmProveedoresItem::inventario() const {
  return Inventario.isEmpty() ? Servicio<ServiciosCompania>()->DatosCompania().Inv : Inventario;
}

void frmProveedoresItem::cmbCodigo_Validate(bool& Cancel) { CajaCodigo::CampoCodigoValidateExistente(*this, Cancel); }

bool frmProveedoresItem::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  clsRecordset rs;
  if (!db || !db->AbrirRs(rs, QStringLiteral("SELECT idItem FROM Items ORDER BY idItem"))) return false;
  QStringList codigos;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idItem"));
  cmbCodigo()->clear();
  cmbCodigo()->addItems(codigos);
  cmbCodigo()->setCurrentIndex(-1);
  if (codigos.isEmpty()) return false;
  ActualizarCantidadRegistros();
  return true;
}

bool frmProveedoresItem::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT idItem, Descripcion FROM Items WHERE idItem = ?"),
                        {a.id.trimmed()}, {.avisarError = false}))
    return AvisarLecturaFallida(a, true);
  if (rs.Eof()) return false;
  if (a.LlenarCampos) descripcion_->setText(rs.Texto(QStringLiteral("Descripcion")));
  Agregar(false);
  if (!llenarProveedores() || proveedor_->count() == 0) return false;
  const bool lleno = llenarGrilla();
  if (lleno) local_MostrarCampos(true);
  return lleno;
}

bool frmProveedoresItem::llenarProveedores() {
  clsDB* db = Core::BaseDatosAplicacion();
  clsRecordset ps;
  if (!db || !db->AbrirRs(ps, QStringLiteral("SELECT idProveedor, Descripcion FROM Proveedores ORDER BY idProveedor")))
    return false;
  const QString elegido = proveedor_->currentData().toString();
  proveedor_->clear();
  for (; !ps.Eof(); ps.MoveNext())
    proveedor_->addItem(ps.Texto(QStringLiteral("idProveedor")) + QStringLiteral(" - ") +
                            ps.Texto(QStringLiteral("Descripcion")),
                        ps.Texto(QStringLiteral("idProveedor")));
  proveedor_->setCurrentIndex(elegido.isEmpty() ? -1 : proveedor_->findData(elegido));
  return true;
}

bool frmProveedoresItem::llenarGrilla() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const int seleccionada = grilla_->currentRow();
  QList<EnlaceProveedorItem> enlaces;
  total_->clear();
  if (!EnlacesProveedorItem(*db, inventario(), UsuarioActual::nombre()).Leer(CodigoActual(), enlaces)) return false;
  llenando_ = true;
  grilla_->setRowCount(0);
  grilla_->setRowCount(static_cast<int>(enlaces.size()));
  for (int i = 0; i < enlaces.size(); ++i) {
    const EnlaceProveedorItem& e = enlaces[i];
    grilla_->setItem(i, cCodigoProveedor, celda(e.idProveedor));
    grilla_->setItem(i, cProveedor, celda(e.Proveedor()));
    grilla_->setItem(i, cPresentacion, celda(e.idUnidad));
    grilla_->setItem(i, cReferencia, celda(e.Referencia, true));
    grilla_->setItem(i, cLote, celda(e.ItemCapaCodigo));
    auto* costo = celda(e.CostoActual
                            ? FormatoValores::formatear(*e.CostoActual, ListadoReport::Ajustes().sDefaultMascaraMoneda)
                            : QString());
    costo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grilla_->setItem(i, cCosto, costo);
    grilla_->setItem(i, cEntrada, celda(e.UltimaEntrada > 0 ? QString::number(e.UltimaEntrada) : QString()));
    grilla_->setItem(i, cFechaEntrada,
                     celda(e.FechaEntrada.isValid() ? QLocale().toString(e.FechaEntrada, QStringLiteral("ddd dd/MM/yyyy"))
                                                    : QString()));
  }
  llenando_ = false;
  if (!enlaces.isEmpty()) grilla_->selectRow(seleccionada >= 0 && seleccionada < enlaces.size() ? seleccionada : 0);
  total_->setText(QStringLiteral("Total Renglones: ") + QString::number(enlaces.size()));
  return true;
}

void frmProveedoresItem::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool editar = PermitirEdicion();
  // The item's name is only shown here.
  if (descripcion_) descripcion_->setReadOnly(true);
  if (bGuardar()) bGuardar()->hide();
  if (bEliminar()) bEliminar()->hide();
  if (marco_) marco_->setVisible(mostrar && editar);
  if (nuevo_) nuevo_->setEnabled(editar);
  if (abrirMarca_) abrirMarca_->setEnabled(mostrar);
  if (elim_) {
    elim_->setVisible(mostrar);
    elim_->setEnabled(editar && !Agregar());
  }
  if (grilla_)
    grilla_->setEditTriggers(editar ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmProveedoresItem::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  if (grilla_->rowCount() > 0)
    grilla_->setFocus(Qt::OtherFocusReason);
  else
    nuevo_->setFocus(Qt::OtherFocusReason);
}

void frmProveedoresItem::bNuevo_Click() {
  if (proveedor_->currentIndex() < 0) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  EnlacesProveedorItem enlaces(*db, inventario(), UsuarioActual::nombre());
  referencia_->setText(EnlacesProveedorItem::NormalizarReferencia(referencia_->text()));
  switch (enlaces.Agregar(CodigoActual(), proveedor_->currentData().toString(), referencia_->text())) {
    case EnlacesProveedorItem::Resultado::Hecho:
      QApplication::beep();
      llenarGrilla();
      break;
    case EnlacesProveedorItem::Resultado::YaEnlazado:
    case EnlacesProveedorItem::Resultado::Fallido:
      ServicioMensajes::MsgBox(
          QStringLiteral("No se pudo agregar este renglón. Verifique si el proveedor ya aparece en esta lista"),
          vb::Exclamation, QApplication::applicationName());
      break;
    case EnlacesProveedorItem::Resultado::SinPermiso:
      ServicioMensajes::MsgBox(QStringLiteral("No tiene permiso para cambiar los proveedores del item."),
                               vb::Exclamation, windowTitle());
      break;
    default:
      break;
  }
  proveedor_->setFocus(Qt::OtherFocusReason);
}

void frmProveedoresItem::referenciaEditada(int fila, int columna) {
  if (llenando_ || columna != cReferencia) return;
  clsDB* db = Core::BaseDatosAplicacion();
  QTableWidgetItem* c = grilla_->item(fila, cReferencia);
  if (!db || !c) return;
  const QString nueva = EnlacesProveedorItem::NormalizarReferencia(c->text());
  const QString proveedor = grilla_->item(fila, cCodigoProveedor)->text();
  const QString unidad = grilla_->item(fila, cPresentacion)->text();
  EnlacesProveedorItem enlaces(*db, inventario(), UsuarioActual::nombre());
  const auto r = enlaces.CambiarReferencia(CodigoActual(), unidad, proveedor, nueva);
  if (r == EnlacesProveedorItem::Resultado::SinPermiso)
    ServicioMensajes::MsgBox(QStringLiteral("No tiene permiso para cambiar los proveedores del item."),
                             vb::Exclamation, windowTitle());
  else if (r == EnlacesProveedorItem::Resultado::NoExiste)
    ServicioMensajes::MsgBox(QStringLiteral("Este enlace ya no existe: otra estación lo eliminó."), vb::Exclamation,
                             windowTitle());
  // The list shows what the table holds, the new value or the old one.
  llenarGrilla();
}

void frmProveedoresItem::bElim_Click() {
  if (!PermitirEdicion()) return;
  const int fila = grilla_->currentRow();
  if (fila < 0 || !grilla_->item(fila, cCodigoProveedor)) return;
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar este elemento?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  EnlacesProveedorItem enlaces(*db, inventario(), UsuarioActual::nombre());
  const auto r = enlaces.Quitar(CodigoActual(), grilla_->item(fila, cPresentacion)->text(),
                                grilla_->item(fila, cCodigoProveedor)->text());
  if (r == EnlacesProveedorItem::Resultado::NoExiste)
    ServicioMensajes::MsgBox(QStringLiteral("Este enlace ya no existe: otra estación lo eliminó."), vb::Exclamation,
                             windowTitle());
  else if (r != EnlacesProveedorItem::Resultado::Hecho)
    ServicioMensajes::MsgBox(QStringLiteral("Error al intentar eliminar una ficha o registros de la base de datos"),
                             vb::Exclamation, windowTitle());
  llenarGrilla();
}

void frmProveedoresItem::bAbrirMarca_Click() {
  PeticionFicha p;
  p.numero = kFichaProveedores;
  p.clave = proveedor_->currentData().toString();
  p.registroUnico = true;
  p.padre = this;
  QString devuelta;
  const bool abierta = Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &devuelta);
  // The card may have added, changed or removed suppliers.
  llenarProveedores();
  if (abierta && !devuelta.trimmed().isEmpty()) proveedor_->setCurrentIndex(proveedor_->findData(devuelta.trimmed()));
  llenarGrilla();
  proveedor_->setFocus(Qt::OtherFocusReason);
}

void frmProveedoresItem::AbrirEntrada(int fila) {
  QTableWidgetItem* c = fila >= 0 ? grilla_->item(fila, cEntrada) : nullptr;
  const qint64 entrada = c ? c->text().toLongLong() : 0;
  if (entrada < 1) {
    ServicioMensajes::MsgBox(QStringLiteral("Este renglón no tiene entrada de mercancía para mostrar"),
                             vb::Exclamation, windowTitle());
    return;
  }
  PeticionFicha p;
  p.numero = kFichaEntrada;
  p.clave = QString::number(entrada);
  p.registroUnico = true;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

bool frmProveedoresItem::eventFilter(QObject* objeto, QEvent* evento) {
  // Space in the supplier list opens the supplier card.
  if (objeto == proveedor_ && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space && CampoMostrar()) {
    bAbrirMarca_Click();
    return true;
  }
  return FichaEstandar::eventFilter(objeto, evento);
}
