/*
 * Shows purchases page by page in a read-only table and returns the one chosen. Cargar starts a
 * search: it takes the text of the search box, goes back to page 0, empties the table and has
 * agregarPagina read the first page. The button for more calls agregarPagina alone, which adds the
 * next page below the rows already there. pagina_ always names the page to read next. Accepting or
 * double-clicking ends in aceptar, which takes the purchase's id from the current row.
 */
#include "ui/dlgRevisarCompras.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"

namespace {

// The program's money mask, as the purchase window shows its amounts.
QString importe(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos::regionales().sDefaultMascaraMoneda); }

QString siNo(bool v) { return v ? QString::fromUtf8("Sí") : QStringLiteral("No"); }

QTableWidgetItem* celda(const QString& texto, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* c = new QTableWidgetItem(texto);
  // The editable flag is left out, so the cell can be selected but not changed.
  c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  c->setTextAlignment(alineacion);
  return c;
}

}  // namespace

dlgRevisarCompras::dlgRevisarCompras(clsDB& db, const SesionCaja& sesion, const ListaCompras::Filtro& filtro,
                                     QWidget* parent)
    : QDialog(parent), db_(db), lista_(db, sesion.idCompania, sesion.idSedeCompania), filtro_(filtro) {
  const QString titulo = ListaCompras::Titulo(filtro.modo);
  // A mode without a title of its own takes the title of the full list.
  setWindowTitle(titulo.isEmpty() ? ListaCompras::Titulo(ListaCompras::Todas) : titulo);
  // The mode is part of the object name, so mode 2 gives "ComprasRevisar2" and each mode can be
  // told apart by name.
  setObjectName(QStringLiteral("ComprasRevisar%1").arg(filtro.modo));

  auto* arriba = new QHBoxLayout;
  auto* etiqueta = new QLabel(QStringLiteral("&Buscar:"), this);
  buscar_ = new QLineEdit(this);
  buscar_->setObjectName(QStringLiteral("txtBuscar"));
  buscar_->setPlaceholderText(QString::fromUtf8("Número, documento, proveedor o descripción"));
  etiqueta->setBuddy(buscar_);
  auto* botonBuscar = new QPushButton(QStringLiteral("B&uscar"), this);
  botonBuscar->setObjectName(QStringLiteral("cmdBuscar"));
  botonBuscar->setAutoDefault(false);
  arriba->addWidget(etiqueta);
  arriba->addWidget(buscar_, 1);
  arriba->addWidget(botonBuscar);

  tabla_ = new QTableWidget(0, kColumnas, this);
  tabla_->setObjectName(QStringLiteral("lstCompras"));
  // These labels must stand in the order of the col constants that agregarPagina uses to place its
  // cells, and there must be kColumnas of them.
  tabla_->setHorizontalHeaderLabels({QString::fromUtf8("Número"), QStringLiteral("Sede"),
                                     QString::fromUtf8("Importación"), QStringLiteral("Fecha"),
                                     QStringLiteral("Monto"), QStringLiteral("Cr. Fis. Ded."),
                                     QStringLiteral("Documento"), QStringLiteral("Pedido"),
                                     QString::fromUtf8("Retención"), QStringLiteral("Proveedor"),
                                     QStringLiteral("Nombre del Proveedor"), QStringLiteral("Ingreso")});
  tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->verticalHeader()->hide();
  tabla_->horizontalHeader()->setStretchLastSection(false);
  tabla_->horizontalHeader()->setSectionResizeMode(colNombre, QHeaderView::Stretch);
  tabla_->setAlternatingRowColors(true);

  estado_ = new QLabel(this);
  estado_->setObjectName(QStringLiteral("lbEstado"));
  mas_ = new QPushButton(QString::fromUtf8("&Más"), this);
  mas_->setObjectName(QStringLiteral("cmdMas"));
  mas_->setAutoDefault(false);
  auto* botones = new QDialogButtonBox(this);
  aceptar_ = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
  aceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  auto* cancelar = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
  cancelar->setObjectName(QStringLiteral("cmdCancelar"));
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(estado_, 1);
  abajo->addWidget(mas_);
  abajo->addWidget(botones);

  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(tabla_, 1);
  v->addLayout(abajo);

  connect(botonBuscar, &QPushButton::clicked, this, [this] { Cargar(); });
  connect(buscar_, &QLineEdit::returnPressed, this, [this] { Cargar(); });
  connect(mas_, &QPushButton::clicked, this, [this] { agregarPagina(); });
  connect(botones, &QDialogButtonBox::accepted, this, [this] { aceptar(); });
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(tabla_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { aceptar(); });

  resize(1100, 480);
  // The first page is read during construction, and only now, because reading fills the table and
  // sets the label and buttons created above.
  Cargar();
}

// Returns whether there are rows to show; false covers both a search without matches and a failed
// read, which only the status label tells apart.
bool dlgRevisarCompras::Cargar() {
  filtro_.texto = buscar_->text();
  // The page and the table are reset together, or the new results would start midway or follow the
  // old rows.
  pagina_ = 0;
  tabla_->setRowCount(0);
  agregarPagina();
  return tabla_->rowCount() > 0;
}

void dlgRevisarCompras::agregarPagina() {
  const std::optional<ListaCompras::Pagina> p = lista_.Leer(filtro_, pagina_);
  // No value means the read failed, which differs from a page without rows. The rows already shown
  // stay and pagina_ does not move, so the same page is still the next one.
  if (!p) {
    estado_->setText(QStringLiteral("No se pudo leer la lista de compras: ") + db_.UltimoError().text());
    mas_->setEnabled(false);
    return;
  }
  const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
  for (const ListaCompras::Fila& f : p->filas) {
    const int r = tabla_->rowCount();
    tabla_->insertRow(r);
    auto* numero = celda(QString::number(f.idCompra), derecha);
    // aceptar reads the id from this data, so the number's text and alignment can change freely.
    numero->setData(Qt::UserRole, f.idCompra);
    tabla_->setItem(r, colNumero, numero);
    tabla_->setItem(r, colSede, celda(f.sede));
    tabla_->setItem(r, colImportacion, celda(siNo(f.importacion)));
    // An invalid date leaves the cell blank.
    tabla_->setItem(r, colFecha, celda(f.fecha.isValid() ? f.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString()));
    tabla_->setItem(r, colMonto, celda(importe(f.total), derecha));
    tabla_->setItem(r, colDeducible, celda(siNo(f.creditoFiscalDeducible)));
    tabla_->setItem(r, colDocumento, celda(f.documento));
    tabla_->setItem(r, colPedido, celda(f.pedido));
    tabla_->setItem(r, colRetencion, celda(f.retencion));
    tabla_->setItem(r, colProveedor, celda(f.idProveedor));
    tabla_->setItem(r, colNombre, celda(f.proveedor));
    // An id of 0 means no goods receipt and is shown as a blank cell.
    tabla_->setItem(r, colIngreso, celda(f.idEntrada ? QString::number(f.idEntrada) : QString(), derecha));
  }
  // Advanced only after a good read, so no page is skipped.
  ++pagina_;
  mas_->setEnabled(p->hayMas);
  // Counts the rows loaded so far, not all the matches: 40 rows with another page waiting read "40
  // compras (hay más)".
  estado_->setText(tabla_->rowCount() == 0 ? QStringLiteral("No hay compras que mostrar.")
                                           : QStringLiteral("%1 compras%2")
                                                 .arg(tabla_->rowCount())
                                                 .arg(p->hayMas ? QString::fromUtf8(" (hay más)") : QString()));
  // Only a table without a current row gets its first one selected; adding a page keeps the row
  // the user was on.
  if (tabla_->rowCount() > 0 && tabla_->currentRow() < 0) tabla_->selectRow(0);
  tabla_->resizeColumnsToContents();
  tabla_->horizontalHeader()->setSectionResizeMode(colNombre, QHeaderView::Stretch);
  aceptar_->setEnabled(tabla_->rowCount() > 0);
}

void dlgRevisarCompras::aceptar() {
  const int r = tabla_->currentRow();
  // Without a current row, as in an empty table, the dialog simply stays open.
  if (r < 0 || !tabla_->item(r, colNumero)) return;
  elegida_ = tabla_->item(r, colNumero)->data(Qt::UserRole).toInt();
  // Only an id above 0 counts as a choice; otherwise SeAcepto is false and the dialog does not
  // close.
  SeAcepto = elegida_ > 0;
  if (SeAcepto) accept();
}
